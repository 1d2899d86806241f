// Start-up enumeration: which devices get tiles and links, the list order, the keyboard shown
// and the receiver states seeded; from a table of devices and from software keyboards.
#include "DeviceListController.h"
#include "DeviceRecord.h"
#include "SdkDeviceEnumerationSource.h"
#include "SimRig.h"
#include "devlist_RecordingHost.h"
#include "devlist_TableSource.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct EnumerationCase {
    const char* name;
    QList<TableDevice> devices; // in the SDK's list order
    QStringList order;          // tiles, display order
    QString shown;              // empty: the no-device page with "RGB" and "HID"
    QSet<QString> links;
    QMap<QString, int> dongle;
};

class DevlistEnumeration : public ::testing::TestWithParam<EnumerationCase> {};

TEST_P(DevlistEnumeration, ListsLinksAndShows) {
    const EnumerationCase& c = GetParam();
    TableSource source;
    for (const TableDevice& d : c.devices)
        source.plug(d);
    RecordingHost host;
    DeviceListController list(source, host);
    list.onLoadDeviceList();

    EXPECT_EQ(list.keys(), c.order);
    EXPECT_EQ(list.currentKey(), c.shown);
    EXPECT_EQ(host.links, c.links);
    EXPECT_EQ(list.dongleStatusMap(), c.dongle);
    if (c.shown.isEmpty()) {
        EXPECT_EQ(host.page, "tip");
        EXPECT_EQ(host.names, "RGB|HID");
        EXPECT_TRUE(host.calls("showDevice").isEmpty());
    } else {
        EXPECT_EQ(host.page, "device");
        EXPECT_EQ(host.calls("showDevice"), QStringList{c.shown});
        EXPECT_EQ(host.currentLink, c.shown);
        DeviceListEntry shown;
        ASSERT_TRUE(list.findEntry(c.shown, &shown));
        EXPECT_EQ(list.currentItemId(), shown.itemId);
    }
    // Attached devices are online and keyed by path; offline entries by model code.
    for (const DeviceListEntry& e : list.entries()) {
        if (e.attached) {
            EXPECT_EQ(e.record.onlineStatus, 1);
            EXPECT_TRUE(c.links.contains(DeviceRecord::hidPath(e.record)));
        } else {
            EXPECT_EQ(e.record.onlineStatus, 0);
            EXPECT_STREQ(e.record.hidPath, "");
        }
    }
    EXPECT_FALSE(list.hotPlugBusy());
    EXPECT_FALSE(list.deviceSwitching());
}

const QString kWired = "T41RGB";
const QString kRecv = "Q28MVBTRGB";
const QString kOther = "VD49RGB";

INSTANTIATE_TEST_SUITE_P(
    Table, DevlistEnumeration,
    ::testing::Values(
        EnumerationCase{"TwoWiredOfOneModel",
                        {{"w2", kWired}, {"w1", kWired}},
                        {"w2", "w1", kRecv, kOther},
                        "w2",
                        {"w1", "w2"},
                        {}},
        EnumerationCase{"TwoReceiversOfOneModel",
                        {{"rB", kRecv, 1}, {"rA", kRecv, 1}},
                        {"rB", "rA", kWired, kOther},
                        "",
                        {"rA", "rB"},
                        {{"rB", 1}}},
        EnumerationCase{
            "UnsupportedDevice", {{"x", "ZZ99RGB"}, {"w", kWired}}, {"w", kRecv, kOther}, "w", {"w"}, {}},
        EnumerationCase{"UnreadableDevice",
                        {{"w", kWired, 0, false}, {"v", kOther}},
                        {"v", kRecv, kWired},
                        "v",
                        {"v"},
                        {}},
        EnumerationCase{"ReceiversOnly", {{"r", kRecv, 1}}, {"r", kWired, kOther}, "", {"r"}, {{"r", 1}}},
        EnumerationCase{"GroupOrderRegardlessOfPathOrder",
                        {{"a-recv", kRecv, 1}, {"z-wired", kWired}, {"m-wired", kOther}},
                        {"z-wired", "m-wired", "a-recv"},
                        "z-wired",
                        {"a-recv", "z-wired", "m-wired"},
                        {{"a-recv", 1}}},
        EnumerationCase{"NothingAttached", {}, {kRecv, kWired, kOther}, "", {}, {}}),
    [](const ::testing::TestParamInfo<EnumerationCase>& info) { return std::string(info.param.name); });

// The shown keyboard's names reach the window as the model table writes them (UTF-8), in any
// script: read a byte at a time as Latin-1 they came out as mojibake.
TEST(DevlistEnumerationNames, ModelNamesOfAnyScriptAreAnnouncedAsWritten) {
    const struct {
        const char* what;
        QString product;
        QString like;
    } cases[] = {
        {"accented Latin", QStringLiteral("Clavier Français"), QStringLiteral("Édition spéciale")},
        {"Cyrillic", QStringLiteral("Клавиатура"), QStringLiteral("Игровая T41")},
        {"Chinese", QStringLiteral("游戏键盘"), QStringLiteral("机械 T41")},
        {"Arabic", QStringLiteral("لوحة مفاتيح"), QStringLiteral("T41 للألعاب")},
        {"emoji", QStringLiteral("Corvyn 🎮"), QStringLiteral("T41 ⌨")},
    };
    for (const auto& c : cases) {
        TableSource source;
        source.names.insert("T41RGB", {c.product, c.like});
        source.plug({"a-wired", "T41RGB"});
        RecordingHost host;
        DeviceListController list(source, host);
        list.onLoadDeviceList();
        EXPECT_EQ(host.names, c.product + "|" + c.like) << c.what;
    }
}

// The same against software keyboards the SDK enumerates for real: two wired keyboards and two
// receivers of one model each, named so that path order puts the receivers first.
TEST(DevlistEnumerationSim, SoftwareKeyboardsListedGroupedAndShown) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    ASSERT_TRUE(rig.add("r2", "Q28MVBTRGB", true));

    SdkDeviceEnumerationSource source;
    RecordingHost host;
    DeviceListController list(source, host);
    list.onLoadDeviceList();

    const QStringList expected{"sim:w1", "sim:w2", "sim:r1", "sim:r2",
                               // every supported model not attached, in byte order
                               "HW5370RGB", "PL215BTRGB", "T584BRGB", "T637RGB", "VD49RGB"};
    EXPECT_EQ(list.keys(), expected);
    EXPECT_EQ(list.currentKey(), "sim:w1");
    EXPECT_EQ(host.calls("showDevice"), QStringList{"sim:w1"});
    EXPECT_EQ(host.names, "Corvyn T41|T41 RGB");
    EXPECT_EQ(host.links, (QSet<QString>{"sim:w1", "sim:w2", "sim:r1", "sim:r2"}));
    EXPECT_EQ(list.dongleStatusMap(), (QMap<QString, int>{{"sim:r1", 1}}));

    DeviceListEntry r1;
    ASSERT_TRUE(list.findEntry("sim:r1", &r1));
    EXPECT_NE(r1.record.hidUsbOrDongle, 0);
    EXPECT_STREQ(r1.record.hidName, "Q28MVBTRGB");
    EXPECT_EQ(r1.record.layoutKeyCount, 82);
    EXPECT_STRNE(r1.record.firmwareVersion, "");
    DeviceListEntry w1;
    ASSERT_TRUE(list.findEntry("sim:w1", &w1));
    EXPECT_EQ(w1.record.hidUsbOrDongle, 0);
    EXPECT_STREQ(w1.record.productName, "Corvyn T41");
    EXPECT_EQ(w1.record.layoutKeyCount, 104);
}

} // namespace
