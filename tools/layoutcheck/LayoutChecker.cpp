#include "LayoutChecker.h"

#include "CustomLightDefaultFiles.h"
#include "KeyLayoutFile.h"

#include <QFile>
#include <QRect>
#include <QSet>

#include <cjson/cJSON.h>
#include <pugixml.hpp>

#include <algorithm>
#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

const int kIntlCodes[] = {137, 50, 100, 135, 139, 145, 144, 138, 136};

QString cellName(const KeyLayoutFile::KeyCell& cell) {
    return QStringLiteral("row %1 column %2 (%3 \"%4\")")
        .arg(cell.row)
        .arg(cell.column)
        .arg(cell.position.code)
        .arg(cell.label);
}

QRect rectOf(const keyPositionInfo& p) {
    return QRect(p.PosX, p.PosY, p.Width, p.Height);
}

// The stored "Character" value of a cell, as raw bytes, or a null array when it is not a string.
QByteArray storedCharacter(const cJSON* root, int row, int column) {
    const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row + 1);
    const cJSON* entry = cJSON_GetArrayItem(cJSON_GetObjectItem(root, name.constData()), column);
    const cJSON* character = cJSON_GetObjectItem(entry, "Character");
    if (!cJSON_IsString(character))
        return QByteArray();
    return QByteArray(character->valuestring);
}

void checkTextForm(const QByteArray& text, QStringList* problems) {
    int line = 1;
    bool atLineStart = true;
    for (int i = 0; i < text.size(); ++i) {
        const char ch = text.at(i);
        if (ch == '\n') {
            if (i == 0 || text.at(i - 1) != '\r') {
                problems->append(QStringLiteral("line %1 does not end in CR LF").arg(line));
                return;
            }
            ++line;
            atLineStart = true;
        } else if (atLineStart && ch == ' ') {
            problems->append(QStringLiteral("line %1 is indented with blanks instead of tabs").arg(line));
            return;
        } else if (ch != '\t') {
            atLineStart = false;
        }
    }
}

void checkKeyboardObject(const LayoutModel& model, const cJSON* root, QStringList* problems) {
    const cJSON* keyboard = cJSON_GetObjectItem(root, "Keyboard");
    if (!cJSON_IsObject(keyboard)) {
        problems->append(QStringLiteral("no \"Keyboard\" object"));
        return;
    }
    const struct {
        const char* name;
        int expected;
    } numbers[] = {
        {"sideLightHave", model.sideEntries > 0 ? 1 : 0},
        {"supportOnboard", 1},
        {"specialEnterKey", 0},
        {"showOnboardSelect", 1},
        {"specialEnterKeyShape", 0},
        {"sideLightNum", model.sideEntries},
        {"hidDeviceType", model.hidDeviceType},
    };
    for (const auto& n : numbers) {
        const cJSON* item = cJSON_GetObjectItem(keyboard, n.name);
        if (!cJSON_IsNumber(item) || item->valueint != n.expected)
            problems->append(
                QStringLiteral("\"Keyboard\".\"%1\" must be %2").arg(QLatin1String(n.name)).arg(n.expected));
    }
    const cJSON* intro = cJSON_GetObjectItem(keyboard, "KeyboardIntroduction");
    if (!cJSON_IsString(intro) || QString::fromUtf8(intro->valuestring) != model.introduction)
        problems->append(
            QStringLiteral("\"Keyboard\".\"KeyboardIntroduction\" must be \"%1\"").arg(model.introduction));
    const cJSON* flag = cJSON_GetObjectItem(keyboard, "flag");
    if (!cJSON_IsString(flag) || QByteArray(flag->valuestring) != "true")
        problems->append(QStringLiteral("\"Keyboard\".\"flag\" must be \"true\""));
}

