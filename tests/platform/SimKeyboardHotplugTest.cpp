// Hot-plug notifications for the real software keyboard program: plugging corvyn-simkbd gives
// one arrival, stopping it one removal, both naming its model's ids and "sim:N".
#include "DeviceChangeNotifier.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

    struct Case {
        QStringList args;
        QString text;
    } cases[] = {
        {{QStringLiteral("--name"), QStringLiteral("wired"), QStringLiteral("--model"),
          QStringLiteral("T41RGB")},
         QStringLiteral("HID#VID_3A5C&PID_0104#sim:wired")},
        {{QStringLiteral("--name"), QStringLiteral("dongle"), QStringLiteral("--model"),
          QStringLiteral("PL215BTRGB"), QStringLiteral("--receiver")},
         QStringLiteral("HID#VID_3A5C&PID_0206#sim:dongle")},
    };
    int n = 0;
    for (const auto& c : cases) {
        ++n;
        QProcess simkbd;
        simkbd.setProcessChannelMode(QProcess::ForwardedChannels);
        simkbd.start(QStringLiteral(CORVYN_SIMKBD_PATH),
                     QStringList{QStringLiteral("--dir"), tmp.path()} + c.args);
        ASSERT_TRUE(simkbd.waitForStarted(kWaitMs));
        ASSERT_TRUE(waitFor(arrived, n)) << c.text.toStdString();
        EXPECT_EQ(arrived.last().at(0).toString(), c.text);

        simkbd.terminate();
        ASSERT_TRUE(waitFor(removed, n)) << c.text.toStdString();
        EXPECT_EQ(removed.last().at(0).toString(), c.text);
        // Its exit may already have been seen while waiting for the removal.
        ASSERT_TRUE(simkbd.state() == QProcess::NotRunning || simkbd.waitForFinished(kWaitMs));
        EXPECT_EQ(simkbd.exitStatus(), QProcess::NormalExit);
    }
    EXPECT_EQ(arrived.count(), 2);
    EXPECT_EQ(removed.count(), 2);
}

} // namespace
