// The key-layout reader: label rules, the text form of the files, what a failed load leaves behind,
// and every shipped layout read as the view reads it.
#include "KeyLayoutFile.h"

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

QByteArray blankEntry() {
    return "{\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Dec\": 00, \"qtDec\": 00, "
           "\"Character\": \"-\"}";
}

// A row of 22 entries whose first entry is `first` (raw JSON) and the rest blank cells.
QByteArray row(const QByteArray& first, int entries = KeyLayoutFile::kColumns) {
    QByteArray out = "[" + first;
    for (int i = 1; i < entries; ++i)
        out += ",\r\n" + blankEntry();
    return out + "]";
}

QByteArray keyEntry(int dec, const QByteArray& storedCharacterJson) {
    return "{\"PosX\": 16, \"PosY\": 30, \"Width\": 21, \"Height\": 25, \"Dec\": " + QByteArray::number(dec) +
           ", \"qtDec\": 0, \"Character\": " + storedCharacterJson + "}";
}

QByteArray fileWithRow2(const QByteArray& rowText, const QByteArray& keyboard = QByteArray()) {
    QByteArray out = "{\r\n";
    if (!keyboard.isEmpty())
        out += "\t\"Keyboard\": " + keyboard + ",\r\n";
    return out + "\t\"EveryKeyInfo_Row02\": " + rowText + "\r\n}\r\n";
}

QString shippedPath(const char* model) {
    return QStringLiteral(CORVYN_LAYOUT_DIR "/") + KeyLayoutFile::fileName(QString::fromLatin1(model));
}

} // namespace

TEST(KeyLayoutFileTest, LabelsAreTheReEscapedStoredTextWithoutDoubleQuotes) {
    struct Case {
        int code;
        QByteArray stored; // JSON text of the "Character" value
        QString label;
    } cases[] = {
        {20, "\"Q\"", QStringLiteral("Q")},
        {49, "\"\\\"|\"", QStringLiteral("\\|")},      // stored double quote + bar shows as \|
        {52, "\"\\\"\"", QStringLiteral("' \"")},      // apostrophe: fixed label
        {504, "\"K\"", QStringLiteral("' \"")},        // the other apostrophe code too
        {53, "\"`~\"", QStringLiteral("`~")},          // nothing to escape
        {100, "\"a\\\\b\"", QStringLiteral("a\\\\b")}, // a stored backslash comes back doubled
        {41, "\"E\\nsc\"", QStringLiteral("E\\nsc")},  // control characters stay escaped
        {30, "\"1\\u0021\"", QStringLiteral("1!")},    // \u escapes are decoded before printing
    };
    for (const Case& c : cases) {
        KeyLayoutFile file;
        ASSERT_TRUE(file.parse(fileWithRow2(row(keyEntry(c.code, c.stored))))) << c.stored.constData();
        const KeyLayoutFile::KeyCell& cell = file.keyCells().at(KeyLayoutFile::kColumns);
        EXPECT_EQ(cell.label, c.label) << c.stored.constData();
        EXPECT_EQ(cell.position.code, c.code);
    }
}

TEST(KeyLayoutFileTest, ReadsTheFilesTextForm) {
    // Leading zeros, keys in any letter case, 8-bit label bytes that are not UTF-8, text after the
    // closing brace and a missing "Character".
    const QByteArray entry = "{\"posx\": 007, \"POSY\": 030, \"width\": 21, \"HEIGHT\": 25, \"dec\": 0139, "
                             "\"Character\": \"\x9f\x6f\x89\xe4\"}";
    const QByteArray noLabel = "{\"PosX\": 40, \"PosY\": 30, \"Width\": 21, \"Height\": 25, \"Dec\": 5}";
    QByteArray rowText = "[" + entry + ",\r\n" + noLabel;
    for (int i = 2; i < KeyLayoutFile::kColumns; ++i)
        rowText += ",\r\n" + blankEntry();
    rowText += "]";
    KeyLayoutFile file;
    ASSERT_TRUE(file.parse(fileWithRow2(rowText) + "\x01 trailing bytes {"));
    const KeyLayoutFile::KeyCell& cell = file.keyCells().at(KeyLayoutFile::kColumns);
    EXPECT_EQ(cell.position.PosX, 7);
    EXPECT_EQ(cell.position.PosY, 30);
    EXPECT_EQ(cell.position.Width, 21);
    EXPECT_EQ(cell.position.Height, 25);
    EXPECT_EQ(cell.position.code, 139);
    EXPECT_EQ(cell.position.kind, KeyLayoutFile::kKeyKind);
    EXPECT_FALSE(cell.label.isEmpty());
    EXPECT_FALSE(cell.label.contains(QLatin1Char('"')));
    EXPECT_EQ(file.keyCells().at(KeyLayoutFile::kColumns + 1).label, QString());
    const KeyLayoutFile::KeyCell& blank = file.keyCells().at(KeyLayoutFile::kColumns + 2);
    EXPECT_TRUE(blank.isBlank());
    EXPECT_EQ(blank.position.PosX, -1);
    EXPECT_EQ(blank.position.Width, 0);
}