void checkRawRows(const cJSON* root, QStringList* problems) {
    for (int r = 1; r <= KeyLayoutFile::kRows; ++r) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(r);
        if (!cJSON_IsArray(cJSON_GetObjectItem(root, name.constData())))
            problems->append(QStringLiteral("key row %1 is missing").arg(QString::fromLatin1(name)));
    }
    const cJSON* intl = cJSON_GetObjectItem(root, "EveryKeyInfo_Row07");
    bool intlOk = cJSON_IsArray(intl) && cJSON_GetArraySize(intl) == 9;
    for (int i = 0; intlOk && i < 9; ++i) {
        const cJSON* dec = cJSON_GetObjectItem(cJSON_GetArrayItem(intl, i), "Dec");
        intlOk = cJSON_IsNumber(dec) && dec->valueint == kIntlCodes[i];
    }
    if (!intlOk)
        problems->append(QStringLiteral("EveryKeyInfo_Row07 must hold the nine international keys"));
}

void checkKeys(const LayoutModel& model, const KeyLayoutFile& layout, const cJSON* root,
               QStringList* problems) {
    const QVector<KeyLayoutFile::KeyCell>& cells = layout.keyCells();
    const QRect area(0, 0, model.width, model.height);
    QSet<int> codes;
    QVector<const KeyLayoutFile::KeyCell*> placed;
    for (const KeyLayoutFile::KeyCell& cell : cells) {
        const keyPositionInfo& p = cell.position;
        if (cell.isBlank()) {
            if (p.PosX != -1 || p.PosY != -1 || p.Width != 0 || p.Height != 0 ||
                cell.label != QLatin1String("-"))
                problems->append(
                    QStringLiteral("blank cell at row %1 column %2 is not written as -1, -1, 0, 0, \"-\"")
                        .arg(cell.row)
                        .arg(cell.column));
            continue;
        }
        if (!LayoutChecker::isValidKeyCode(p.code))
            problems->append(QStringLiteral("%1: not a key code").arg(cellName(cell)));
        if (codes.contains(p.code))
            problems->append(QStringLiteral("%1: key code used twice").arg(cellName(cell)));
        codes.insert(p.code);
        if (p.Width <= 0 || p.Height <= 0)
            problems->append(QStringLiteral("%1: empty size").arg(cellName(cell)));
        else if (!area.contains(rectOf(p)))
            problems->append(QStringLiteral("%1: lies outside the %2 x %3 keyboard")
                                 .arg(cellName(cell))
                                 .arg(model.width)
                                 .arg(model.height));
        if (cell.label.trimmed().isEmpty())
            problems->append(QStringLiteral("%1: no label").arg(cellName(cell)));
        // The view re-escapes labels: the backslash key must store double quote + bar to show as
        // "\|", and the apostrophe key stores a lone double quote.
        if (p.code == 49 && storedCharacter(root, cell.row, cell.column) != "\"|")
            problems->append(
                QStringLiteral("%1: the backslash key must store \"\\\"|\"").arg(cellName(cell)));
        if (p.code == 52 && storedCharacter(root, cell.row, cell.column) != "\"")
            problems->append(
                QStringLiteral("%1: the apostrophe key must store \"\\\"\"").arg(cellName(cell)));
        for (const KeyLayoutFile::KeyCell* other : placed)
            if (rectOf(p).intersects(rectOf(other->position)))
                problems->append(QStringLiteral("%1 overlaps %2").arg(cellName(cell), cellName(*other)));
        placed.append(&cell);
    }
    if (layout.keyCount() != model.keys)
        problems->append(QStringLiteral("%1 keys instead of %2").arg(layout.keyCount()).arg(model.keys));

    // The view's hover test finds a row by the key in its column 0: that key must span the row, and
    // every key of the row must start on the row's top edge and be at least as tall.
    for (int r = 0; r < KeyLayoutFile::kRows; ++r) {
        const KeyLayoutFile::KeyCell& head = cells.at(r * KeyLayoutFile::kColumns);
        bool anyKey = false;
        for (int c = 0; c < KeyLayoutFile::kColumns; ++c)
            anyKey = anyKey || !cells.at(r * KeyLayoutFile::kColumns + c).isBlank();
        if (!anyKey)
            continue;
        if (head.isBlank()) {
            problems->append(QStringLiteral("row %1 has keys but no key in column 0").arg(r));
            continue;
        }
        int shortest = -1;
        for (int c = 1; c < KeyLayoutFile::kColumns; ++c) {
            const KeyLayoutFile::KeyCell& cell = cells.at(r * KeyLayoutFile::kColumns + c);
            if (cell.isBlank())
                continue;
            if (cell.position.PosY != head.position.PosY || cell.position.Height < head.position.Height)
                problems->append(QStringLiteral("%1 leaves the band of its row head %2")
                                     .arg(cellName(cell), cellName(head)));
            shortest = shortest < 0 ? cell.position.Height : std::min(shortest, cell.position.Height);
        }
        if (shortest > head.position.Height)
            problems->append(QStringLiteral("%1 in column 0 is shorter than its row (%2)")
                                 .arg(cellName(head))
                                 .arg(shortest));
    }
}

