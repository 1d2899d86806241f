// What a new profile holds: three Wave light items and five custom lights, the first two with the
// key colours of the default file chosen by the layout key count.
#include "DProfileDefaults.h"
#include "dravik_sdk.h"
#include "keyboardButCustom.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <sys/inotify.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

struct KeyAt {
    std::string code;
    std::string name;
    int row;
    int column;
    bool operator==(const KeyAt& o) const {
        return std::tie(code, name, row, column) == std::tie(o.code, o.name, o.row, o.column);
    }
};

std::ostream& operator<<(std::ostream& os, const KeyAt& k) {
    return os << k.code << " " << k.name << " (" << k.row << "," << k.column << ")";
}

std::vector<KeyAt> customKeys(const QByteArray& path, const char* index, const char* customIndex) {
    std::list<customLightDataInfo> items;
    CDravikXML_ProFileCustomLightInfoSelectAll(path.constData(), index, customIndex, &items);
    std::vector<KeyAt> out;
    for (const auto& i : items)
        out.push_back({i.keyCode, i.keyName, i.row, i.column});
    return out;
}

std::vector<KeyAt> wasdAndArrows(std::pair<int, int> up, std::pair<int, int> left, std::pair<int, int> down,
                                 std::pair<int, int> right) {
    return {{"26", "W", 2, 2},
            {"4", "A", 3, 2},
            {"22", "S", 3, 3},
            {"7", "D", 3, 4},
            {"82", "Up", up.first, up.second},
            {"80", "Left", left.first, left.second},
            {"81", "Down", down.first, down.second},
            {"79", "Right", right.first, right.second}};
}

// Counts the store writes to one file: every write renames a complete new copy over it.
class WritesTo {
public:
    explicit WritesTo(const QString& filePath)
        : m_name(filePath.section(QLatin1Char('/'), -1).toStdString()),
          m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        const QByteArray folder = filePath.section(QLatin1Char('/'), 0, -2).toLocal8Bit();
        if (m_fd >= 0)
            inotify_add_watch(m_fd, folder.constData(), IN_MOVED_TO);
    }
    ~WritesTo() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    WritesTo(const WritesTo&) = delete;
    WritesTo& operator=(const WritesTo&) = delete;

    bool watching() const { return m_fd >= 0; }
    // Writes since the last call.
    int count() {
        alignas(inotify_event) char buffer[8192];
        int n = 0;
        ssize_t got;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && m_name == event->name)
                    ++n;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return n;
    }

private:
    std::string m_name;
    int m_fd;
};

class NewProfile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("appProfile_Default.xml").toLocal8Bit();
        ASSERT_EQ(CDravikXML_CreateXMLFile(path.constData()), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(path.constData(), "4", "Profile4", 0), 0);
    }
    QTemporaryDir dir;
    QByteArray path;
};

struct FileCase {
    int keyCount;
    const char* file;
    std::vector<KeyAt> second; // the keys of "WASD+Arrows"
};

