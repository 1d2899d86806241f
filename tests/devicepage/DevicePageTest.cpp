// The device page against software keyboards: its tiles follow the device list logic, the shown
// keyboard's link feeds the battery and connection display, the zoom buttons step the view, and
// plugging and unplugging reach the page through the main window's entry point, and a music mode that
// cannot run says why on the lighting page.
#include "BatteryItem.h"
#include "CbNotice.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "PulseTestServer.h"
#include "ScopedEnv.h"
#include "SimRig.h"
#include "TextFit.h"
#include "WaitUntil.h"
#include "hidDeviceJoinFrame.h"
#include "lightDealMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QStringList tileKeys(const DDevicePage& page) {
    QStringList keys;
    for (DDeviceListItem* tile : page.listItems()) {
        const hidStructInfoAll r = tile->getHidInfo();
        keys << (r.hidPath[0] ? QString::fromLatin1(r.hidPath) : QString::fromLatin1(r.hidName));
    }
    return keys;
}

bool loaded(const DDevicePage& page) {
    return !page.listItems().isEmpty() && !page.deviceList().hotPlugBusy();
}

class DevicePageSim : public ::testing::Test {
protected:
    SimRig rig;
};

TEST_F(DevicePageSim, TilesFollowTheListAndTheFirstWiredKeyboardIsShown) {
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    DDevicePage page;
    QSignalSpy names(&page, &DDevicePage::sigReturnHidLikeName);
    EXPECT_TRUE(page.isTipPageShown());
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));

    EXPECT_EQ(tileKeys(page), page.deviceList().keys());
    EXPECT_EQ(tileKeys(page).mid(0, 3), (QStringList{"sim:w1", "sim:w2", "sim:r1"}));
    EXPECT_FALSE(page.isTipPageShown());
    ASSERT_NE(page.getCurrentItem(), nullptr);
    EXPECT_EQ(page.getCurrentItem(), page.listItems().first());
    EXPECT_TRUE(page.listItems().at(0)->imageFrame()->styleSheet().contains("31, 255)"));
    EXPECT_TRUE(page.listItems().at(1)->imageFrame()->styleSheet().contains("31, 0)"));
    // Offline entries of models not attached are dimmed tiles.
    EXPECT_FALSE(page.listItems().last()->dimmingLayer()->isHidden());
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), "Corvyn T41");
    EXPECT_EQ(page.getHidLinkMap().keys(), (QStringList{"sim:r1", "sim:w1", "sim:w2"}));
    ASSERT_NE(page.getCurrentLink(), nullptr);
    EXPECT_EQ(page.getCurrentSN(), page.getCurrentLink()->getSerialNumber());
    EXPECT_NE(page.keyboardView(), nullptr);
    // The tiles stand 12 px in from the panel's edge, 10 px apart.
    page.resize(1280, 700);
    page.show();
    QTest::qWait(50);
    EXPECT_EQ(page.listItems().at(0)->x(), 12);
    EXPECT_EQ(page.listItems().at(1)->y() - page.listItems().at(0)->geometry().bottom() - 1, 10);

    // A click on the other wired keyboard shows it; a click on an offline tile only tells so.
    QTest::mousePress(page.listItems().at(1), Qt::LeftButton);
    EXPECT_EQ(page.getCurrentItem(), page.listItems().at(1));
    EXPECT_EQ(page.deviceList().currentKey(), "sim:w2");
    QTest::mousePress(page.listItems().last(), Qt::LeftButton);
    EXPECT_EQ(page.pageNotice()->currentText(), "The device is offline");
    EXPECT_EQ(page.deviceList().currentKey(), "sim:w2");
}