TEST(KeyLayoutFileTest, MissingKeyRowsKeepTheGridPlacesOfTheOthers) {
    KeyLayoutFile file;
    ASSERT_TRUE(file.parse(fileWithRow2(row(keyEntry(43, "\"Tab\"")))));
    ASSERT_EQ(file.keyCells().size(), KeyLayoutFile::kCells);
    EXPECT_EQ(file.keyCount(), 1);
    for (int i = 0; i < KeyLayoutFile::kCells; ++i) {
        EXPECT_EQ(file.keyCells().at(i).row, i / KeyLayoutFile::kColumns);
        EXPECT_EQ(file.keyCells().at(i).column, i % KeyLayoutFile::kColumns);
    }
    EXPECT_EQ(file.keyCells().at(KeyLayoutFile::kColumns).position.code, 43);
}

TEST(KeyLayoutFileTest, SideLightsAndEnterNotchFollowTheKeyboardObject) {
    const QByteArray segs =
        "[{\"PosX\": -10, \"PosY\": -5, \"Width\": 10, \"Height\": 44, \"Index\": 1, \"validStatus\": 1,"
        " \"SidePosition\": 1, \"Mark\": \"0x01\"},"
        " {\"PosX\": -1, \"PosY\": -1, \"Width\": 00, \"Height\": 00, \"Index\": 2, \"validStatus\": 0,"
        " \"SidePosition\": 0, \"Mark\": \"0x02\"}]";
    struct Case {
        QByteArray keyboard;
        bool sides;
        bool enter;
        int shape;
    } cases[] = {
        {"{\"sideLightHave\": 1, \"specialEnterKey\": 1, \"specialEnterKeyShape\": 3}", true, true, 3},
        {"{\"SIDELIGHTHAVE\": 01, \"specialEnterKey\": 0, \"specialEnterKeyShape\": 3}", true, false, 0},
        {"{\"sideLightHave\": 2, \"specialEnterKey\": 2, \"specialEnterKeyShape\": 3}", false, false, 0},
        {"{}", false, false, 0},
        {QByteArray(), false, false, 0}, // no "Keyboard" at all: the key rows are still read
    };
    for (const Case& c : cases) {
        QByteArray text = "{";
        if (!c.keyboard.isEmpty())
            text += "\"Keyboard\": " + c.keyboard + ",";
        text += "\"EveryKeyInfo_Row00\": " + segs +
                ", \"EveryKeyInfo_Row01\": " + row(keyEntry(41, "\"Esc\"")) + "}";
        KeyLayoutFile file;
        ASSERT_TRUE(file.parse(text)) << c.keyboard.constData();
        EXPECT_EQ(file.hasSideLights(), c.sides) << c.keyboard.constData();
        EXPECT_EQ(file.hasSpecialEnter(), c.enter) << c.keyboard.constData();
        EXPECT_EQ(file.specialEnterShape(), c.shape) << c.keyboard.constData();
        EXPECT_EQ(file.keyCells().at(0).position.code, 41);
        ASSERT_EQ(file.sideSegments().size(), c.sides ? 2 : 0);
        if (c.sides) {
            // hidden segments are kept: the view builds a (hidden) button for every entry
            const keyPositionInfo first = file.sidePositions().at(0);
            EXPECT_EQ(first.code, 1);
            EXPECT_EQ(first.PosY, -5);
            EXPECT_EQ(first.kind, KeyLayoutFile::kSideKind);
            EXPECT_EQ(first.SidePosition, KeyLayoutFile::SideLeft);
            EXPECT_EQ(file.sideSegments().at(1).validStatus, 0);
        }
    }
}

