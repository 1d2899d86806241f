#include "KeyLayoutFile.h"

#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Object members are looked up without regard to letter case (cJSON_GetObjectItem is
// case-insensitive), as the shipped files are not consistent about it.
bool readInt(const cJSON* object, const char* name, int32_t* out) {
    const cJSON* item = cJSON_GetObjectItem(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    *out = static_cast<int32_t>(item->valueint);
    return true;
}

} // namespace

QString KeyLayoutFile::fileName(const QString& model) {
    return QStringLiteral("KeyInfo_") + model + QStringLiteral(".config");
}

QString KeyLayoutFile::resourcePath(const QString& model) {
    return QStringLiteral(":/images/configDir/") + fileName(model);
}

void KeyLayoutFile::clear() {
    loaded = false;
    error.clear();
    sideLights = false;
    specialEnter = false;
    enterShape = 0;
    keys.clear();
    sides.clear();
}

bool KeyLayoutFile::fail(const QString& why) {
    clear();
    error = why;
    return false;
}

bool KeyLayoutFile::load(const QString& path) {
    clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    return parse(text);
}

QString KeyLayoutFile::labelFromPrinted(int32_t code, const QByteArray& printed) {
    if (code == 52 || code == 504)
        return QStringLiteral("' \"");
    QString label = QString::fromLocal8Bit(printed);
    label.remove(QLatin1Char('"'));
    return label;
}

bool KeyLayoutFile::parse(const QByteArray& text) {
    clear();
    JsonPtr root(cJSON_ParseWithLength(text.constData(), static_cast<size_t>(text.size())), &cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get()))
        return fail(QStringLiteral("not a JSON object"));

    bool withSides = false;
    bool withEnter = false;
    int32_t shape = 0;
    if (const cJSON* keyboard = cJSON_GetObjectItem(root.get(), "Keyboard"); cJSON_IsObject(keyboard)) {
        int32_t value = 0;
        withSides = readInt(keyboard, "sideLightHave", &value) && value == 1;
        withEnter = readInt(keyboard, "specialEnterKey", &value) && value == 1;
        if (withEnter)
            readInt(keyboard, "specialEnterKeyShape", &shape);
    }

    QVector<SideSegment> segments;
    if (withSides) {
        const cJSON* row = cJSON_GetObjectItem(root.get(), "EveryKeyInfo_Row00");
        if (row && !cJSON_IsArray(row))
            return fail(QStringLiteral("EveryKeyInfo_Row00 is not an array"));
        int i = 0;
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, row) {
            SideSegment seg;
            keyPositionInfo& p = seg.position;
            p.kind = kSideKind;
            if (!cJSON_IsObject(entry) || !readInt(entry, "PosX", &p.PosX) ||
                !readInt(entry, "PosY", &p.PosY) || !readInt(entry, "Width", &p.Width) ||
                !readInt(entry, "Height", &p.Height) || !readInt(entry, "Index", &p.code) ||
                !readInt(entry, "validStatus", &seg.validStatus) ||
                !readInt(entry, "SidePosition", &p.SidePosition))
                return fail(QStringLiteral("side-light entry %1 is incomplete").arg(i));
            segments.append(seg);
            ++i;
        }
    }

    QVector<KeyCell> cells;
    cells.reserve(kCells);
    for (int r = 1; r <= kRows; ++r) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(r);
        const cJSON* row = cJSON_GetObjectItem(root.get(), name.constData());
        if (!row) {
            // A row the file leaves out is a row without keys; its cells keep their grid places.
            for (int c = 0; c < kColumns; ++c) {
                KeyCell blank;
                blank.position = {0, -1, -1, 0, 0, kKeyKind, 0};
                blank.label = QStringLiteral("-");
                blank.row = r - 1;
                blank.column = c;
                cells.append(blank);
            }
            continue;
        }
        if (!cJSON_IsArray(row))
            return fail(QStringLiteral("%1 is not an array").arg(QString::fromLatin1(name)));
        const int size = cJSON_GetArraySize(row);
        if (size != kColumns)
            return fail(QStringLiteral("%1 has %2 entries instead of %3")
                            .arg(QString::fromLatin1(name))
                            .arg(size)
                            .arg(kColumns));
        int c = 0;
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, row) {
            KeyCell cell;
            keyPositionInfo& p = cell.position;
            p.kind = kKeyKind;
            if (!cJSON_IsObject(entry) || !readInt(entry, "PosX", &p.PosX) ||
                !readInt(entry, "PosY", &p.PosY) || !readInt(entry, "Width", &p.Width) ||
                !readInt(entry, "Height", &p.Height) || !readInt(entry, "Dec", &p.code))
                return fail(
                    QStringLiteral("%1 entry %2 is incomplete").arg(QString::fromLatin1(name)).arg(c));
            if (const cJSON* character = cJSON_GetObjectItem(entry, "Character")) {
                char* printed = cJSON_PrintUnformatted(character);
                if (!printed)
                    return fail(QStringLiteral("out of memory"));
                cell.label = labelFromPrinted(p.code, QByteArray(printed));
                cJSON_free(printed);
            } else if (p.code == 52 || p.code == 504) {
                cell.label = labelFromPrinted(p.code, QByteArray());
            }
            cell.row = r - 1;
            cell.column = c;
            cells.append(cell);
            ++c;
        }
    }

    sideLights = withSides;
    specialEnter = withEnter;
    enterShape = shape;
    keys = cells;
    sides = segments;
    loaded = true;
    return true;
}

QVector<keyPositionInfo> KeyLayoutFile::keyPositions() const {
    QVector<keyPositionInfo> out;
    out.reserve(keys.size());
    for (const KeyCell& cell : keys)
        out.append(cell.position);
    return out;
}

QVector<keyPositionInfo> KeyLayoutFile::sidePositions() const {
    QVector<keyPositionInfo> out;
    out.reserve(sides.size());
    for (const SideSegment& seg : sides)
        out.append(seg.position);
    return out;
}

int KeyLayoutFile::keyCount() const {
    int n = 0;
    for (const KeyCell& cell : keys)
        n += cell.isBlank() ? 0 : 1;
    return n;
}