// Musical Rhythm without a sound server leaves the keys dark; the toast saying why is gone in a
// moment and said once per spell. The page says it where the music controls are for as long as the
// mode cannot run: after the toast, when the mode is chosen again, until the server is back.
TEST_F(DevicePageSim, MusicThatCannotRunSaysWhyOnThePageUntilTheSoundServerIsBack) {
    if (!PulseTestServer::available())
        GTEST_SKIP() << "pulseaudio is not installed";
    const ScopedEnv noServer("PULSE_SERVER", "unix:/nonexistent/corvyn/native");
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    page.resize(1280, 700);
    page.show();
    page.findChild<QToolButton*>("toolButton_LightConfig")->click();
    DLightsConfigPage* lights = page.lightsPage();
    auto* why = lights->findChild<QLabel*>("label_MusicUnavailable");
    ASSERT_NE(why, nullptr);
    const auto choose = [&](const char* mode) { lights->findChild<QToolButton*>(mode)->click(); };
    const QString reason = "Musical Rhythm cannot run: the desktop's sound server cannot be reached. It "
                           "starts by itself once the server is back.";

    choose("toolButton_MusicalRhythm");
    ASSERT_TRUE(waitUntil([&] { return why->isVisible(); }));
    EXPECT_EQ(why->text(), reason);
    // Past the toast and a few polls of the server: still said.
    QTest::qWait(3000);
    EXPECT_TRUE(why->isVisible());
    // Another mode has nothing to do with the server; Musical Rhythm again says it at once, though
    // no toast comes again in this spell.
    choose("toolButton_Static");
    EXPECT_FALSE(why->isVisible());
    choose("toolButton_MusicalRhythm");
    EXPECT_TRUE(why->isVisible());
    // The side light's page has no music controls.
    choose("toolButton_LightSelectTypeChanged");
    ASSERT_EQ(lights->shownTarget(), 1) << "the T41RGB has a side light";
    EXPECT_FALSE(why->isVisible());
    choose("toolButton_LightSelectTypeChanged");
    EXPECT_TRUE(why->isVisible());

    // The text fits where it is in long languages and right to left.
    for (const char* language : {"German", "Russian", "Arabic"}) {
        SCOPED_TRACE(language);
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral(CORVYN_QM_DIR "/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&catalogue);
        if (QString(language) == "Arabic")
            QApplication::setLayoutDirection(Qt::RightToLeft);
        page.updateLanguage();
        QTest::qWait(50);
        EXPECT_NE(why->text(), reason);
        bool seen = false;
        for (const ShownText& t : shownTexts(*lights)) {
            if (t.widget != why)
                continue;
            seen = true;
            EXPECT_TRUE(t.fault.isEmpty()) << t.fault.toStdString();
            EXPECT_TRUE(why->parentWidget()->rect().contains(why->geometry()));
        }
        EXPECT_TRUE(seen);
        QCoreApplication::removeTranslator(&catalogue);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    page.updateLanguage();
    EXPECT_EQ(why->text(), reason);

    // The server comes: the mode starts by itself and the text goes. It goes again: said again.
    PulseTestServer server;
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(waitUntil([&] { return !why->isVisible(); }));
    EXPECT_FALSE(page.engine()->isMusicUnavailable());
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return why->isVisible(); }));
    choose("toolButton_Static");
    EXPECT_FALSE(why->isVisible());
}

struct SilentKeyboards {
    int silent, withoutSocket;
};

// The time from the page's making until the answering keyboard is served, with the keyboards of c
// plugged beside it; -1 when it never was.
void measureServing(const SilentKeyboards& c, qint64* servedMs) {
    *servedMs = -1;
    SimRig rig;
    // Names sort before the answering keyboard's: their links are made first.
    for (int i = 0; i < c.silent; ++i)
        ASSERT_TRUE(rig.add(QStringLiteral("a%1").arg(i), "T41RGB",
                            {"--control", "fault drop 0x14 0", "--control", "fault drop 0x00 0"}));
    for (int i = 0; i < c.withoutSocket; ++i) {
        const QString name = QStringLiteral("b%1").arg(i);
        ASSERT_TRUE(rig.add(name, "VD49RGB"));
        ASSERT_TRUE(QFile::remove(rig.dir() + "/" + name + ".sock"));
    }
    ASSERT_TRUE(rig.add("w", "T41RGB"));
    DDevicePage page; // the list is loaded from its event loop, once it is built
    QElapsedTimer sinceStart;
    sinceStart.start();
    // The page may be inside a wait of its own (showing the first keyboard) when the answering
    // one is served: a timer, which fires inside such waits too, notes when that happened.
    qint64 ms = -1;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const DDeviceKeyboardLink* link = page.getHidLinkMap().value("sim:w", nullptr);
        if (ms < 0 && link != nullptr && link->isReady())
            ms = sinceStart.elapsed();
    });
    watcher.start(5);
    ASSERT_TRUE(waitUntil([&] { return ms >= 0; }, 60000));
    std::printf("[ figures ] %d silent, %d without a socket: the answering keyboard served after %lld ms\n",
                c.silent, c.withoutSocket, static_cast<long long>(ms));
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }, 60000));
    EXPECT_EQ(page.getHidLinkMap().size(), c.silent + c.withoutSocket + 1) << "every keyboard keeps its tile";
    *servedMs = ms;
}