TEST(KeyLayoutFileTest, AFailedLoadLeavesNothingBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray good = fileWithRow2(row(keyEntry(43, "\"Tab\"")));
    struct Case {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"not JSON", "{\"EveryKeyInfo_Row02\": [ {\"PosX\": 1,"},
        {"empty", ""},
        {"top level is an array", "[1, 2, 3]"},
        {"row of 21 entries", fileWithRow2(row(keyEntry(43, "\"Tab\""), 21))},
        {"row of 23 entries", fileWithRow2(row(keyEntry(43, "\"Tab\""), 23))},
        {"row is an object", fileWithRow2("{\"a\": 1}")},
        {"entry without Dec", fileWithRow2(row("{\"PosX\": 1, \"PosY\": 1, \"Width\": 2, \"Height\": 2}"))},
        {"text where a number belongs",
         fileWithRow2(row("{\"PosX\": \"1\", \"PosY\": 1, \"Width\": 2, \"Height\": 2, \"Dec\": 4}"))},
        {"side entry without Index",
         "{\"Keyboard\": {\"sideLightHave\": 1, \"specialEnterKey\": 0}, \"EveryKeyInfo_Row00\": [{\"PosX\": "
         "1, "
         "\"PosY\": 1, \"Width\": 2, \"Height\": 9, \"validStatus\": 1, \"SidePosition\": 1}]}"},
    };
    for (const Case& c : cases) {
        KeyLayoutFile file;
        ASSERT_TRUE(file.parse(good));
        EXPECT_FALSE(file.parse(c.text)) << c.what;
        EXPECT_FALSE(file.isLoaded()) << c.what;
        EXPECT_FALSE(file.errorText().isEmpty()) << c.what;
        EXPECT_TRUE(file.keyCells().isEmpty()) << c.what;
        EXPECT_TRUE(file.sideSegments().isEmpty()) << c.what;
        EXPECT_FALSE(file.hasSideLights()) << c.what;

        const QString path = dir.filePath(QStringLiteral("bad.config"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.text);
        out.close();
        ASSERT_TRUE(file.parse(good));
        EXPECT_FALSE(file.load(path)) << c.what;
        EXPECT_TRUE(file.keyCells().isEmpty()) << c.what;
    }
    KeyLayoutFile file;
    ASSERT_TRUE(file.parse(good));
    EXPECT_FALSE(file.load(dir.filePath(QStringLiteral("KeyInfo_NOSUCHMODEL.config"))));
    EXPECT_FALSE(file.isLoaded());
    EXPECT_TRUE(file.keyCells().isEmpty());
    EXPECT_FALSE(file.load(KeyLayoutFile::resourcePath(QStringLiteral("NOSUCHMODEL"))));
}

