// Hot-plug update of the device list: arrivals, removals, the fallback keyboard, tiles that
// change key, and changes that arrive while an update is running.
#include "DeviceRecord.h"
#include "SdkDeviceEnumerationSource.h"
#include "SimRig.h"
#include "devlist_Bench.h"

#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

const QString kWired = "T41RGB";
const QString kRecv = "Q28MVBTRGB";
const QString kOther = "VD49RGB";

TEST(DevlistHotPlug, OnlyWiredKeyboardAppearsAndIsShown) {
    DevlistBench b;
    b.start({});
    ASSERT_EQ(b.host.page, "tip");
    b.plug({"w", kWired});
    EXPECT_EQ(b.list.keys(), (QStringList{"w", kRecv, kOther}));
    EXPECT_EQ(b.list.currentKey(), "w");
    EXPECT_EQ(b.host.calls("showDevice"), QStringList{"w"});
    EXPECT_EQ(b.host.currentLink, "w");
    EXPECT_EQ(b.host.page, "device");
    EXPECT_EQ(b.host.names, "Product T41RGB|Like T41RGB");
    EXPECT_FALSE(b.list.hotPlugBusy());
}

TEST(DevlistHotPlug, ReceiverArrivingWhileNothingShownIsListedNotShown) {
    DevlistBench b;
    b.start({});
    b.plug({"r", kRecv, 1});
    EXPECT_EQ(b.list.keys(), (QStringList{"r", kWired, kOther}));
    EXPECT_TRUE(b.list.currentKey().isEmpty());
    EXPECT_TRUE(b.host.calls("showDevice").isEmpty());
    EXPECT_EQ(b.host.calls("createLink"), QStringList{"r"});
    EXPECT_EQ(b.host.page, "tip");
    EXPECT_EQ(b.host.names, "RGB|HID");
}

TEST(DevlistHotPlug, SecondWiredKeyboardLeavesTheShownOneAloneAndKeepsItsTile) {
    DevlistBench b;
    b.start({{"a", kWired}});
    b.plug({"b", kWired}); // same model as the shown keyboard
    EXPECT_EQ(b.list.currentKey(), "a");
    EXPECT_EQ(b.host.calls("showDevice"), QStringList{"a"});
    EXPECT_EQ(b.host.links, (QSet<QString>{"a", "b"}));
    // An online keyboard of the shown model stays listed, right after the shown one.
    EXPECT_EQ(b.list.keys(), (QStringList{"a", "b", kRecv, kOther}));
    EXPECT_TRUE(b.list.hidInfoMap().contains("b"));
}

TEST(DevlistHotPlug, ReplugReusesTheOfflineTile) {
    DevlistBench b;
    b.start({});
    const int tile = b.entry(kWired).itemId;
    ASSERT_NE(tile, 0);

    b.plug({"w", kWired});
    EXPECT_EQ(b.entry("w").itemId, tile);
    EXPECT_FALSE(b.list.findEntry(kWired, nullptr));
    EXPECT_EQ(b.list.keys().size(), 3);

    b.unplug("w");
    const DeviceListEntry gone = b.entry(kWired);
    EXPECT_EQ(gone.itemId, tile);
    EXPECT_EQ(gone.record.onlineStatus, 0);
    EXPECT_STREQ(gone.record.hidPath, "T41RGB"); // the path becomes the model code
    EXPECT_STREQ(gone.record.firmwareVersion, "V-w");
    EXPECT_EQ(b.list.keys(), (QStringList{kRecv, kWired, kOther}));

    b.plug({"w", kWired});
    EXPECT_EQ(b.entry("w").itemId, tile);
    EXPECT_EQ(b.list.keys(), (QStringList{"w", kRecv, kOther}));
    EXPECT_EQ(b.host.calls("createLink"), (QStringList{"w", "w"}));
}

struct FallbackCase {
    const char* name;
    int receiverState; // -1: the receiver's link never reported
    bool otherWired;
    QString picked; // empty: the no-device page
};

class DevlistFallback : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(DevlistFallback, UnpluggingTheShownKeyboardPicksTheNext) {
    const FallbackCase& c = GetParam();
    DevlistBench b;
    // "r-a" sorts before both wired keyboards; "w-b" is shown.
    QList<TableDevice> devices{{"r-b", kRecv, 1}, {"r-a", kRecv, 1}, {"w-b", kWired}};
    if (c.otherWired)
        devices.append({"w-c", kOther});
    b.start(devices);
    ASSERT_EQ(b.list.currentKey(), "w-b");
    if (c.receiverState >= 0)
        b.list.onDongleStatus(c.receiverState, "r-a", kRecv);
    ASSERT_EQ(b.list.currentKey(), "w-b");
    b.host.log.clear();