// A keyboard that never answers, or one whose descriptor has no socket behind it, holds back no
// other: the keyboard that answers is served (its link has the keyboard's modes, the chain goes on)
// about as soon as when it is alone. Each case's time is measured against the answering keyboard
// alone in the same run (a loaded machine slows both). Silent keyboards waited for in turn would
// each add the time a new link is given to answer (1.3 s): a row's bound is the time alone, a
// little for each keyboard that cannot be opened, and a quarter of that time for each silent one,
// so a row with one silent keyboard fails as surely as one with eight (waiting in turn makes the
// time alone longer too: the answering keyboard's own link is waited for). A row over its bound is
// measured again, up to three times in all, as a loaded machine may hold back one try; keyboards
// waited for in turn are late in every try.
TEST(DevicePageSilentKeyboards, ASilentOrUnopenableKeyboardHoldsBackNoOther) {
    const SilentKeyboards cases[] = {{1, 0}, {3, 0}, {8, 0}, {0, 5}, {8, 5}};
    constexpr qint64 kSlackMs = 250;
    constexpr qint64 kPerSilentMs = DDevicePage::linkReadyWaitMs / 4;
    constexpr qint64 kPerUnopenableMs = 300;
    constexpr int kTries = 3;
    // Alone, the better of two tries: the first also warms what every case uses.
    qint64 aloneMs = -1;
    for (int i = 0; i < 2; ++i) {
        qint64 ms = -1;
        ASSERT_NO_FATAL_FAILURE(measureServing({0, 0}, &ms));
        aloneMs = aloneMs < 0 ? ms : std::min(aloneMs, ms);
    }
    for (const SilentKeyboards& c : cases) {
        SCOPED_TRACE(testing::Message() << c.silent << " silent, " << c.withoutSocket << " without a socket");
        const qint64 boundMs =
            aloneMs + kSlackMs + kPerSilentMs * c.silent + kPerUnopenableMs * c.withoutSocket;
        qint64 bestMs = -1;
        for (int attempt = 0; attempt < kTries && (bestMs < 0 || bestMs >= boundMs); ++attempt) {
            qint64 ms = -1;
            ASSERT_NO_FATAL_FAILURE(measureServing(c, &ms));
            bestMs = bestMs < 0 ? ms : std::min(bestMs, ms);
        }
        EXPECT_LT(bestMs, boundMs) << "alone it was served after " << aloneMs << " ms";
    }
}

TEST_F(DevicePageSim, HotPlugThroughThePageKeepsTilesAndFallsBack) {
    // Two models: an unplugged keyboard keeps its tile as its model's offline entry only while no
    // other keyboard of the model is plugged.
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "VD49RGB"));
    DDevicePage page;
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    ASSERT_EQ(page.deviceList().currentKey(), "sim:w1");
    DDeviceListItem* w1Tile = page.listItems().at(0);
    const int tiles = page.listItems().size();

    ASSERT_TRUE(rig.unplug("w1"));
    page.updateHidDeviceList(12, "hidPath");
    EXPECT_EQ(page.deviceList().currentKey(), "sim:w2");
    EXPECT_EQ(page.getCurrentItem(), page.listItems().at(0));
    EXPECT_EQ(page.listItems().size(), tiles);
    EXPECT_TRUE(page.listItems().contains(w1Tile)) << "the unplugged keyboard keeps its tile, offline";
    EXPECT_EQ(w1Tile->getOnlineStatus(), 0);
    EXPECT_FALSE(page.getHidLinkMap().contains("sim:w1"));

    ASSERT_TRUE(rig.plug("w1"));
    page.updateHidDeviceList(11, "hidPath");
    EXPECT_EQ(w1Tile->getOnlineStatus(), 1) << "re-plug reuses the offline tile";
    EXPECT_TRUE(page.listItems().contains(w1Tile));
    EXPECT_EQ(page.deviceList().currentKey(), "sim:w2");

    // Everything gone: the no-device page and the neutral names.
    QSignalSpy names(&page, &DDevicePage::sigReturnHidLikeName);
    ASSERT_TRUE(rig.unplug("w1"));
    ASSERT_TRUE(rig.unplug("w2"));
    page.updateHidDeviceList(12, "hidPath");
    EXPECT_TRUE(page.isTipPageShown());
    EXPECT_EQ(page.getCurrentItem(), nullptr);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), "RGB");
    EXPECT_EQ(names.last().at(1).toString(), "HID");
}

