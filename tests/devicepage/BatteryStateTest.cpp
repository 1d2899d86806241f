// The battery and connection state on its own: a run of status reports, each with what the tool
// bar shows after it, and the charging sweep.
#include "DBatteryState.h"

#include <gtest/gtest.h>

namespace {

const QString kShown = QStringLiteral("SN-SHOWN");

TEST(BatteryState, ReportsOfTheShownKeyboardSetWhatTheToolBarShows) {
    DBatteryState state;
    EXPECT_EQ(state.level(), 60) << "the gauge's level before any report";
    EXPECT_EQ(state.connection(), "USB");
    struct Step {
        const char* what;
        int status, level, mode, invalid;
        bool ours;
        bool taken;
        int gauge; // while not sweeping
        bool percent, icon, sweeping;
        const char* connection;
    };
    const Step steps[] = {
        {"full: 100 whatever the level", 2, 37, 0, 0, true, true, 100, true, true, false, "USB"},
        {"charging: the sweep starts", 1, 50, 0, 0, true, true, 100, false, true, true, "USB"},
        {"on battery: the sweep stops", 0, 18, 0, 0, true, true, 18, true, false, false, "USB"},
        {"another keyboard's report", 0, 77, 0, 0, false, false, 18, true, false, false, "USB"},
        {"receiver without its keyboard", 0, 77, 1, 1, true, false, 18, true, false, false, "USB"},
        {"through the receiver", 0, 64, 1, 0, true, true, 64, true, false, false, "2.4G"},
        {"charging through the receiver", 1, 64, 1, 0, true, true, 64, false, true, true, "2.4G"},
        {"full stops the sweep", 2, 64, 1, 0, true, true, 100, true, true, false, "2.4G"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(state.onStatus(s.status, s.level, s.mode, s.invalid, s.ours ? kShown : "other", kShown),
                  s.taken);
        EXPECT_EQ(state.level(), s.gauge);
        EXPECT_EQ(state.showPercent(), s.percent);
        EXPECT_EQ(state.chargingIcon(), s.icon);
        EXPECT_EQ(state.sweeping(), s.sweeping);
        EXPECT_EQ(state.connection(), s.connection);
    }
}

TEST(BatteryState, TheSweepClimbsWrapsAndIsNotRestartedByARepeatedChargingReport) {
    DBatteryState state;
    ASSERT_TRUE(state.onStatus(1, 10, 0, 0, kShown, kShown));
    for (int expected = 0; expected < 30; ++expected)
        EXPECT_EQ(state.tick(), expected);
    ASSERT_TRUE(state.onStatus(1, 10, 0, 0, kShown, kShown));
    EXPECT_EQ(state.tick(), 30) << "a second charging report lets the sweep go on";
    for (int i = 0; i < 68; ++i)
        state.tick();
    EXPECT_EQ(state.tick(), 99);
    EXPECT_EQ(state.tick(), 0) << "wraps from 99 to 0";

    // Once the keyboard went, the next charging report starts the sweep from 0 again.
    state.tick();
    state.stopSweep();
    EXPECT_FALSE(state.sweeping());
    ASSERT_TRUE(state.onStatus(1, 10, 0, 0, kShown, kShown));
    EXPECT_EQ(state.tick(), 0);
}

// Every keyboard's last report is kept: a switch shows the new keyboard's own status at once, and
// a keyboard that has not reported yet shows none instead of the previous keyboard's.
TEST(BatteryState, ASwitchShowsTheNewKeyboardsOwnLastStatusOrNone) {
    DBatteryState state;
    const QString wired = QStringLiteral("SN-WIRED");
    const QString receiver = QStringLiteral("SN-RECEIVER");
    ASSERT_TRUE(state.onStatus(0, 80, 0, 0, wired, wired));
    EXPECT_FALSE(state.onStatus(1, 35, 1, 0, receiver, wired))
        << "not shown: the tool bar keeps the wired one";
    EXPECT_EQ(state.connection(), "USB");
    EXPECT_FALSE(state.onStatus(0, 12, 1, 1, "SN-EMPTY-RECEIVER", wired));

    struct Switch {
        const char* what;
        QString sn;
        bool has;
        const char* connection;
        int level; // while not sweeping
        bool icon, sweeping;
    };
    const Switch switches[] = {
        {"to the receiver keyboard: charging, sweep from 0", receiver, true, "2.4G", 80, true, true},
        {"back to the wired one", wired, true, "USB", 80, false, false},
        {"to a keyboard that never reported", "SN-NEW", false, "", 80, false, false},
        {"to a receiver that reported only its keyboard's absence", "SN-EMPTY-RECEIVER", false, "", 80, false,
         false},
        {"to no keyboard", QString(), false, "", 80, false, false},
    };
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        state.showKeyboard(s.sn);
        EXPECT_EQ(state.hasStatus(), s.has);
        EXPECT_EQ(state.connection(), s.connection);
        EXPECT_EQ(state.chargingIcon(), s.icon);
        EXPECT_EQ(state.sweeping(), s.sweeping);
        if (s.has && !s.sweeping) {
            EXPECT_EQ(state.level(), s.level);
        }
        if (s.sweeping) {
            EXPECT_EQ(state.tick(), 0);
        }
    }

    // The new keyboard's first report brings the status back.
    state.showKeyboard(QStringLiteral("SN-NEW"));
    ASSERT_TRUE(state.onStatus(2, 40, 0, 0, QStringLiteral("SN-NEW"), QStringLiteral("SN-NEW")));
    EXPECT_TRUE(state.hasStatus());
    EXPECT_EQ(state.level(), 100);
}

} // namespace
