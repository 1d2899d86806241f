// Receiver states and clicks on tiles: a keyboard behind a receiver comes and goes, states other
// than 0 and 1, a state for an unknown path, and clicks on offline, shown and other tiles.
#include "DeviceRecord.h"
#include "devlist_Bench.h"

#include <gtest/gtest.h>

namespace {

const QString kWired = "T41RGB";
const QString kRecv = "Q28MVBTRGB";
const QString kOther = "VD49RGB";

TEST(DevlistReceiver, KeyboardAnsweringWhileNothingShownIsShownAndAskedForItsLights) {
    DevlistBench b;
    b.start({{"r", kRecv, 1}});
    ASSERT_TRUE(b.list.currentKey().isEmpty());
    b.list.onDongleStatus(0, "r", kRecv);
    EXPECT_EQ(b.list.currentKey(), "r");
    EXPECT_EQ(b.host.calls("showDevice"), QStringList{"r"});
    EXPECT_EQ(b.host.calls("reinquire"), QStringList{"r"});
    EXPECT_EQ(b.host.page, "device");
    EXPECT_EQ(b.host.names, "Product Q28MVBTRGB|Like Q28MVBTRGB");
    EXPECT_EQ(b.list.dongleStatusMap().value("r"), 0);
}

struct StateCase {
    const char* name;
    bool wiredShown; // a wired keyboard is shown when the state arrives
    int state;
    int online;   // the receiver tile's onlineStatus afterwards
    bool showsIt; // the receiver's keyboard becomes the shown one
};

class DevlistReceiverState : public ::testing::TestWithParam<StateCase> {};

TEST_P(DevlistReceiverState, TileAndShownKeyboardFollowTheState) {
    const StateCase& c = GetParam();
    DevlistBench b;
    QList<TableDevice> devices{{"r", kRecv, 1}};
    if (c.wiredShown)
        devices.append({"w", kWired});
    b.start(devices);
    const QString shownBefore = b.list.currentKey();

    b.list.onDongleStatus(c.state, "r", kRecv);
    EXPECT_EQ(b.entry("r").record.onlineStatus, c.online);
    EXPECT_EQ(b.list.dongleStatusMap().value("r"), c.state);
    EXPECT_EQ(b.list.currentKey(), c.showsIt ? QString("r") : shownBefore);
    EXPECT_EQ(b.host.calls("reinquire").size(), c.showsIt ? 1 : 0);
    // Whatever its state, an attached receiver stays in the receivers group, ahead of the
    // offline entries.
    const QStringList keys = b.list.keys();
    EXPECT_EQ(keys.indexOf("r"), c.wiredShown ? 1 : 0);
    EXPECT_EQ(keys.last(), kOther);
}

INSTANTIATE_TEST_SUITE_P(Table, DevlistReceiverState,
                         ::testing::Values(StateCase{"ZeroNothingShown", false, 0, 1, true},
                                           StateCase{"ZeroOtherShown", true, 0, 1, false},
                                           StateCase{"OneNothingShown", false, 1, 0, false},
                                           StateCase{"OneOtherShown", true, 1, 0, false},
                                           StateCase{"TwoNothingShown", false, 2, 1, false},
                                           StateCase{"TwoOtherShown", true, 2, 1, false}),
                         [](const ::testing::TestParamInfo<StateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(DevlistReceiver, ShownKeyboardSwitchedOffFallsBackAndComesBackWithoutTakingOver) {
    DevlistBench b;
    b.start({{"r", kRecv, 1}});
    b.list.onDongleStatus(0, "r", kRecv);
    ASSERT_EQ(b.list.currentKey(), "r");
    b.plug({"w", kWired});
    ASSERT_EQ(b.list.currentKey(), "r"); // a keyboard is shown: the new one only joins the list
    b.host.log.clear();

    b.list.onDongleStatus(1, "r", kRecv);
    EXPECT_TRUE(b.host.log.contains("release KeyboardGone"));
    EXPECT_TRUE(b.host.closedLinks.isEmpty()); // the receiver stays attached, its link open
    EXPECT_EQ(b.list.currentKey(), "w");
    EXPECT_EQ(b.entry("r").record.onlineStatus, 0);
    EXPECT_EQ(b.list.keys(), (QStringList{"w", "r", kOther}));

    b.list.onDongleStatus(0, "r", kRecv);
    EXPECT_EQ(b.entry("r").record.onlineStatus, 1);
    EXPECT_EQ(b.list.currentKey(), "w");
    EXPECT_EQ(b.host.calls("showDevice"), QStringList{"w"});
}

TEST(DevlistReceiver, ShownKeyboardSwitchedOffWithNothingElseShowsTheTipPage) {
    DevlistBench b;
    b.start({{"r", kRecv, 1}});
    b.list.onDongleStatus(0, "r", kRecv);
    b.list.onDongleStatus(1, "r", kRecv);
    EXPECT_TRUE(b.list.currentKey().isEmpty());
    EXPECT_EQ(b.host.page, "tip");
    EXPECT_EQ(b.host.names, "RGB|HID");
}

TEST(DevlistReceiver, StateForAnUnknownPathIsOnlyStored) {
    DevlistBench b;
    b.start({{"w", kWired}});
    const QStringList keys = b.list.keys();
    const int changes = b.host.listChanges;
    const QStringList log = b.host.log;
    b.list.onDongleStatus(0, "nowhere", kRecv);
    EXPECT_EQ(b.list.dongleStatusMap().value("nowhere", -1), 0);
    EXPECT_EQ(b.host.listChanges, changes);
    EXPECT_EQ(b.host.log, log);
    EXPECT_EQ(b.list.keys(), keys);
    // The model's offline tile is no receiver: a state under its model code changes nothing.
    b.list.onDongleStatus(0, kRecv, kRecv);
    EXPECT_EQ(b.entry(kRecv).record.onlineStatus, 0);
    EXPECT_EQ(b.host.log, log);
}

TEST(DevlistClick, OfflineAndShownTilesOnlyTellTheUser) {
    DevlistBench b;
    b.start({{"w", kWired}});
    const QStringList log = b.host.log;
    EXPECT_EQ(b.list.onHidItemMouseClicked(b.entry(kRecv).itemId),
              DeviceListController::ClickResult::Offline);
    EXPECT_EQ(b.list.onHidItemMouseClicked(b.entry("w").itemId),
              DeviceListController::ClickResult::AlreadyShown);
    EXPECT_EQ(b.host.notices, (QStringList{"The device is offline", "The device has been turned on"}));
    EXPECT_EQ(b.host.log, log);
    EXPECT_FALSE(b.list.deviceSwitching());
}

TEST(DevlistClick, OtherTileSwitchesAndClicksDuringASwitchAreIgnored) {
    DevlistBench b;
    b.start({{"w", kWired}, {"v", kOther}});
    b.host.log.clear();
    DeviceListController::ClickResult during = DeviceListController::ClickResult::Unknown;
    b.host.duringShowDevice = [&](const hidStructInfoAll&) {
        EXPECT_TRUE(b.list.deviceSwitching());
        during = b.list.onHidItemMouseClicked(b.entry("w").itemId);
    };
    EXPECT_EQ(b.list.onHidItemMouseClicked(b.entry("v").itemId), DeviceListController::ClickResult::Shown);
    EXPECT_EQ(during, DeviceListController::ClickResult::Busy);
    EXPECT_EQ(b.host.log,
              (QStringList{"release Switch", "names Product VD49RGB|Like VD49RGB", "showDevice v"}));
    EXPECT_EQ(b.list.currentKey(), "v");
    EXPECT_EQ(b.list.currentItemId(), b.entry("v").itemId);
    EXPECT_FALSE(b.list.deviceSwitching());
}

} // namespace