// Two keyboards of one model: their tiles tell them apart by connection and serial number, and
// unplugging one leaves the other's tile alone, with no offline twin of the model beside it.
TEST_F(DevicePageSim, TwoKeyboardsOfOneModelAreToldApartAndOneUnpluggedLeavesNoOfflineTwin) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    DDevicePage page;
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.getHidLinkMap().size() == 2; }));
    const QString sn1 = page.getHidLinkMap().value("sim:w1")->getSerialNumber();
    const QString sn2 = page.getHidLinkMap().value("sim:w2")->getSerialNumber();
    ASSERT_FALSE(sn1.isEmpty());
    ASSERT_NE(sn1, sn2);
    // A tile names its keyboard's serial number once that keyboard's link is ready.
    EXPECT_TRUE(waitUntil([&] {
        return page.listItems().at(0)->toolTip() == "USB · " + sn1 &&
               page.listItems().at(1)->toolTip() == "USB · " + sn2;
    })) << page.listItems().at(0)->toolTip().toStdString()
        << " / " << page.listItems().at(1)->toolTip().toStdString();
    EXPECT_TRUE(page.listItems().last()->toolTip().isEmpty()) << "an offline entry has no keyboard to name";

    const int tiles = page.listItems().size();
    ASSERT_TRUE(rig.unplug("w2"));
    page.updateHidDeviceList(12, "hidPath");
    EXPECT_EQ(page.listItems().size(), tiles - 1);
    int t41Tiles = 0;
    for (DDeviceListItem* tile : page.listItems())
        if (QString::fromLatin1(tile->getHidInfo().hidName) == "T41RGB")
            ++t41Tiles;
    EXPECT_EQ(t41Tiles, 1) << "the model is listed once, attached";
    EXPECT_EQ(tileKeys(page).value(0), "sim:w1");
}

TEST_F(DevicePageSim, AReceiverWaitsOnTheTipPageUntilItsKeyboardAnswersAndDimsWhenItGoes) {
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    ASSERT_TRUE(rig.control("r1", "receiver-keyboard off").startsWith("ok"));
    DDevicePage page;
    QSignalSpy names(&page, &DDevicePage::sigReturnHidLikeName);
    ASSERT_TRUE(waitUntil([&] { return loaded(page); }));
    ASSERT_EQ(tileKeys(page).value(0), "sim:r1");
    DDeviceListItem* tile = page.listItems().at(0);
    // The receiver's link says no keyboard answers: the tile dims, nothing is shown.
    ASSERT_TRUE(waitUntil([&] { return tile->getOnlineStatus() == 0; }));
    EXPECT_EQ(page.deviceList().dongleStatusMap().value("sim:r1"), 1);
    EXPECT_TRUE(page.isTipPageShown());
    EXPECT_EQ(page.getCurrentItem(), nullptr);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), "RGB");
    QTest::mousePress(tile, Qt::LeftButton);
    EXPECT_EQ(page.pageNotice()->currentText(), "The device is offline");

    // The keyboard comes: it is shown, through the receiver.
    ASSERT_TRUE(rig.control("r1", "receiver-keyboard on").startsWith("ok"));
    ASSERT_TRUE(waitUntil([&] { return page.getCurrentItem() == tile && page.keyboardView() != nullptr; }));
    EXPECT_EQ(tile->getOnlineStatus(), 1);
    EXPECT_FALSE(page.isTipPageShown());
    EXPECT_EQ(names.last().at(0).toString(), "Corvyn Q28MVBT");
    auto* mode = page.findChild<QLabel*>("label_Mode");
    ASSERT_TRUE(waitUntil([&] { return mode->text() == "2.4G"; }));

    // It goes again: dimmed, and with nothing else to show, the tip page.
    ASSERT_TRUE(rig.control("r1", "receiver-keyboard off").startsWith("ok"));
    ASSERT_TRUE(waitUntil([&] { return tile->getOnlineStatus() == 0; }));
    EXPECT_EQ(page.getCurrentItem(), nullptr);
    EXPECT_TRUE(page.isTipPageShown());
    EXPECT_EQ(names.last().at(0).toString(), "RGB");
    EXPECT_EQ(tileKeys(page).value(0), "sim:r1") << "the receiver stays ahead of the offline entries";
}