void checkSides(const LayoutModel& model, const KeyLayoutFile& layout, QStringList* problems) {
    if (model.sideEntries == 0) {
        if (layout.hasSideLights())
            problems->append(QStringLiteral("side lights declared for a model without them"));
        return;
    }
    if (!layout.hasSideLights()) {
        problems->append(QStringLiteral("side lights missing"));
        return;
    }
    const QVector<KeyLayoutFile::SideSegment>& segs = layout.sideSegments();
    if (segs.size() != model.sideEntries)
        problems->append(
            QStringLiteral("%1 side-light entries instead of %2").arg(segs.size()).arg(model.sideEntries));
    int valid = 0;
    QVector<QRect> shown;
    for (int i = 0; i < segs.size(); ++i) {
        const KeyLayoutFile::SideSegment& seg = segs.at(i);
        const keyPositionInfo& p = seg.position;
        const QString name = QStringLiteral("side-light segment %1").arg(p.code);
        if (p.code != i + 1)
            problems->append(
                QStringLiteral("%1: entry %2 must have \"Index\" %3").arg(name).arg(i).arg(i + 1));
        if (seg.validStatus == 0) {
            if (p.PosX != -1 || p.PosY != -1 || p.Width != 0 || p.Height != 0 || p.SidePosition != 0)
                problems->append(
                    QStringLiteral("%1: a hidden segment is written as -1, -1, 0, 0 on no edge").arg(name));
            continue;
        }
        if (seg.validStatus != 1) {
            problems->append(QStringLiteral("%1: \"validStatus\" must be 0 or 1").arg(name));
            continue;
        }
        ++valid;
        // Segments are drawn as a gradient along their long side; a square one would not be drawn.
        if (p.Width == p.Height)
            problems->append(QStringLiteral("%1: square").arg(name));
        bool placedRight = false;
        switch (p.SidePosition) {
        case KeyLayoutFile::SideLeft:
        case KeyLayoutFile::SideRight:
            placedRight = p.Width == 10 &&
                          p.PosX == (p.SidePosition == KeyLayoutFile::SideLeft ? -10 : model.width) &&
                          p.Height > 0 && p.PosY >= -10 && p.PosY + p.Height <= model.height + 10;
            break;
        case KeyLayoutFile::SideTop:
        case KeyLayoutFile::SideBottom:
            placedRight = p.Height == 10 &&
                          p.PosY == (p.SidePosition == KeyLayoutFile::SideTop ? -10 : model.height) &&
                          p.Width > 0 && p.PosX >= -10 && p.PosX + p.Width <= model.width + 10;
            break;
        default:
            break;
        }
        if (!placedRight)
            problems->append(
                QStringLiteral("%1: not a 10-pixel strip along its edge (%2)").arg(name).arg(p.SidePosition));
        const QRect rect = rectOf(p);
        for (const QRect& other : shown)
            if (rect.intersects(other))
                problems->append(QStringLiteral("%1 overlaps another segment").arg(name));
        shown.append(rect);
    }
    if (valid != model.sideValid)
        problems->append(
            QStringLiteral("%1 shown side-light segments instead of %2").arg(valid).arg(model.sideValid));
}

