// The reports of one download attempt, built from layer files the store wrote into a temporary
// folder: one item of every type on both layers, macro copies bound to keys, and the refusals.
#include "KeyLayoutFile.h"
#include "OnboardDownloadPlan.h"
#include "OnboardFixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace onboardtest;

namespace {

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
    EXPECT_EQ(plan.firstClearingReport(), 20 + 2 * 5) << "both layers with their macros come first";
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
    EXPECT_EQ(plan.firstClearingReport(), plan.reports().size()) << "no slot to clear";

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

TEST_F(OnboardPlanTest, ShippedMediaKeysGoOutAsMediaEntries) {
    // The media keys over the keypad (row 0, columns 18 to 21) of the two 108-key boards, downloaded
    // from the shipped layouts without items: Calculator, Mute, Volume Down, Volume Up.
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    const std::array<int, 4> expected[] = {
        {7, 0x32, 0, 0}, {7, 0x12, 0, 0}, {7, 0x11, 0, 0}, {7, 0x10, 0, 0}};
    for (const char* model : {"PL215BTRGB", "T584BRGB"}) {
        SCOPED_TRACE(model);
        KeyLayoutFile layout;
        ASSERT_TRUE(layout.load(QStringLiteral(CORVYN_LAYOUT_DIR "/") +
                                KeyLayoutFile::fileName(QString::fromLatin1(model))));
        QVector<int> keys;
        for (const KeyLayoutFile::KeyCell& cell : layout.keyCells())
            keys.append(cell.position.code);
        ASSERT_EQ(keys.size(), KeyLayoutFile::kCells);
        OnboardDownloadPlan plan;
        ASSERT_EQ(plan.build(folder.path(), keys), OnboardDownloadPlan::Result::Ready);
        // Both layers: the Default layer's key reports come first, then the FN layer's.
        const int reportsPerLayer = plan.keyReportCount() / 2;
        for (int layer = 0; layer < 2; ++layer) {
            for (int column = 18; column <= 21; ++column) {
                const int position = column; // row 0
                const QByteArray& report = plan.reports().at(layer * reportsPerLayer + position / 14);
                const int at = 6 + (position % 14) * 4;
                const std::array<int, 4> entry = {quint8(report[at]), quint8(report[at + 1]),
                                                  quint8(report[at + 2]), quint8(report[at + 3])};
                EXPECT_EQ(entry, expected[column - 18]) << "layer " << layer << " column " << column;
            }
        }
    }
}

} // namespace