TEST_F(DevicePageSim, BatteryChargingAndConnectionFollowTheShownKeyboardOnly) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    auto* gauge = page.findChild<BatteryItem*>("label_ElectricityNum");
    auto* mode = page.findChild<QLabel*>("label_Mode");
    auto* charging = page.findChild<QLabel*>("label_Charging");
    ASSERT_TRUE(gauge && mode && charging);
    EXPECT_EQ(gauge->value(), 60);
    EXPECT_EQ(mode->text(), "USB");
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && !page.getCurrentSN().isEmpty(); }));
    const QString sn = page.getCurrentSN();

    struct Step {
        int status, level, mode, invalid;
        bool ours;
        int gauge;
        bool percent, icon, sweeping;
        const char* label;
    };
    const Step steps[] = {
        {2, 37, 0, 0, true, 100, true, true, false, "USB"},  // full: 100 whatever the level
        {1, 50, 0, 0, true, 100, false, true, true, "USB"},  // charging: the sweep starts
        {0, 18, 0, 0, true, 18, true, false, false, "USB"},  // on battery
        {0, 77, 0, 0, false, 18, true, false, false, "USB"}, // another keyboard's report
        {0, 77, 1, 1, true, 18, true, false, false, "USB"},  // receiver without its keyboard
        {0, 64, 1, 0, true, 64, true, false, false, "2.4G"}, // through the receiver
    };
    for (const Step& s : steps) {
        page.onSendChargingStatusAndElectricity(s.status, s.level, s.mode, s.invalid, s.ours ? sn : "other");
        if (!s.sweeping) {
            EXPECT_EQ(gauge->value(), s.gauge) << s.status << "/" << s.level;
        }
        EXPECT_EQ(gauge->showPercent(), s.percent) << s.status << "/" << s.level;
        EXPECT_EQ(!charging->isHidden(), s.icon) << s.status << "/" << s.level;
        EXPECT_EQ(page.isBatteryTimerRunning(), s.sweeping) << s.status << "/" << s.level;
        EXPECT_EQ(mode->text(), s.label) << s.status << "/" << s.level;
    }

    // The sweep climbs from 0 and a repeated charging report does not restart it. The keyboard
    // itself charges now, and its own answer to the heartbeat starts the sweep: from then on
    // every status it sends repeats the charging state instead of ending the sweep.
    ASSERT_TRUE(rig.control("w1", "charging 1").startsWith("ok"));
    ASSERT_TRUE(waitUntil([&] { return page.isBatteryTimerRunning(); }));
    page.onSendChargingStatusAndElectricity(1, 10, 0, 0, sn);
    ASSERT_TRUE(waitUntil([&] { return page.getChargingLevel() >= 5; }, 5000));
    const int before = page.getChargingLevel();
    page.onSendChargingStatusAndElectricity(1, 10, 0, 0, sn);
    EXPECT_GE(page.getChargingLevel(), before);
    for (int i = 0; i < 150; ++i)
        page.onTimerChangingBatteryNum();
    EXPECT_LT(page.getChargingLevel(), 100) << "the sweep wraps to 0 after 99";
    EXPECT_LT(gauge->value(), 100);
}

