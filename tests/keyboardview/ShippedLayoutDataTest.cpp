// The shipped key-layout and default custom-light files against tables written out here from the
// USB HID usage tables and the default custom-light contents, so a key that carries the wrong usage
// code, sits in the wrong matrix cell or lies in the wrong place shows up even when the checker and
// the files agree with each other.
#include "KeyLayoutFile.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

// Key code -> the label the view shows for it (keyboard page of the HID usage tables with the
// keyboard's calculator key 215; -10 Fn is the program's own code).
const QHash<int, QString>& usageLabels() {
    static const QHash<int, QString> labels = [] {
        QHash<int, QString> t;
        for (int i = 0; i < 26; ++i)
            t.insert(4 + i, QString(QChar('A' + i)));
        const char* const digits[] = {"1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)"};
        for (int i = 0; i < 10; ++i)
            t.insert(30 + i, QString::fromLatin1(digits[i]));
        t.insert(40, "Enter");
        t.insert(41, "Esc");
        t.insert(42, "Backspace");
        t.insert(43, "Tab");
        t.insert(44, "Space");
        t.insert(45, "-_");
        t.insert(46, "=+");
        t.insert(47, "[{");
        t.insert(48, "]}");
        t.insert(49, "\\|");
        t.insert(51, "; :");
        t.insert(52, "' \"");
        t.insert(53, "`~");
        t.insert(54, ",<");
        t.insert(55, ".>");
        t.insert(56, "/?");
        t.insert(57, "Caps");
        for (int i = 0; i < 12; ++i)
            t.insert(58 + i, QStringLiteral("F%1").arg(i + 1));
        t.insert(70, "PrtSc");
        t.insert(71, "ScrLk");
        t.insert(72, "Pause");
        t.insert(73, "Ins");
        t.insert(74, "Home");
        t.insert(75, "PgUp");
        t.insert(76, "Del");
        t.insert(77, "End");
        t.insert(78, "PgDn");
        t.insert(79, "Right");
        t.insert(80, "Left");
        t.insert(81, "Down");
        t.insert(82, "Up");
        t.insert(83, "Num");
        t.insert(84, "/");
        t.insert(85, "*");
        t.insert(86, "-");
        t.insert(87, "+");
        t.insert(88, "Enter");
        for (int i = 1; i <= 9; ++i)
            t.insert(88 + i, QString::number(i));
        t.insert(98, "0");
        t.insert(99, ".");
        t.insert(101, "Menu");
        t.insert(224, "Ctrl");
        t.insert(225, "Shift");
        t.insert(226, "Alt");
        t.insert(227, "Win");
        t.insert(228, "Ctrl");
        t.insert(229, "Shift");
        t.insert(230, "Alt");
        t.insert(231, "Win");
        t.insert(-10, "Fn");
        t.insert(215, "Cal");
        t.insert(127, "Mute");
        t.insert(129, "VOL -");
        t.insert(128, "VOL +");
        return t;
    }();
    return labels;
}

KeyLayoutFile shipped(const char* model) {
    KeyLayoutFile layout;
    EXPECT_TRUE(layout.load(QStringLiteral(CORVYN_LAYOUT_DIR "/") +
                            KeyLayoutFile::fileName(QString::fromLatin1(model))))
        << model << ": " << layout.errorText().toStdString();
    return layout;
}

struct Item {
    int code;
    QString name;
    int row;
    int column;
    bool operator==(const Item& o) const {
        return std::tie(code, name, row, column) == std::tie(o.code, o.name, o.row, o.column);
    }
};

void PrintTo(const Item& i, std::ostream* os) {
    *os << i.code << " \"" << i.name.toStdString() << "\" (" << i.row << ", " << i.column << ")";
}

struct CustomLed {
    int index = -1;
    std::vector<Item> items;
    std::vector<std::tuple<int, int, int, int>> colours; // R, G, B, transparentNum per item
};

std::vector<CustomLed> readCustomLights(const QString& name) {
    QFile file(QStringLiteral(CORVYN_LAYOUT_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<CustomLed> leds;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("customLed")) {
            leds.push_back({a.value("index").toInt(), {}, {}});
        } else if (xml.name() == QLatin1String("item") && !leds.empty()) {
            leds.back().items.push_back({a.value("keyCode").toInt(), a.value("codeName").toString(),
                                         a.value("indexX").toInt(), a.value("indexY").toInt()});
            leds.back().colours.emplace_back(a.value("colorR").toInt(), a.value("colorG").toInt(),
                                             a.value("colorB").toInt(), a.value("transparentNum").toInt());
        }
    }
    EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    return leds;
}