QByteArray readAll(const QString& path, QStringList* problems) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problems->append(QStringLiteral("%1: cannot be read").arg(path));
        return QByteArray();
    }
    return file.readAll();
}

void prefixed(const QString& prefix, const QStringList& lines, QStringList* out) {
    for (const QString& line : lines)
        out->append(prefix + QStringLiteral(": ") + line);
}

} // namespace

bool LayoutChecker::isValidKeyCode(int code) {
    // A layout key is named by the HID usage code the keyboard reports for it: the keyboard page's
    // keys and modifiers, Fn, and the calculator key (215) whose media function the download gives
    // it with Mute, Volume Up and Volume Down (127 to 129). The soft keyboard's own codes (media
    // row 401-418, extra keys 502-507, the Enter and international stand-ins 981-999) name no key
    // of a keyboard: the download would send their low byte as some other key.
    return code == -10 || (code >= 4 && code <= 164) || code == 215 || (code >= 224 && code <= 231);
}

QStringList LayoutChecker::checkLayout(const LayoutModel& model, const QByteArray& text) {
    QStringList problems;
    checkTextForm(text, &problems);
    JsonPtr root(cJSON_ParseWithLength(text.constData(), static_cast<size_t>(text.size())), &cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get())) {
        problems.append(QStringLiteral("not a JSON object"));
        return problems;
    }
    checkKeyboardObject(model, root.get(), &problems);
    checkRawRows(root.get(), &problems);
    KeyLayoutFile layout;
    if (!layout.parse(text)) {
        problems.append(layout.errorText());
        return problems;
    }
    checkKeys(model, layout, root.get(), &problems);
    checkSides(model, layout, &problems);
    return problems;
}

QStringList LayoutChecker::checkCustomLightFile(const QByteArray& xml) {
    QStringList problems;
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()))) {
        problems.append(QStringLiteral("not XML"));
        return problems;
    }
    const pugi::xml_node root = doc.child("customLight");
    if (!root) {
        problems.append(QStringLiteral("no customLight root"));
        return problems;
    }
    QSet<int> indices;
    int lights = 0;
    for (const pugi::xml_node led : root.children("customLed")) {
        ++lights;
        const int index = led.attribute("index").as_int(-1);
        if (index < 0 || index > 4 || indices.contains(index))
            problems.append(QStringLiteral("customLed index %1 is not one of 0 to 4 once each").arg(index));
        indices.insert(index);
        int items = 0;
        QSet<QPair<int, int>> cells;
        for (const pugi::xml_node item : led.children("item")) {
            ++items;
            const int row = item.attribute("indexX").as_int(-1);
            const int column = item.attribute("indexY").as_int(-1);
            const QString where = QStringLiteral("customLed %1 item %2 (%3, %4)")
                                      .arg(index)
                                      .arg(QString::fromUtf8(item.attribute("codeName").value()))
                                      .arg(row)
                                      .arg(column);
            if (row < 0 || row >= KeyLayoutFile::kRows || column < 0 || column >= KeyLayoutFile::kColumns)
                problems.append(where + QStringLiteral(": cell outside the 6 x 22 matrix"));
            if (cells.contains({row, column}))
                problems.append(where + QStringLiteral(": cell used twice"));
            cells.insert({row, column});
            if (!isValidKeyCode(item.attribute("keyCode").as_int(0)) || !*item.attribute("codeName").value())
                problems.append(where + QStringLiteral(": needs a key code and a name"));
            const int r = item.attribute("colorR").as_int(-1);
            const int g = item.attribute("colorG").as_int(-1);
            const int b = item.attribute("colorB").as_int(-1);
            const bool colourOk =
                index == 0 ? (r == 0 && g == 0 && b == 255) : (r == 255 && g == 0 && b == 0);
            if (!colourOk)
                problems.append(
                    where +
                    QStringLiteral(": light %1 must be %2").arg(index).arg(index == 0 ? "blue" : "red"));
            if (item.attribute("transparentNum").as_int(-1) != 128)
                problems.append(where + QStringLiteral(": transparentNum must be 128"));
        }
        if ((index == 0 || index == 1) && items == 0)
            problems.append(QStringLiteral("customLed %1 has no keys").arg(index));
        if (index > 1 && items > 0)
            problems.append(QStringLiteral("customLed %1 must be empty").arg(index));
    }
    if (lights != 5)
        problems.append(QStringLiteral("%1 customLed elements instead of 5").arg(lights));
    return problems;
}