// Statuses of serial numbers no plugged keyboard has (a keyboard reporting a new one again and
// again, or one that is gone) leave nothing behind: the last status of each plugged keyboard is
// all the page keeps.
TEST_F(DevicePageSim, OnlyThePluggedKeyboardsStatusesAreKept) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "T41RGB"));
    DDevicePage page;
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.getHidLinkMap().size() == 2; }));
    for (int i = 0; i < 500; ++i)
        page.onSendChargingStatusAndElectricity(0, 50, 0, 0, QStringLiteral("SN-GONE-%1").arg(i));
    EXPECT_LE(page.batteryState().rememberedCount(), 2);
    // Both keyboards answer the heartbeat with their status every second.
    ASSERT_TRUE(waitUntil([&] { return page.batteryState().rememberedCount() == 2; }));

    ASSERT_TRUE(rig.unplug("w2"));
    page.updateHidDeviceList(12, "hidPath");
    ASSERT_TRUE(waitUntil([&] { return page.batteryState().rememberedCount() == 1; }));
}

// A switch shows the new keyboard's own connection and battery at once: a receiver keyboard never
// reads "USB" (nor a wired one "2.4G") while the page waits for its next status report.
TEST_F(DevicePageSim, ASwitchShowsTheNewKeyboardsOwnStatusAtOnce) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    ASSERT_TRUE(rig.control("w1", "battery 80").startsWith("ok"));
    ASSERT_TRUE(rig.control("r1", "battery 35").startsWith("ok"));
    DDevicePage page;
    auto* gauge = page.findChild<BatteryItem*>("label_ElectricityNum");
    auto* mode = page.findChild<QLabel*>("label_Mode");
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.deviceList().currentKey() == "sim:w1"; }));
    ASSERT_TRUE(waitUntil([&] { return mode->text() == "USB" && gauge->value() == 80; }));
    DDeviceKeyboardLink* receiver = page.getHidLinkMap().value("sim:r1");
    ASSERT_NE(receiver, nullptr);
    // The receiver's keyboard has reported at least once before the user picks it.
    QSignalSpy receiverStatus(receiver, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    ASSERT_TRUE(waitUntil([&] { return receiverStatus.size() >= 1; }));

    DDeviceListItem* receiverTile = nullptr;
    DDeviceListItem* wiredTile = nullptr;
    for (DDeviceListItem* tile : page.listItems()) {
        const QString path = QString::fromLatin1(tile->getHidInfo().hidPath);
        if (path == "sim:r1")
            receiverTile = tile;
        if (path == "sim:w1")
            wiredTile = tile;
    }
    ASSERT_TRUE(receiverTile && wiredTile);
    QTest::mousePress(receiverTile, Qt::LeftButton);
    ASSERT_EQ(page.deviceList().currentKey(), "sim:r1");
    EXPECT_EQ(mode->text(), "2.4G");
    EXPECT_TRUE(gauge->isVisibleTo(&page));
    EXPECT_EQ(gauge->value(), 35);

    QTest::mousePress(wiredTile, Qt::LeftButton);
    ASSERT_EQ(page.deviceList().currentKey(), "sim:w1");
    EXPECT_EQ(mode->text(), "USB");
    EXPECT_EQ(gauge->value(), 80);

    // The shown keyboard unplugged: the receiver keyboard picked in its place shows its own status.
    ASSERT_TRUE(rig.unplug("w1"));
    page.updateHidDeviceList(12, "hidPath");
    ASSERT_EQ(page.deviceList().currentKey(), "sim:r1");
    EXPECT_EQ(mode->text(), "2.4G");
    EXPECT_EQ(gauge->value(), 35);
}

// The gauge is drawn whole at every level: the body's right edge and the terminal lie inside the
// widget the tool bar gives it.
TEST(DevicePageShell, TheBatteryGaugeIsDrawnWholeAtEveryLevel) {
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    QTest::qWait(50);
    auto* gauge = page.findChild<BatteryItem*>("label_ElectricityNum");
    ASSERT_NE(gauge, nullptr);
    const QColor outline(136, 205, 12);
    for (int level : {0, 26, 60, 99, 100}) {
        SCOPED_TRACE(level);
        gauge->setValue(level);
        const QImage image = gauge->grab().toImage();
        ASSERT_GE(image.width(), 32);
        ASSERT_GE(image.height(), 16);
        EXPECT_EQ(QColor(image.pixel(29, 2)), outline) << "the body's right edge";
        EXPECT_EQ(QColor(image.pixel(31, 8)), outline) << "the terminal";
        EXPECT_EQ(QColor(image.pixel(15, 15)), outline) << "the body's bottom edge";
    }
    // At 100 the fill reaches the body's right inside.
    EXPECT_EQ(QColor(gauge->grab().toImage().pixel(27, 12)), QColor(100, 150, 100));
}