TEST_F(NewProfile, KeyCountChoosesTheFileAndItsKeys) {
    const auto arrows14 = wasdAndArrows({4, 14}, {5, 13}, {5, 14}, {5, 15});
    const auto arrows15 = wasdAndArrows({4, 15}, {5, 14}, {5, 15}, {5, 16});
    const std::vector<FileCase> cases = {
        {84, "customLightDefaultConfig_84.xml", arrows14},
        {69, "customLightDefaultConfig_84.xml", arrows14},
        {68, "customLightDefaultConfig_68.xml", arrows14},
        {97, "customLightDefaultConfig_98.xml", arrows14},
        {99, "customLightDefaultConfig_98.xml", arrows14},
        {83, "customLightDefaultConfig_83.xml", arrows15},
        {82, "customLightDefaultConfig_82.xml", arrows15},
        {61,
         "customLightDefaultConfig_61.xml",
         {{"26", "W", 2, 2}, {"4", "A", 3, 2}, {"22", "S", 3, 3}, {"7", "D", 3, 4}}},
        {104, "customLightDefaultConfig.xml", wasdAndArrows({4, 16}, {5, 15}, {5, 16}, {5, 17})},
        {0, "customLightDefaultConfig.xml", wasdAndArrows({4, 16}, {5, 15}, {5, 16}, {5, 17})},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.keyCount);
        EXPECT_EQ(DProfileDefaults::defaultCustomLightFile(c.keyCount).toStdString(), c.file);
        const QByteArray file = dir.filePath(QString("keys%1.xml").arg(c.keyCount)).toLocal8Bit();
        ASSERT_EQ(CDravikXML_CreateXMLFile(file.constData()), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(file.constData(), "1", "Profile1", 0), 0);
        ASSERT_TRUE(DProfileDefaults(file, c.keyCount, false).setDefaultCustomLightNodes(1));
        EXPECT_EQ(customKeys(file, "1", "1"), c.second);
        const auto alphabets = customKeys(file, "1", "0");
        ASSERT_EQ(alphabets.size(), 34u);
        EXPECT_EQ(alphabets.front(), (KeyAt{"20", "Q", 2, 1}));
        EXPECT_EQ(alphabets[12], (KeyAt{"49", "\\|", 2, 14}));
        EXPECT_EQ(alphabets.back(), (KeyAt{"56", "/?", 4, 11}));
        for (const char* unused : {"2", "3", "4"})
            EXPECT_TRUE(customKeys(file, "1", unused).empty()) << unused;
    }
}

TEST_F(NewProfile, ThirtyFourKeysGetTheKeypadAndArrowsUnderTheProgramsNames) {
    ASSERT_TRUE(DProfileDefaults(path, 34, false).setDefaultCustomLightNodes(4));
    const std::vector<KeyAt> keypad = {{"95", "Num 7", 2, 3}, {"96", "Num 8", 2, 4},   {"97", "Num 9", 2, 5},
                                       {"92", "Num 4", 3, 3}, {"93", "Num 5", 3, 4},   {"94", "Num 6", 3, 5},
                                       {"89", "Num 1", 4, 3}, {"90", "Num 2", 4, 4},   {"91", "Num 3", 4, 5},
                                       {"98", "Num 0", 5, 3}, {"99", "Num .Del", 5, 5}};
    EXPECT_EQ(customKeys(path, "4", "0"), keypad);
    EXPECT_EQ(customKeys(path, "4", "1"),
              (std::vector<KeyAt>{
                  {"82", "Up", 4, 1}, {"80", "Left", 5, 0}, {"81", "Down", 5, 1}, {"79", "Right", 5, 2}}));
    std::list<customLightNode> nodes;
    CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), "4", &nodes);
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_STREQ(nodes.front().name, "Alphabets"); // the resource file says "Numpad"
    EXPECT_STREQ(std::next(nodes.begin())->name, "WASD+Arrows");
}

TEST_F(NewProfile, ColoursAndTransparencyOfTheTwoLightsInUse) {
    ASSERT_TRUE(DProfileDefaults(path, 84, false).setDefaultCustomLightNodes(4));
    for (const auto& [ci, r, g, b] :
         {std::tuple<const char*, int, int, int>{"0", 0, 0, 255}, {"1", 255, 0, 0}}) {
        std::list<customLightDataInfo> items;
        CDravikXML_ProFileCustomLightInfoSelectAll(path.constData(), "4", ci, &items);
        ASSERT_FALSE(items.empty());
        for (const auto& i : items) {
            EXPECT_EQ(std::tie(i.R, i.G, i.B, i.transparentNum), std::make_tuple(r, g, b, 128))
                << ci << i.keyName;
        }
    }
}

TEST_F(NewProfile, LightItemsAndSynchronisation) {
    ASSERT_TRUE(DProfileDefaults(path, 84, true).setDefaultLightItems(4));
    for (int hidType = 0; hidType <= 2; ++hidType) {
        SCOPED_TRACE(hidType);
        colorInfoData d{};
        ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(path.constData(), "4", hidType, 2, &d));
        EXPECT_EQ(std::tie(d.hidType, d.ledType, d.brightness, d.speed, d.topR, d.topG, d.topB, d.bottomR,
                           d.bottomG, d.bottomB, d.direction, d.fullColor, d.extra, d.reserved),
                  std::make_tuple(hidType, 2, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0));
        // Nothing else is stored for the target: its mode in use is the Wave item.
        EXPECT_EQ(CDravikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), "4", hidType), 2);
    }
    EXPECT_FALSE(CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), "4", 0, 1));
}