QStringList LayoutChecker::checkCustomLightCells(const KeyLayoutFile& layout, const QByteArray& xml) {
    QStringList problems;
    pugi::xml_document doc;
    if (!layout.isLoaded() || !doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()))) {
        problems.append(QStringLiteral("layout or custom-light file unreadable"));
        return problems;
    }
    for (const pugi::xml_node led : doc.child("customLight").children("customLed")) {
        const int index = led.attribute("index").as_int(-1);
        if (index != 0 && index != 1)
            continue;
        for (const pugi::xml_node item : led.children("item")) {
            const int row = item.attribute("indexX").as_int(-1);
            const int column = item.attribute("indexY").as_int(-1);
            const int code = item.attribute("keyCode").as_int(0);
            const QString where = QStringLiteral("customLed %1 key %2 \"%3\" at (%4, %5)")
                                      .arg(index)
                                      .arg(code)
                                      .arg(QString::fromUtf8(item.attribute("codeName").value()))
                                      .arg(row)
                                      .arg(column);
            if (row < 0 || row >= KeyLayoutFile::kRows || column < 0 || column >= KeyLayoutFile::kColumns) {
                problems.append(where + QStringLiteral(": outside the matrix"));
                continue;
            }
            const KeyLayoutFile::KeyCell& cell = layout.keyCells().at(row * KeyLayoutFile::kColumns + column);
            if (cell.isBlank())
                problems.append(where + QStringLiteral(": the layout has no key there"));
            else if (cell.position.code != code)
                problems.append(where + QStringLiteral(": the layout has key %1 \"%2\" there")
                                            .arg(cell.position.code)
                                            .arg(cell.label));
        }
    }
    return problems;
}

QStringList LayoutChecker::checkDirectory(const QString& dir) {
    QStringList problems;
    for (const QString& name : CustomLightDefaultFiles::all()) {
        const QString path = dir + QLatin1Char('/') + name;
        const QByteArray xml = readAll(path, &problems);
        if (!xml.isNull())
            prefixed(name, checkCustomLightFile(xml), &problems);
    }
    for (const LayoutModel& model : LayoutModels::all()) {
        const QString name = KeyLayoutFile::fileName(model.model);
        const QByteArray text = readAll(dir + QLatin1Char('/') + name, &problems);
        if (text.isNull())
            continue;
        const QStringList layoutProblems = checkLayout(model, text);
        prefixed(name, layoutProblems, &problems);
        KeyLayoutFile layout;
        if (!layout.parse(text))
            continue;
        const QString lightName = CustomLightDefaultFiles::forKeyCount(model.keys);
        const QByteArray xml = readAll(dir + QLatin1Char('/') + lightName, &problems);
        if (!xml.isNull())
            prefixed(name + QStringLiteral(" with ") + lightName, checkCustomLightCells(layout, xml),
                     &problems);
    }
    return problems;
}
