// The reports of one download attempt, built from layer files the store wrote into a temporary
// folder: one item of every type on both layers, macro copies bound to keys, and the refusals.
#include "OnboardDownloadPlan.h"
#include "OnboardFixture.h"

#include <gtest/gtest.h>

using namespace onboardtest;

namespace {

struct Expected {
    KeyItem item;
    std::array<int, 4> entry; // K: the key's own code; for a macro byte 2 is the slot
};

// The fixture macro, and its block written out from the event table: skipped events leave no gap,
// delays beyond 16 bits are clamped.
std::list<keyOrMouseEventInfo> fixtureMacroEvents() {
    return {event("key", "4", "down", "0"),       event("key", "4", "up", "100"),
            event("mouse", "513", "down", "256"), event("mouse", "514", "up", "1000"),
            event("mouse", "516", "down", "0"),   event("mouse", "517", "up", "0"),
            event("key", "-1", "down", "5"),      event("mouse", "519", "down", "65535"),
            event("mouse", "520", "up", "70000"), event("mouse", "522", "down", "0"),
            event("pen", "4", "down", "0"),       event("key", "41", "down", "3")};
}

QByteArray fixtureMacroBlock() {
    return bytes({4, 0x10, 0, 0,    4, 0, 0, 100,  1,    0x11, 1, 0,    1,    0x01, 3,  0xE8, 2, 0x11,
                  0, 0,    2, 0x01, 0, 0, 4, 0x11, 0xFF, 0xFF, 4, 0x01, 0xFF, 0xFF, 41, 0x10, 0, 3});
}

// One item of every type and table edge; keys are positions' codes of layout() (4 + position).
std::vector<Expected> everyType(int slot) {
    return {
        {{4, "0", "1", "0", "30"}, {0, 30, 0, 0}},
        {{5, "0", "1", "0", "-20"}, {20, 0, 0, 0}},
        {{6, "0", "1", "0", "-10"}, {1, 0, 0, 0}},
        {{7, "1", "5", "2", "3"}, {16, K, slot, 0}},
        {{8, "2", "1", "0", "5,4"}, {19, 0xE0, 0xE2, 4}},
        {{9, "2", "1", "0", "2,30"}, {19, 0xE1, 30, 0}},
        {{10, "3", "1", "0", "9"}, {7, 0x32, 0, 0}},
        {{11, "4", "1", "0", "4"}, {18, 1, 0xFF, 0}},
        {{127, "5", "1", "0", "0"}, {0, 0, 0, 0}},
        {{12, "6", "1", "0", "typed text"}, {22, 0, 0, K}},
        {{13, "7", "1", "0", "2"}, {22, 0, 0, K}},
        {{14, "8", "1", "0", "/usr/bin/true"}, {22, 0, 0, K}},
        {{15, "9", "1", "0", "7"}, {19, 0xE0, 0x19, 0}},
        {{16, "19", "1", "0", "0"}, {17, 0, 0, 0}},
        {{17, "19", "1", "2", "1"}, {17, 2, 1, 0}},
        {{18, "19", "1", "3", "300"}, {17, 3, 1, 44}},
        {{19, "19", "1", "8", "2"}, {17, 8, 2, 0}},
        {{20, "19", "1", "11", "1,0"}, {17, 11, 1, 0}},
        {{21, "19", "1", "12", "1"}, {0, K, 0, 0}},
        {{22, "20", "1", "0", "3"}, {2, 3, 0, 0}},
        {{23, "21", "1", "0", "1"}, {3, 1, 0, 0}},
        {{24, "22", "1", "0", "0"}, {4, 0, 0, 0}},
        {{25, "23", "1", "0", "2"}, {5, 2, 0, 0}},
        {{26, "24", "1", "0", "1"}, {6, 1, 0, 0}},
        {{27, "25", "1", "0", "1"}, {8, 1, 0, 0}},
        {{28, "26", "1", "0", "1"}, {17, 4, 1, 0}},
        {{29, "26", "1", "1", "0"}, {17, 5, 0, 0}},
        {{30, "26", "1", "2", "0"}, {0, K, 0, 0}},
        {{31, "27", "1", "0", "0"}, {9, 0, 0, 0}},
        {{32, "30", "1", "0", "2"}, {10, 2, 0, 0}},
        {{33, "31", "1", "0", "0"}, {11, 0, 0, 0}},
        {{34, "32", "1", "0", "1"}, {12, 1, 0, 0}},
        {{35, "33", "1", "0", "2"}, {13, 2, 0, 0}},
        {{36, "34", "1", "0", "0"}, {17, 4, 0, 0}},
        {{37, "34", "1", "1", "0"}, {17, 6, 0, 0}},
        {{38, "10", "1", "0", "1"}, {0, K, 0, 0}},
        {{39, "28", "1", "0", "1"}, {0, K, 0, 0}},
        {{0, "0", "1", "0", "30"}, {0, 0, 0, 0}}, // an item for the blank position's code
    };
}

// Positions with special codes in the fixture layout: a blank, Fn, and the four media keys
// (127 carries a disable item above, the others have none).
const std::vector<std::pair<int, int>> kSpecialPositions = {{40, 0},   {41, -10}, {42, 215}, {43, 127},
                                                            {44, 128}, {45, 129}, {131, 0}};

QByteArray expectedEntries(const QVector<int>& keys, const std::vector<Expected>& items) {
    QByteArray entries;
    for (int key : keys) {
        std::array<int, 4> e = {0, key, 0, 0};
        if (key == 0)
            e = {0, 0, 0, 0};
        else if (key == -10)
            e = {1, 0, 0, 0};
        else if (key == 215)
            e = {7, 0x32, 0, 0};
        else if (key == 127)
            e = {7, 0x12, 0, 0};
        else if (key == 128)
            e = {7, 0x10, 0, 0};
        else if (key == 129)
            e = {7, 0x11, 0, 0};
        for (const Expected& x : items) {
            if (x.item.key == key && key != 0)
                e = x.entry;
        }
        for (int b : e)
            entries.append(char(b == K ? key : b));
    }
    return entries;
}

// The macro of the key at position p goes out ahead of the 0x17 report that carries position p.
QList<QByteArray> interleave(QList<QByteArray> keyReports, int macroPosition,
                             const QList<QByteArray>& macro) {
    const int before = macroPosition / 14;
    QList<QByteArray> out = keyReports.mid(0, before);
    out.append(macro);
    out.append(keyReports.mid(before));
    return out;
}

class OnboardPlanTest : public ::testing::Test {
protected:
    ProfileFolder folder;
};

TEST_F(OnboardPlanTest, EveryItemTypeOnBothLayersGivesTheTableEntriesAndMacros) {
    const QVector<int> keys = layout(kSpecialPositions);
    const std::vector<Expected> defaultItems = everyType(0);
    std::vector<Expected> fnItems = everyType(1);
    // The FN layer differs: its macro sits on another key, it remaps Fn, and 128 has a disable item.
    fnItems[3].item.key = 60;
    fnItems.push_back({{-10, "0", "1", "0", "30"}, {0, 30, 0, 0}});
    fnItems.push_back({{128, "5", "1", "0", "0"}, {0, 0, 0, 0}});
    std::vector<KeyItem> d, f;
    for (const auto& x : defaultItems)
        d.push_back(x.item);
    for (const auto& x : fnItems)
        f.push_back(x.item);
    folder.writeLayer(0, d, {{"3", fixtureMacroEvents()}, {"4", keyEvents(2)}});
    folder.writeLayer(1, f, {{"3", fixtureMacroEvents()}});

    OnboardDownloadPlan plan;
    ASSERT_EQ(plan.build(folder.path(), keys), OnboardDownloadPlan::Result::Ready);

    // Macro: p2 2 "play multiple times" -> byte 7 1; p1 5 -> count 5; nine events -> length 36.
    const auto macroSlot0 = macroReports(0, 1, 36, 5, fixtureMacroBlock());
    const auto macroSlot1 = macroReports(1, 1, 36, 5, fixtureMacroBlock());
    QList<QByteArray> expected =
        interleave(keyReports(0, expectedEntries(keys, defaultItems)), 7 - 4, macroSlot0);
    expected.append(interleave(keyReports(2, expectedEntries(keys, fnItems)), 60 - 4, macroSlot1));
    for (int slot = 2; slot < 10; ++slot)
        expected.append(macroReports(slot, 0, 0, 0, QByteArray()));

    ASSERT_EQ(plan.reports().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(plan.reports()[i].toHex(' '), expected[i].toHex(' ')) << "report " << i;
    EXPECT_EQ(plan.keyReportCount(), 20);
    EXPECT_EQ(plan.macroReportCount(), 50);
    EXPECT_EQ(plan.macroKeyCount(), 2);
}

TEST_F(OnboardPlanTest, EmptyProfilesSendDefaultsAndClearAllTenSlots) {
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    const QVector<int> keys = layout(kSpecialPositions);
    OnboardDownloadPlan plan;
    ASSERT_EQ(plan.build(folder.path(), keys), OnboardDownloadPlan::Result::Ready);
    QList<QByteArray> expected = keyReports(0, expectedEntries(keys, {}));
    expected.append(keyReports(2, expectedEntries(keys, {})));
    for (int slot = 0; slot < 10; ++slot)
        expected.append(macroReports(slot, 0, 0, 0, QByteArray()));
    ASSERT_EQ(plan.reports().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(plan.reports()[i].toHex(' '), expected[i].toHex(' ')) << "report " << i;
}

TEST_F(OnboardPlanTest, TenMacroKeysClearNothingAndElevenAreRefused) {
    std::vector<KeyItem> six, five, four;
    for (int i = 0; i < 6; ++i)
        six.push_back({10 + i, "1", "1", "1", "2"});
    for (int i = 0; i < 5; ++i)
        five.push_back({30 + i, "1", "1", "1", "2"});
    for (int i = 0; i < 4; ++i)
        four.push_back({30 + i, "1", "1", "1", "2"});
    const std::vector<MacroCopy> macro = {{"2", keyEvents(4)}};

    folder.writeLayer(0, six, macro);
    folder.writeLayer(1, four, macro);
    OnboardDownloadPlan plan;
    ASSERT_EQ(plan.build(folder.path(), layout()), OnboardDownloadPlan::Result::Ready);
    EXPECT_EQ(plan.macroKeyCount(), 10);
    EXPECT_EQ(plan.macroReportCount(), 50) << "ten macros, no slot left to clear";
    int lastSlot = -1;
    for (const QByteArray& report : plan.reports())
        lastSlot = report[1] == 0x18 ? int(report[2]) : lastSlot;
    EXPECT_EQ(lastSlot, 9);

    folder.writeLayer(1, five, macro);
    ASSERT_EQ(plan.build(folder.path(), layout()), OnboardDownloadPlan::Result::TooManyMacroKeys);
    EXPECT_EQ(plan.macroKeyCount(), 11);
    EXPECT_TRUE(plan.reports().isEmpty()) << "nothing of a refused download may be sent";
}

TEST_F(OnboardPlanTest, ALayerWithoutCurrentProfileFailsTheAttempt) {
    folder.writeLayer(0, {});
    OnboardDownloadPlan plan;
    EXPECT_EQ(plan.build(folder.path(), layout()), OnboardDownloadPlan::Result::NoCurrentProfile)
        << "FN file missing";
    const QByteArray fn = QFile::encodeName(folder.layerPath(1));
    ASSERT_EQ(CDravikXML_CreateXMLFile(fn.constData()), 0);
    EXPECT_EQ(plan.build(folder.path(), layout()), OnboardDownloadPlan::Result::NoCurrentProfile)
        << "no profile";
    EXPECT_TRUE(plan.reports().isEmpty());
}

TEST_F(OnboardPlanTest, ShortLayoutsSendNoEmptyReport) {
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    for (int count : {0, 14, 28, 20}) {
        OnboardDownloadPlan plan;
        ASSERT_EQ(plan.build(folder.path(), layout().mid(0, count)), OnboardDownloadPlan::Result::Ready);
        EXPECT_EQ(plan.keyReportCount(), 2 * ((count + 13) / 14)) << count;
        EXPECT_EQ(plan.macroReportCount(), 50);
    }
}

} // namespace
