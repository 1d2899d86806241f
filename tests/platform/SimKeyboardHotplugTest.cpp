// Hot-plug notifications for the real software keyboard program: plugging corvyn-simkbd gives
// one arrival, stopping it one removal, both naming its model's ids and "sim:N".
#include "DeviceChangeNotifier.h"
#include "SimKeyboardRig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using corvyn::DeviceChangeNotifier;

namespace {

constexpr int kWaitMs = 15000;

bool waitFor(QSignalSpy& spy, int n) {
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < n && timer.elapsed() < kWaitMs)
        spy.wait(int(kWaitMs - timer.elapsed()));
    return spy.count() >= n;
}

TEST(SimKeyboardHotplug, PlugAndUnplugOfTheProgramAreNotified) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    DeviceChangeNotifier notifier(tmp.path());
    ASSERT_TRUE(notifier.start());
    QSignalSpy arrived(&notifier, &DeviceChangeNotifier::deviceArrived);
    QSignalSpy removed(&notifier, &DeviceChangeNotifier::deviceRemoved);

    SimKeyboardRig rig(QFile::encodeName(tmp.path()).toStdString());
    const struct {
        const char* name;
        const char* model;
        std::vector<std::string> args;
        QString text;
    } cases[] = {
        {"wired", "T41RGB", {}, QStringLiteral("HID#VID_3A5C&PID_0104#sim:wired")},
        {"dongle", "PL215BTRGB", {"--receiver"}, QStringLiteral("HID#VID_3A5C&PID_0206#sim:dongle")},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        ASSERT_TRUE(rig.add(c.name, c.model, c.args)) << c.name;
        ASSERT_TRUE(waitFor(arrived, n)) << c.text.toStdString();
        EXPECT_EQ(arrived.last().at(0).toString(), c.text);

        EXPECT_TRUE(rig.stop(c.name)) << "it ends by itself on SIGTERM";
        ASSERT_TRUE(waitFor(removed, n)) << c.text.toStdString();
        EXPECT_EQ(removed.last().at(0).toString(), c.text);
    }
    EXPECT_EQ(arrived.count(), 2);
    EXPECT_EQ(removed.count(), 2);
}

} // namespace