std::vector<Item> alphabets() {
    return {{20, "Q", 2, 1},   {26, "W", 2, 2},   {8, "E", 2, 3},     {21, "R", 2, 4},     {23, "T", 2, 5},
            {28, "Y", 2, 6},   {24, "U", 2, 7},   {12, "I", 2, 8},    {18, "O", 2, 9},     {19, "P", 2, 10},
            {47, "[{", 2, 11}, {48, "]}", 2, 12}, {49, "\\|", 2, 14}, {4, "A", 3, 2},      {22, "S", 3, 3},
            {7, "D", 3, 4},    {9, "F", 3, 5},    {10, "G", 3, 6},    {11, "H", 3, 7},     {13, "J", 3, 8},
            {14, "K", 3, 9},   {15, "L", 3, 10},  {51, "; :", 3, 11}, {52, "' \"", 3, 12}, {29, "Z", 4, 2},
            {27, "X", 4, 3},   {6, "C", 4, 4},    {25, "V", 4, 5},    {5, "B", 4, 6},      {17, "N", 4, 7},
            {16, "M", 4, 8},   {54, ",<", 4, 9},  {55, ".>", 4, 10},  {56, "/?", 4, 11}};
}

std::vector<Item> wasdAnd(std::vector<Item> arrows) {
    std::vector<Item> out = {{26, "W", 2, 2}, {4, "A", 3, 2}, {22, "S", 3, 3}, {7, "D", 3, 4}};
    out.insert(out.end(), arrows.begin(), arrows.end());
    return out;
}

std::vector<Item> arrowsAt(int upRow, int upColumn, int leftColumn) {
    return {{82, "Up", upRow, upColumn},
            {80, "Left", 5, leftColumn},
            {81, "Down", 5, leftColumn + 1},
            {79, "Right", 5, leftColumn + 2}};
}

} // namespace

TEST(ShippedLayoutData, EveryKeyCarriesTheUsageCodeOfItsLabel) {
    for (const char* model : kModels) {
        const KeyLayoutFile layout = shipped(model);
        ASSERT_EQ(layout.keyCells().size(), KeyLayoutFile::kCells) << model;
        for (const KeyLayoutFile::KeyCell& cell : layout.keyCells()) {
            if (cell.isBlank())
                continue;
            const int code = cell.position.code;
            ASSERT_TRUE(usageLabels().contains(code)) << model << ": unknown key code " << code;
            EXPECT_EQ(cell.label, usageLabels().value(code))
                << model << ": key code " << code << " at row " << cell.row << " column " << cell.column;
        }
    }
}

TEST(ShippedLayoutData, KeysLieWhereTheirCodesSayOnTheKeyboard) {
    for (const char* model : kModels) {
        SCOPED_TRACE(model);
        const KeyLayoutFile layout = shipped(model);
        QMap<int, keyPositionInfo> at;
        int previousRowTop = -1000;
        for (int r = 0; r < KeyLayoutFile::kRows; ++r) {
            // Matrix columns run left to right, so the light effects sweep across the keys in order.
            int previousX = -1000;
            int rowTop = -1;
            for (int c = 0; c < KeyLayoutFile::kColumns; ++c) {
                const KeyLayoutFile::KeyCell& cell = layout.keyCells().at(r * KeyLayoutFile::kColumns + c);
                if (cell.isBlank())
                    continue;
                EXPECT_GT(cell.position.PosX, previousX) << "row " << r << " column " << c;
                previousX = cell.position.PosX;
                if (rowTop < 0)
                    rowTop = cell.position.PosY;
                at.insert(cell.position.code, cell.position);
            }
            if (rowTop >= 0) {
                EXPECT_GT(rowTop, previousRowTop) << "matrix rows run top to bottom, row " << r;
                previousRowTop = rowTop;
            }
        }
        auto x = [&](int code) { return at.value(code).PosX; };
        auto y = [&](int code) { return at.value(code).PosY; };
        // Left modifiers left of the right ones, the main Enter left of the keypad's.
        for (const auto& pair : {std::make_pair(224, 228), std::make_pair(225, 229), std::make_pair(226, 230),
                                 std::make_pair(40, 88)}) {
            if (at.contains(pair.first) && at.contains(pair.second)) {
                EXPECT_LT(x(pair.first), x(pair.second)) << pair.first << " / " << pair.second;
            }
        }
        // The inverted T: Up over Down, Left - Down - Right side by side on the bottom row.
        ASSERT_TRUE(at.contains(79) && at.contains(80) && at.contains(81) && at.contains(82));
        EXPECT_EQ(x(82), x(81));
        EXPECT_LT(y(82), y(81));
        EXPECT_EQ(y(80), y(81));
        EXPECT_EQ(y(79), y(81));
        EXPECT_LT(x(80), x(81));
        EXPECT_LT(x(81), x(79));
        // The number row and the QWERTY row read in order.
        for (int code = 30; code < 39; ++code)
            EXPECT_LT(x(code), x(code + 1)) << code;
        const int qwerty[] = {20, 26, 8, 21, 23, 28, 24, 12, 18, 19};
        for (size_t i = 0; i + 1 < std::size(qwerty); ++i) {
            EXPECT_LT(x(qwerty[i]), x(qwerty[i + 1])) << qwerty[i];
            EXPECT_EQ(y(qwerty[i]), y(qwerty[i + 1])) << qwerty[i];
        }
        // Keypad digits: 7 8 9 over 4 5 6 over 1 2 3.
        if (at.contains(89)) {
            for (int code = 89; code <= 91; ++code) {
                EXPECT_EQ(x(code), x(code + 3));
                EXPECT_EQ(x(code), x(code + 6));
                EXPECT_GT(y(code), y(code + 3));
                EXPECT_GT(y(code + 3), y(code + 6));
            }
        }
    }
}