// The profile box's rounded border runs whole round it: its drop-down arrow sits inside the border
// with no square box of its own, whose dark frame covered the border's right end.
TEST_F(DevicePageSim, TheProfileBoxKeepsItsRoundedBorderWhole) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    QComboBox* box = page.profileCombo();
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && box->isVisible() && box->count() > 0; }));
    const QImage picture = box->grab().toImage();
    const QColor border(52, 52, 86);
    const auto near = [&](int x, int y, const QColor& c) {
        const QColor p = picture.pixelColor(x, y);
        return std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) +
                   std::abs(p.blue() - c.blue()) <=
               24;
    };
    // The straight parts of the border between the bends of the 8-pixel corners.
    for (int x = 9; x < picture.width() - 9; ++x) {
        EXPECT_TRUE(near(x, 0, border)) << "top edge at x " << x << " of " << picture.width();
        EXPECT_TRUE(near(x, picture.height() - 1, border)) << "bottom edge at x " << x;
    }
    // Nothing darker than the field itself: the box's colours are its border, its ground and the
    // grey of its text and arrow.
    const QColor ground(26, 27, 49);
    int darker = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            darker += p.red() + p.green() + p.blue() < ground.red() + ground.green() + ground.blue() - 25;
        }
    EXPECT_EQ(darker, 0) << "pixels of a frame darker than the field";
}

TEST_F(DevicePageSim, ZoomStepsBetweenOneAndTwoOnTheLabelText) {
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    ASSERT_TRUE(waitUntil([&] { return loaded(page) && page.keyboardView() != nullptr; }));
    auto* bigger = page.findChild<QPushButton*>("pushButton_MoreBig");
    auto* smaller = page.findChild<QPushButton*>("pushButton_MoreSmall");
    auto* text = page.findChild<QLabel*>("label_Multiple");
    ASSERT_TRUE(bigger && smaller && text);
    smaller->click();
    EXPECT_EQ(text->text(), "1.0");
    const char* up[] = {"1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7", "1.8", "1.9", "2.0", "2.0"};
    for (const char* step : up) {
        bigger->click();
        EXPECT_EQ(text->text(), step);
    }
    EXPECT_NEAR(page.keyboardView()->getScale(), 2.0f, 0.001f);
    for (int i = 0; i < 10; ++i)
        smaller->click();
    EXPECT_EQ(text->text(), "1.0");
    smaller->click();
    EXPECT_EQ(text->text(), "1.0");
    EXPECT_NEAR(page.keyboardView()->getScale(), 1.0f, 0.001f);
}

TEST(DevicePageShell, StartsOnTheNoDevicePageWithTheKeysTabAndTheMacroButtonOutsideTheGroup) {
    DDevicePage page;
    EXPECT_TRUE(page.isTipPageShown());
    auto* keysTab = page.findChild<QAbstractButton*>("toolButton_CustomKey");
    auto* macro = page.findChild<QAbstractButton*>("toolButton_MacroDialog");
    ASSERT_TRUE(keysTab && macro);
    EXPECT_TRUE(keysTab->isChecked());
    QSignalSpy macroPage(&page, &DDevicePage::sigShowMacroPage);
    macro->click();
    EXPECT_EQ(macroPage.size(), 1);
    EXPECT_TRUE(keysTab->isChecked()) << "the macro button leaves the checked tab alone";
    EXPECT_EQ(page.findChild<QLabel*>("label_Tip")->text(), "Device not connected");
}

TEST(DevicePageShell, MusicWithoutASoundServerOrLosingItIsTold) {
    DDevicePage page;
    ASSERT_NE(page.engine(), nullptr);
    ASSERT_TRUE(QMetaObject::invokeMethod(page.engine(), "sigMusicCaptureFailed"));
    EXPECT_EQ(page.pageNotice()->currentText(),
              "Musical Rhythm needs the desktop's sound server, which could not be reached");
    ASSERT_TRUE(QMetaObject::invokeMethod(page.engine(), "sigMusicCaptureLost"));
    EXPECT_EQ(page.pageNotice()->currentText(),
              "The desktop's sound server went away; Musical Rhythm starts again when it is back");
}

} // namespace