TEST(KeyLayoutFileTest, ShippedLayoutsGiveTheViewAFullGrid) {
    struct Expect {
        const char* model;
        int keys;
        int sideEntries;
        int sideValid;
    } expected[] = {
        {"HW5370RGB", 104, 0, 0},   {"T584BRGB", 108, 0, 0}, {"T637RGB", 98, 0, 0},
        {"T41RGB", 104, 33, 17},    {"VD49RGB", 66, 0, 0},   {"PL215BTRGB", 108, 51, 51},
        {"Q28MVBTRGB", 82, 45, 45},
    };
    ASSERT_EQ(std::size(expected), std::size(kModels));
    for (const Expect& e : expected) {
        KeyLayoutFile file;
        ASSERT_TRUE(file.load(shippedPath(e.model))) << e.model << ": " << file.errorText().toStdString();
        EXPECT_EQ(file.keyCells().size(), 132) << e.model;
        EXPECT_EQ(file.keyPositions().size(), 132) << e.model;
        EXPECT_EQ(file.keyCount(), e.keys) << e.model;
        EXPECT_EQ(file.hasSideLights(), e.sideEntries > 0) << e.model;
        EXPECT_EQ(file.sideSegments().size(), e.sideEntries) << e.model;
        int valid = 0;
        for (const KeyLayoutFile::SideSegment& s : file.sideSegments())
            valid += s.validStatus == 1 ? 1 : 0;
        EXPECT_EQ(valid, e.sideValid) << e.model;
        EXPECT_FALSE(file.hasSpecialEnter()) << e.model;

        int backslash = 0;
        int apostrophe = 0;
        int fn = 0;
        for (const KeyLayoutFile::KeyCell& cell : file.keyCells()) {
            if (cell.position.code == 49) {
                ++backslash;
                EXPECT_EQ(cell.label, QStringLiteral("\\|")) << e.model;
            } else if (cell.position.code == 52) {
                ++apostrophe;
                EXPECT_EQ(cell.label, QStringLiteral("' \"")) << e.model;
            } else if (cell.position.code == -10) {
                ++fn;
                EXPECT_EQ(cell.label, QStringLiteral("Fn")) << e.model;
            }
        }
        EXPECT_EQ(backslash, 1) << e.model;
        EXPECT_EQ(apostrophe, 1) << e.model;
        EXPECT_EQ(fn, 1) << e.model;
    }
    // The 65 % board has no function row: its first matrix row is all blank cells.
    KeyLayoutFile vd49;
    ASSERT_TRUE(vd49.load(shippedPath("VD49RGB")));
    for (int c = 0; c < KeyLayoutFile::kColumns; ++c)
        EXPECT_TRUE(vd49.keyCells().at(c).isBlank());
}

TEST(KeyLayoutFileTest, FieldsTheViewNeverReadsChangeNothing) {
    for (const char* model : {"T41RGB", "PL215BTRGB", "Q28MVBTRGB"}) {
        QFile in(shippedPath(model));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << model;
        const QByteArray original = in.readAll();
        QString text = QString::fromLatin1(original);
        const struct {
            const char* pattern;
            const char* replacement;
        } edits[] = {
            {"\"qtDec\": -?\\d+", "\"qtDec\": 4711"},
            {"\"Mark\": \"[^\"]*\"", "\"Mark\": \"0xZZ\""},
            {"\"sideLightNum\": \\d+", "\"sideLightNum\": 3"},
            {"\"hidDeviceType\": \\d+", "\"hidDeviceType\": 9"},
            {"\"KeyboardIntroduction\": \"[^\"]*\"", "\"KeyboardIntroduction\": \"1Key\""},
            // the international row loses its entries
            {"\"EveryKeyInfo_Row07\": \\[[^\\]]*\\]", "\"EveryKeyInfo_Row07\": []"},
        };
        for (const auto& e : edits) {
            const QString before = text;
            text.replace(QRegularExpression(QString::fromLatin1(e.pattern)),
                         QString::fromLatin1(e.replacement));
            EXPECT_TRUE(text != before) << model << ": " << e.pattern << " found nothing to change";
        }
        KeyLayoutFile shipped;
        KeyLayoutFile edited;
        ASSERT_TRUE(shipped.parse(original)) << model;
        ASSERT_TRUE(edited.parse(text.toLatin1())) << model << ": " << edited.errorText().toStdString();
        ASSERT_EQ(edited.keyCells().size(), shipped.keyCells().size()) << model;
        for (int i = 0; i < shipped.keyCells().size(); ++i) {
            const KeyLayoutFile::KeyCell& a = shipped.keyCells().at(i);
            const KeyLayoutFile::KeyCell& b = edited.keyCells().at(i);
            EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0) << model << " cell " << i;
            EXPECT_EQ(a.label, b.label) << model << " cell " << i;
        }
        EXPECT_EQ(edited.hasSideLights(), shipped.hasSideLights());
        ASSERT_EQ(edited.sideSegments().size(), shipped.sideSegments().size()) << model;
        for (int i = 0; i < shipped.sideSegments().size(); ++i) {
            const KeyLayoutFile::SideSegment& a = shipped.sideSegments().at(i);
            const KeyLayoutFile::SideSegment& b = edited.sideSegments().at(i);
            EXPECT_EQ(std::memcmp(&a.position, &b.position, sizeof a.position), 0)
                << model << " segment " << i;
            EXPECT_EQ(a.validStatus, b.validStatus);
        }
    }
}