    b.unplug("w-b");
    EXPECT_EQ(b.host.closedLinks, QStringList{"w-b shown"});
    EXPECT_TRUE(b.host.log.contains("release Unplugged"));
    EXPECT_EQ(b.list.currentKey(), c.picked);
    if (c.picked.isEmpty()) {
        EXPECT_TRUE(b.host.calls("showDevice").isEmpty());
        EXPECT_EQ(b.host.page, "tip");
        EXPECT_EQ(b.host.names, "RGB|HID");
    } else {
        EXPECT_EQ(b.host.calls("showDevice"), QStringList{c.picked});
        EXPECT_EQ(b.list.keys().first(), c.picked);
    }
    // The unplugged keyboard's tile is the model's offline entry, after every attached device.
    EXPECT_FALSE(b.entry(kWired).attached);
    EXPECT_EQ(b.list.keys().indexOf(kWired), b.list.hidInfoMap().size());
}

INSTANTIATE_TEST_SUITE_P(Table, DevlistFallback,
                         ::testing::Values(FallbackCase{"ReceiverWithKeyboardWins", 0, true, "r-a"},
                                           FallbackCase{"ReceiverWithoutKeyboardSkipped", 1, true, "w-c"},
                                           FallbackCase{"ReceiverNeverReportedSkipped", -1, true, "w-c"},
                                           FallbackCase{"NothingLeft", 1, false, ""}),
                         [](const ::testing::TestParamInfo<FallbackCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DevlistHotPlug, UnpluggingAnotherKeyboardClosesOnlyItsWorker) {
    DevlistBench b;
    b.start({{"a", kWired}, {"b", kOther}});
    b.host.log.clear();
    b.unplug("b");
    EXPECT_EQ(b.host.closedLinks, QStringList{"b other"});
    EXPECT_EQ(b.host.log.filter("release").size(), 0);
    EXPECT_EQ(b.list.currentKey(), "a");
    EXPECT_EQ(b.host.currentLink, "a");
    EXPECT_TRUE(b.host.calls("showDevice").isEmpty());
    EXPECT_EQ(b.list.keys(), (QStringList{"a", kRecv, kOther}));
    EXPECT_EQ(b.entry(kOther).record.onlineStatus, 0);
}

TEST(DevlistHotPlug, EveryAddedAndRemovedPathOfOneNotificationIsHandled) {
    DevlistBench b;
    b.start({{"a", kWired}, {"b", kWired}, {"c", kOther}});
    b.source.unplug("b");
    b.source.unplug("c");
    b.list.updateHidDeviceList(12, "hidPath");
    EXPECT_EQ(b.host.closedLinks, (QStringList{"b other", "c other"}));

    b.source.plug({"d", kOther});
    b.source.plug({"e", kRecv, 1});
    b.list.updateHidDeviceList(11, "hidPath");
    EXPECT_EQ(b.host.links, (QSet<QString>{"a", "d", "e"}));
    // b's model stays attached through a: no offline tile for it.
    EXPECT_EQ(b.list.keys(), (QStringList{"a", "d", "e"}));
    EXPECT_EQ(b.list.currentKey(), "a");
}

TEST(DevlistHotPlug, ChangesDuringAnUpdateAreHandledWhenItEnds) {
    DevlistBench b;
    b.start({{"a", kWired}});
    bool nestedReturnedAtOnce = false;
    b.host.duringCreateLink = [&](const hidStructInfoAll&) {
        EXPECT_TRUE(b.list.hotPlugBusy());
        b.source.unplug("a");
        b.list.updateHidDeviceList(12, "hidPath");
        b.source.plug({"c", kRecv, 1});
        b.list.updateHidDeviceList(11, "hidPath");
        nestedReturnedAtOnce = b.host.closedLinks.isEmpty() && !b.host.links.contains("c");
    };
    b.plug({"b", kOther});
    EXPECT_TRUE(nestedReturnedAtOnce);
    EXPECT_FALSE(b.list.hotPlugBusy());
    EXPECT_EQ(b.host.closedLinks, QStringList{"a shown"});
    EXPECT_EQ(b.host.links, (QSet<QString>{"b", "c"}));
    EXPECT_EQ(b.list.currentKey(), "b"); // the fallback after the shown keyboard went
    EXPECT_EQ(b.list.keys(), (QStringList{"b", "c", kWired}));
}

TEST(DevlistHotPlug, ChangeDuringStartUpIsHandledAfterIt) {
    DevlistBench b;
    b.source.plug({"a", kWired});
    b.host.duringCreateLink = [&](const hidStructInfoAll&) {
        b.source.plug({"b", kOther});
        b.list.updateHidDeviceList(11, "hidPath");
    };
    b.list.onLoadDeviceList();
    EXPECT_EQ(b.host.calls("createLink"), (QStringList{"a", "b"}));
    EXPECT_EQ(b.list.keys(), (QStringList{"a", "b", kRecv}));
    EXPECT_FALSE(b.list.hotPlugBusy());
}

TEST(DevlistHotPlug, SecondUnpluggedKeyboardOfAModelReplacesTheOfflineTile) {
    DevlistBench b;
    b.start({{"a", kWired}, {"b", kWired}});
    const int tileB = b.entry("b").itemId;
    b.unplug("a");
    b.unplug("b");
    // One offline tile for the model, the later one; the earlier tile is gone, not leaked.
    EXPECT_EQ(b.list.keys(), (QStringList{kRecv, kWired, kOther}));
    EXPECT_EQ(b.list.entries().size(), 3);
    EXPECT_EQ(b.entry(kWired).itemId, tileB);
    EXPECT_STREQ(b.entry(kWired).record.firmwareVersion, "V-b");
}

// Two keyboards of one model, one unplugged: the model is not listed both as attached and as
// offline. The list holds what is plugged plus the offline entries of models with nothing
// plugged, exactly what a fresh start with the same keyboards lists.
TEST(DevlistHotPlug, AModelIsNeverListedBothAttachedAndOffline) {
    struct Case {
        const char* what;
        QList<TableDevice> start;
        QStringList unplugged;
        QStringList expected; // display order
    };
    const Case cases[] = {
        {"the keyboard not shown", {{"a", kWired}, {"b", kWired}}, {"b"}, {"a", kRecv, kOther}},
        {"the shown keyboard", {{"a", kWired}, {"b", kWired}}, {"a"}, {"b", kRecv, kOther}},
        {"a receiver of the model stays",
         {{"a", kRecv, 1}, {"w", kWired}, {"z", kRecv, 1}},
         {"z"},
         {"w", "a", kOther}},
        {"both, one after the other", {{"a", kWired}, {"b", kWired}}, {"a", "b"}, {kRecv, kWired, kOther}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DevlistBench b;
        b.start(c.start);
        QList<TableDevice> left = c.start;
        for (const QString& gone : c.unplugged) {
            b.unplug(gone);
            left.erase(std::remove_if(left.begin(), left.end(),
                                      [&](const TableDevice& d) { return d.path == gone; }),
                       left.end());
        }
        EXPECT_EQ(b.list.keys(), c.expected);
        QSet<QString> attachedModels;
        for (const DeviceListEntry& e : b.list.entries())
            if (e.attached)
                attachedModels.insert(DeviceRecord::hidName(e.record));
        for (const DeviceListEntry& e : b.list.entries())
            EXPECT_TRUE(e.attached || !attachedModels.contains(DeviceRecord::hidName(e.record)))
                << DeviceRecord::hidName(e.record).toStdString() << " listed attached and offline";

        DevlistBench fresh;
        fresh.start(left);
        QStringList restarted = fresh.list.keys();
        QStringList now = b.list.keys();
        restarted.sort();
        now.sort();
        EXPECT_EQ(now, restarted) << "the same tiles as after a restart";
    }
}

TEST(DevlistHotPlug, OfflineReceiverEntryIsNeverTakenForTheRemovedDevice) {
    DevlistBench b;
    b.start({{"r", kRecv, 1}, {"w", kWired}, {"v", kOther}});
    b.unplug("r");
    EXPECT_EQ(b.host.closedLinks, QStringList{"r other"});
    b.list.updateHidDeviceList(0, "hidPath"); // re-enumerate and re-order only
    b.list.onDongleStatus(0, "elsewhere", kRecv);
    b.unplug("v");
    EXPECT_EQ(b.host.closedLinks, (QStringList{"r other", "v other"}));
    EXPECT_FALSE(b.list.hidInfoMap().contains(kRecv));
    EXPECT_EQ(b.list.keys(), (QStringList{"w", kRecv, kOther}));
}

// Software keyboards plugged and unplugged one at a time: the first wired one is shown, a
// second leaves it alone, re-plugging reuses the offline tile, unplugging the shown one falls
// back to the other.
TEST(DevlistHotPlugSim, PlugShowReplugAndFallBack) {
    SimRig rig;
    ASSERT_TRUE(rig.add("a", "T41RGB", false, false));
    ASSERT_TRUE(rig.add("b", "VD49RGB", false, false));
    SdkDeviceEnumerationSource source;
    RecordingHost host;
    DeviceListController list(source, host);
    list.onLoadDeviceList();
    ASSERT_TRUE(list.currentKey().isEmpty());
    const int tileA = [&] {
        DeviceListEntry e;
        return list.findEntry("T41RGB", &e) ? e.itemId : 0;
    }();
    ASSERT_NE(tileA, 0);

    ASSERT_TRUE(rig.plug("a"));
    list.updateHidDeviceList(11, "hidPath");
    EXPECT_EQ(list.currentKey(), "sim:a");
    DeviceListEntry a;
    ASSERT_TRUE(list.findEntry("sim:a", &a));
    EXPECT_EQ(a.itemId, tileA);

    ASSERT_TRUE(rig.plug("b"));
    list.updateHidDeviceList(11, "hidPath");
    EXPECT_EQ(list.currentKey(), "sim:a");
    EXPECT_EQ(list.keys().mid(0, 2), (QStringList{"sim:a", "sim:b"}));

    ASSERT_TRUE(rig.unplug("a"));
    list.updateHidDeviceList(12, "hidPath");
    EXPECT_EQ(host.closedLinks, QStringList{"sim:a shown"});
    EXPECT_EQ(list.currentKey(), "sim:b");
    EXPECT_EQ(host.calls("showDevice"), (QStringList{"sim:a", "sim:b"}));

    ASSERT_TRUE(rig.plug("a"));
    list.updateHidDeviceList(11, "hidPath");
    ASSERT_TRUE(list.findEntry("sim:a", &a));
    EXPECT_EQ(a.itemId, tileA);
    EXPECT_EQ(list.currentKey(), "sim:b");
    EXPECT_EQ(list.keys().mid(0, 2), (QStringList{"sim:b", "sim:a"}));
}

// Five plugs and unplugs of software keyboards while one update waits for a link: afterwards
// the list holds exactly the keyboards that are plugged, each removed one closed once.
TEST(DevlistHotPlugSim, BurstWithinOneUpdateEndsMatchingWhatIsPlugged) {
    SimRig rig;
    ASSERT_TRUE(rig.add("k1", "T41RGB"));
    ASSERT_TRUE(rig.add("k2", "VD49RGB"));
    ASSERT_TRUE(rig.add("k3", "T637RGB", false, false));
    ASSERT_TRUE(rig.add("k4", "T41RGB", false, false));
    ASSERT_TRUE(rig.add("k5", "PL215BTRGB", true, false));

    SdkDeviceEnumerationSource source;
    RecordingHost host;
    DeviceListController list(source, host);
    list.onLoadDeviceList();
    ASSERT_EQ(list.currentKey(), "sim:k1");

    host.duringCreateLink = [&](const hidStructInfoAll&) {
        ASSERT_TRUE(rig.unplug("k1"));
        list.updateHidDeviceList(12, "hidPath");
        ASSERT_TRUE(rig.plug("k4"));
        list.updateHidDeviceList(11, "hidPath");
        ASSERT_TRUE(rig.unplug("k2"));
        list.updateHidDeviceList(12, "hidPath");
        ASSERT_TRUE(rig.plug("k5"));
        list.updateHidDeviceList(11, "hidPath");
        ASSERT_TRUE(rig.unplug("k3"));
        list.updateHidDeviceList(12, "hidPath");
    };
    ASSERT_TRUE(rig.plug("k3"));
    list.updateHidDeviceList(11, "hidPath");

    EXPECT_FALSE(list.hotPlugBusy());
    const QStringList attachedKeys = list.hidInfoMap().keys();
    EXPECT_EQ(QSet<QString>(attachedKeys.begin(), attachedKeys.end()), (QSet<QString>{"sim:k4", "sim:k5"}));
    EXPECT_EQ(host.links, (QSet<QString>{"sim:k4", "sim:k5"}));
    QStringList closed = host.closedLinks;
    closed.sort();
    EXPECT_EQ(closed, (QStringList{"sim:k1 shown", "sim:k2 other", "sim:k3 other"}));
    EXPECT_EQ(list.currentKey(), "sim:k4");
    EXPECT_EQ(host.currentLink, "sim:k4");
    const QStringList keys = list.keys();
    EXPECT_EQ(keys.mid(0, 2), (QStringList{"sim:k4", "sim:k5"}));
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    // Every model but the two plugged is an offline tile, k4's model included no longer.
    EXPECT_FALSE(keys.contains("T41RGB"));
    EXPECT_TRUE(keys.contains("T637RGB"));
    EXPECT_TRUE(keys.contains("VD49RGB"));
    EXPECT_EQ(keys.size(), 2 + 5);
}

} // namespace