// The first showing of a keyboard creates its default profile: a few writes of the whole file, not
// one per key of the default custom lights.
TEST_F(NewProfile, IsWrittenInAHandfulOfWrites) {
    WritesTo writes(QString::fromLocal8Bit(path));
    ASSERT_TRUE(writes.watching());
    ASSERT_TRUE(DProfileDefaults(path, 84, true).writeAll(4));
    EXPECT_LE(writes.count(), 11) << "three light items, the sync switch, five custom lights, two key sets";
    EXPECT_EQ(customKeys(path, "4", "1").size(), 8u);
}

TEST_F(NewProfile, WritesIntoAProfileThatDoesNotExistReportFailure) {
    EXPECT_FALSE(DProfileDefaults(path, 84, false).writeAll(7));
    EXPECT_FALSE(CDravikXML_IsExistenceSelectProfileNode(path.constData(), "7"));
}

TEST_F(NewProfile, SavingACustomLightKeepsOnlyThePaintedKeysOfTheGrid) {
    ASSERT_TRUE(DProfileDefaults(path, 84, false).setDefaultCustomLightNodes(4));
    keyboardButCustom* grid[6][22] = {};
    std::vector<std::unique_ptr<keyboardButCustom>> keys;
    auto place = [&](int row, int column, int code, const char* label, QColor colour) {
        keys.push_back(std::make_unique<keyboardButCustom>());
        keys.back()->setKeyInfo(code, QString::fromLatin1(label));
        keys.back()->setMatrixPosition(row, column);
        keys.back()->setCustomLightColor(colour);
        grid[row][column] = keys.back().get();
    };
    const QColor black(0, 0, 0);
    place(0, 0, 41, "Esc", black);
    place(2, 1, 20, "Q", QColor(10, 20, 30, 77)); // alpha is not stored: transparency is always 128
    place(3, 2, 4, "A", black);
    place(4, 9, 54, ",<", QColor(0, 0, 1));
    place(5, 21, 79, "Right", QColor(255, 0, 0));

    // "Alphabets" held 34 keys: the save replaces them with the three lit keys, in grid order, in
    // one write of the file.
    WritesTo writes(QString::fromLocal8Bit(path));
    ASSERT_TRUE(DProfileDefaults(path, 84, false).saveCustomLight(4, 0, grid));
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(customKeys(path, "4", "0"),
              (std::vector<KeyAt>{{"20", "Q", 2, 1}, {"54", ",<", 4, 9}, {"79", "Right", 5, 21}}));
    std::list<customLightDataInfo> items;
    CDravikXML_ProFileCustomLightInfoSelectAll(path.constData(), "4", "0", &items);
    std::vector<std::tuple<int, int, int, int>> colours;
    for (const auto& i : items)
        colours.emplace_back(i.R, i.G, i.B, i.transparentNum);
    EXPECT_EQ(colours, (std::vector<std::tuple<int, int, int, int>>{
                           {10, 20, 30, 128}, {0, 0, 1, 128}, {255, 0, 0, 128}}));
    EXPECT_EQ(customKeys(path, "4", "1").size(), 8u) << "the other custom lights stay as they were";

    // A light painted all black keeps no key at all.
    for (auto& key : keys)
        key->setCustomLightColor(black);
    ASSERT_TRUE(DProfileDefaults(path, 84, false).saveCustomLight(4, 1, grid));
    EXPECT_TRUE(customKeys(path, "4", "1").empty());

    // A light that cannot be cleared (no such profile) is not written.
    keys.front()->setCustomLightColor(QColor(1, 2, 3));
    EXPECT_FALSE(DProfileDefaults(path, 84, false).saveCustomLight(7, 0, grid));
    EXPECT_FALSE(CDravikXML_IsExistenceSelectProfileNode(path.constData(), "7"));
}

} // namespace