TEST(ShippedLayoutData, DefaultCustomLightFilesHoldTheirKeys) {
    const struct {
        const char* file;
        std::vector<Item> first;
        std::vector<Item> second;
    } cases[] = {
        {"customLightDefaultConfig.xml", alphabets(), wasdAnd(arrowsAt(4, 16, 15))},
        {"customLightDefaultConfig_84.xml", alphabets(), wasdAnd(arrowsAt(4, 14, 13))},
        {"customLightDefaultConfig_68.xml", alphabets(), wasdAnd(arrowsAt(4, 14, 13))},
        {"customLightDefaultConfig_98.xml", alphabets(), wasdAnd(arrowsAt(4, 14, 13))},
        {"customLightDefaultConfig_82.xml", alphabets(), wasdAnd(arrowsAt(4, 15, 14))},
        {"customLightDefaultConfig_83.xml", alphabets(), wasdAnd(arrowsAt(4, 15, 14))},
        {"customLightDefaultConfig_61.xml", alphabets(), wasdAnd({})},
        {"customLightDefaultConfig_34.xml",
         {{95, "Num 7", 2, 3},
          {96, "Num 8", 2, 4},
          {97, "Num 9", 2, 5},
          {92, "Num 4", 3, 3},
          {93, "Num 5", 3, 4},
          {94, "Num 6", 3, 5},
          {89, "Num 1", 4, 3},
          {90, "Num 2", 4, 4},
          {91, "Num 3", 4, 5},
          {98, "Num 0", 5, 3},
          {99, "Num .Del", 5, 5}},
         {{82, "Up", 4, 1}, {80, "Left", 5, 0}, {81, "Down", 5, 1}, {79, "Right", 5, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<CustomLed> leds = readCustomLights(QString::fromLatin1(c.file));
        ASSERT_EQ(leds.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(leds[i].index, i);
        EXPECT_EQ(leds[0].items, c.first);
        EXPECT_EQ(leds[1].items, c.second);
        for (int i = 2; i < 5; ++i)
            EXPECT_TRUE(leds[i].items.empty()) << "light " << i;
        for (const auto& colour : leds[0].colours)
            EXPECT_EQ(colour, std::make_tuple(0, 0, 255, 128));
        for (const auto& colour : leds[1].colours)
            EXPECT_EQ(colour, std::make_tuple(255, 0, 0, 128));
    }
}

TEST(ShippedLayoutData, EachModelsDefaultLightsLandOnTheirKeys) {
    // The file the device page picks by the model's key count, read against the model's layout.
    const struct {
        const char* model;
        const char* file;
    } cases[] = {
        {"HW5370RGB", "customLightDefaultConfig.xml"},     {"T584BRGB", "customLightDefaultConfig.xml"},
        {"T637RGB", "customLightDefaultConfig_98.xml"},    {"T41RGB", "customLightDefaultConfig.xml"},
        {"VD49RGB", "customLightDefaultConfig.xml"},       {"PL215BTRGB", "customLightDefaultConfig.xml"},
        {"Q28MVBTRGB", "customLightDefaultConfig_82.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const KeyLayoutFile layout = shipped(c.model);
        for (const CustomLed& led : readCustomLights(QString::fromLatin1(c.file))) {
            for (const Item& item : led.items) {
                const KeyLayoutFile::KeyCell& cell =
                    layout.keyCells().at(item.row * KeyLayoutFile::kColumns + item.column);
                EXPECT_EQ(cell.position.code, item.code)
                    << "light " << led.index << " item " << item.name.toStdString();
                EXPECT_EQ(cell.label, item.name) << "light " << led.index;
            }
        }
    }
}
