// The main window on a real (virtual) X server: shown, its pixels are read back from the screen,
// so a blank or broken window fails here. Title bar, list strip shown and hidden, the page area,
// the toggle button, and the minimum size on a 1920 x 1080 screen; what Quit leaves a keyboard; a
// system tray that comes and goes.
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DSettingsDia.h"
#include "FakeTrays.h"
#include "MainHidInterFace.h"
#include "MainWindowTestEnv.h"
#include "ScreenGrab.h"
#include "SimKeyboardRig.h"
#include "TestMain.h"
#include "TrayHost.h"
#include "X11WindowProbe.h"
#include "XInjector.h"
#include "XvfbServer.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Once the X server has the window where Qt put it, pointer moves aimed with Qt's geometry land
// where they are meant to; a busy machine may be slow to get there.
bool placed(XInjector& x, const QWidget& window) {
    return MainWindowTestEnv::waitUntil(
        [&] { return x.windowAt(window.winId(), window.geometry().x(), window.geometry().y()); });
}

QString geometryText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The colour must hold on a small patch, not a lone pixel.
void expectPatch(const QImage& image, const QPoint& at, const QColor& colour, const char* what) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            EXPECT_EQ(image.pixelColor(at + QPoint(dx, dy)).name(), colour.name())
                << what << " at " << at.x() + dx << "," << at.y() + dy;
        }
    }
}

TEST(MainWidgetOnX11, ShownWindowPixels) {
    DMainWidget::setProcessExit([](int) {});
    DMainWidget window;
    EXPECT_EQ(window.minimumSize(), QSize(1280, 715)); // a 1920 x 1080 screen
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    // The window's own strip and page colours lie under the device page: look at them without it.
    ASSERT_NE(window.devicePage(), nullptr);
    window.devicePage()->hide();

    QImage shot = grabScreen(window, 100);
    ASSERT_EQ(shot.size(), window.size());
    // Title bar: between the name labels and the window buttons, below the text.
    expectPatch(shot, QPoint(window.width() - 300, 40), QColor(34, 34, 58), "title bar");
    expectPatch(shot, QPoint(300, 8), QColor(34, 34, 58), "title bar");
    // The list strip and the page area below the title.
    expectPatch(shot, QPoint(80, 400), QColor(34, 34, 58), "list strip shown");
    expectPatch(shot, QPoint(700, 400), QColor(26, 27, 49), "page area");
    // The frame line under the title bar.
    EXPECT_EQ(shot.pixelColor(600, 47).name(), QColor(52, 52, 86).name()) << "line under the title";
    // The window buttons are drawn: the close button is not plain title colour.
    const QRect close = window.form()->pushButton_Close->geometry();
    const QPoint closeCentre =
        window.form()->pushButton_Close->mapTo(&window, close.center() - close.topLeft());
    EXPECT_NE(shot.pixelColor(closeCentre).name(), QColor(34, 34, 58).name());
    // The title logo is drawn: some pixels of the accent colour inside it.
    const QRect logo(window.form()->pushButton->mapTo(&window, QPoint(0, 0)),
                     window.form()->pushButton->size());
    int accent = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            accent += (c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 110) ? 1 : 0;
        }
    EXPECT_GT(accent, 50);

    // The toggle button sits on the strip's edge; hiding the list moves it and repaints the strip.
    const QRect toggle = window.listToggleButton()->geometry();
    EXPECT_EQ(toggle.x(), 163);
    EXPECT_NE(shot.pixelColor(toggle.center()).name(), QColor(26, 27, 49).name());
    window.listToggleButton()->click();
    shot = grabScreen(window, 100);
    expectPatch(shot, QPoint(80, 400), QColor(26, 27, 49), "list strip hidden");
    expectPatch(shot, QPoint(168, toggle.center().y()), QColor(26, 27, 49), "old toggle place");
    EXPECT_NE(shot.pixelColor(window.listToggleButton()->geometry().center()).name(),
              QColor(26, 27, 49).name());

    window.listToggleButton()->click();
    shot = grabScreen(window, 100);
    expectPatch(shot, QPoint(80, 400), QColor(34, 34, 58), "list strip shown again");
    if (qEnvironmentVariableIsSet("CORVYN_MAINWINDOW_SHOT")) {
        shot.save(qEnvironmentVariable("CORVYN_MAINWINDOW_SHOT"));
    }

    // A dialog dims the whole window.
    window.form()->pushButton_Setting->click();
    shot = grabScreen(window, 100);
    const QColor dimmed = shot.pixelColor(80, 700);
    EXPECT_LT(dimmed.lightness(), QColor(34, 34, 58).lightness());
}

// The real pointer on the X server, so each move reaches whichever child lies under it, as a
// user's would: every zone along the title bar resizes, and the title bar between them drags.
TEST(MainWidgetOnX11, PointerResizesFromEveryZoneAndDragsByTheTitle) {
    DMainWidget::setProcessExit([](int) {});
    XInjector pointer;
    ASSERT_TRUE(pointer.open(testmain::xvfb()->displayName().toLocal8Bit().constData()));
    DMainWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));

    struct Case {
        const char* what;
        QPoint local; // where the press lands; negative coordinates count from the right / bottom
        QPoint pull;
        const char* sides; // the sides that follow the cursor: t, b, l, r
    };
    const Case cases[] = {
        {"top, over the title bar", {600, 2}, {0, -20}, "t"},
        {"top-left corner", {2, 2}, {-20, -15}, "tl"},
        {"top-right corner", {-3, 2}, {20, -15}, "tr"},
        {"left, beside the title logo", {2, 20}, {-25, 0}, "l"},
        {"right, beside the close button", {-3, 20}, {25, 0}, "r"},
        {"left, beside the device list", {2, 400}, {-25, 0}, "l"},
        {"bottom", {640, -3}, {0, 30}, "b"},
        {"bottom-left corner", {2, -3}, {-20, 20}, "bl"},
        {"bottom-right corner", {-3, -3}, {20, 20}, "br"},
    };
    for (const Case& c : cases) {
        window.setGeometry(200, 150, 1280, 715);
        ASSERT_TRUE(placed(pointer, window)) << c.what;
        const QRect before = window.geometry();
        const QPoint local(c.local.x() < 0 ? window.width() + c.local.x() : c.local.x(),
                           c.local.y() < 0 ? window.height() + c.local.y() : c.local.y());
        const QPoint at = window.mapToGlobal(local);
        // Arrive from inside, so the hover that chooses the zone is a real move.
        pointer.moveTo(at.x() + (local.x() < 640 ? 12 : -12), at.y() + (local.y() < 357 ? 12 : -12));
        QTest::qWait(60);
        pointer.moveTo(at.x(), at.y());
        QTest::qWait(60);
        pointer.button(1, true);
        QTest::qWait(40);
        pointer.moveTo(at.x() + c.pull.x() / 2, at.y() + c.pull.y() / 2);
        QTest::qWait(40);
        const QPoint end = at + c.pull;
        pointer.moveTo(end.x(), end.y());
        QTest::qWait(60);
        pointer.button(1, false);

        // Top and left edges move to the cursor; bottom and right make the size reach it.
        QRect expected = before;
        const QString sides = QString::fromLatin1(c.sides);
        if (sides.contains('t')) {
            expected.setTop(end.y());
        }
        if (sides.contains('l')) {
            expected.setLeft(end.x());
        }
        if (sides.contains('b')) {
            expected.setHeight(end.y() - before.y());
        }
        if (sides.contains('r')) {
            expected.setWidth(end.x() - before.x());
        }
        // The window follows once it has read the pointer's last move, which a busy machine delays.
        EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.geometry() == expected; }))
            << c.what << ": " << qPrintable(geometryText(window.geometry())) << " instead of "
            << qPrintable(geometryText(expected));
    }

    window.setGeometry(200, 150, 1280, 715);
    ASSERT_TRUE(placed(pointer, window));
    const QPoint grip = window.mapToGlobal(QPoint(600, 22));
    pointer.moveTo(grip.x(), grip.y());
    QTest::qWait(60);
    pointer.button(1, true);
    QTest::qWait(40);
    pointer.moveTo(grip.x() + 40, grip.y() + 30);
    QTest::qWait(60);
    pointer.button(1, false);
    EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.geometry() == QRect(240, 180, 1280, 715); }))
        << "drag by the title: " << qPrintable(geometryText(window.geometry()));
}

// The settings dialog has the keyboard as soon as it opens: Escape typed on the real keyboard
// closes it and its overlay, with no click into it first.
TEST(MainWidgetOnX11, EscapeClosesTheSettingsDialogStraightAway) {
    DMainWidget::setProcessExit([](int) {});
    XInjector keyboard;
    ASSERT_TRUE(keyboard.open(testmain::xvfb()->displayName().toLocal8Bit().constData()));
    DMainWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    // Clicked with the real pointer, which stays on the gear, over the main window.
    QPushButton* gear = window.form()->pushButton_Setting;
    const QPoint onGear = gear->mapToGlobal(gear->rect().center());
    keyboard.moveTo(onGear.x(), onGear.y());
    QTest::qWait(60);
    keyboard.button(1, true);
    keyboard.button(1, false);
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.findChild<DSettingsDia*>() != nullptr; }));
    QPointer<DSettingsDia> dialog = window.findChild<DSettingsDia*>();
    QPointer<QWidget> overlay = window.overlay();
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 20000));
    // The dialog takes the keyboard by itself; the X server hands it over a moment after it shows.
    ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return QApplication::activeWindow() == dialog; }))
        << "the dialog never got the keyboard";
    const unsigned escape = 9; // the X server's keycode of Escape
    keyboard.tap(escape);
    EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    })) << "Escape did not reach the dialog";
    EXPECT_TRUE(overlay.isNull() || !overlay->isVisible());
}
// A tray that starts after the window (the desktop's panel after the program, at login) docks the
// window's icon, through which a hidden window comes back; a tray that ends brings back a window
// hidden in it. Twice, as a panel that restarts.
TEST(MainWidgetOnX11, TheWindowFollowsATrayThatComesAfterItAndGoes) {
    const QString display = testmain::xvfb()->displayName();
    DMainWidget::setProcessExit([](int) {});
    DMainWidget::setTrayProbe({});
    XInjector pointer;
    ASSERT_TRUE(pointer.open(display.toLocal8Bit().constData()));
    ASSERT_FALSE(X11WindowProbe(display).hasSystemTray());
    DMainWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    EXPECT_EQ(window.trayIcon(), nullptr);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        {
            TrayHost tray;
            ASSERT_TRUE(tray.start(display));
            // Docked, the icon lies in the tray at the bottom of the screen; before, at the origin.
            ASSERT_TRUE(MainWindowTestEnv::waitUntil(
                [&] {
                    return window.trayIcon() != nullptr && window.trayIcon()->geometry().y() > 0 &&
                           !window.trayIcon()->geometry().isEmpty();
                },
                30000))
                << "no icon docked in the tray";
            window.hide();
            const QPoint icon = window.trayIcon()->geometry().center();
            pointer.moveTo(icon.x(), icon.y());
            QTest::qWait(60);
            pointer.button(1, true);
            pointer.button(1, false);
            EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.isVisible(); }, 30000))
                << "a click on the tray icon did not bring the window back";
            window.hide();
        }
        EXPECT_TRUE(MainWindowTestEnv::waitUntil(
            [&] { return window.trayIcon() == nullptr && window.isVisible(); }, 30000))
            << "the window stayed hidden in a tray that is gone";
    }
}
// The program's own words about the tray, as it logs them.
class TrayLog {
public:
    TrayLog() { previous() = qInstallMessageHandler(&TrayLog::take); }
    ~TrayLog() {
        qInstallMessageHandler(previous());
        lines().clear();
    }
    // The last thing said about the tray coming or going.
    static QString lastWord() {
        for (auto it = lines().crbegin(); it != lines().crend(); ++it)
            if (it->contains("[Tray] a system tray came") || it->contains("[Tray] the system tray left"))
                return *it;
        return QString();
    }

private:
    static QStringList& lines() {
        static QStringList said;
        return said;
    }
    static QtMessageHandler& previous() {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.contains("[Tray]"))
            lines() << text;
        if (previous() != nullptr)
            previous()(type, context, text);
    }
};

// Trays that came and went, the last of them gone: the X server has no tray, and Qt's own answer
// may still name a tray window it looked up as it ended, or one that gave the selection up. The
// window must take the server's word, also when closed the moment the tray went: the close button
// ends the program instead of hiding the window where nothing brings it back, no tray icon is
// left, and the log says the tray left. A real tray that comes next docks the icon again (Qt,
// too, has let the old tray go), and closing hides the window in it.
TEST(MainWidgetOnX11, TraysThatCameAndWentLeaveTheCloseButtonQuitting) {
    const QString display = testmain::xvfb()->displayName();
    QList<int> exits;
    DMainWidget::setProcessExit([&exits](int code) { exits << code; });
    DMainWidget::setTrayProbe({});
    FakeTrays trays;
    ASSERT_TRUE(trays.connected());
    ASSERT_EQ(trays.owner(), xcb_window_t(XCB_WINDOW_NONE));

    const struct {
        const char* what;
        std::function<void(DMainWidget&)> traysComeAndGo;
    } cases[] = {
        {"a tray that dies right after taking the selection",
         [&trays](DMainWidget&) { trays.ends(trays.comes()); }},
        {"a burst of short-lived trays",
         [&trays](DMainWidget&) {
             for (int i = 0; i < 40; ++i)
                 trays.ends(trays.comes());
         }},
        {"short-lived trays taking over from one another, the last ending",
         [&trays](DMainWidget&) {
             xcb_window_t last = trays.comes();
             for (int i = 0; i < 40; ++i) {
                 const xcb_window_t next = trays.comes();
                 trays.ends(last);
                 last = next;
             }
             trays.ends(last);
         }},
        {"a tray that gives the selection up and keeps its window",
         [&trays](DMainWidget& window) {
             trays.comes();
             ASSERT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.trayIcon() != nullptr; }))
                 << "the tray was never seen";
             trays.givesUp();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSettings(MainWindowTestEnv::userConfigDir() + "/DravikConfig.ini", QSettings::IniFormat)
            .setValue("CloseToTray/isCloseToTray", true);
        TrayLog log;
        DMainWidget window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return window.trayIcon() == nullptr; }))
            << "an icon for the tray of the case before, which is gone";
        c.traysComeAndGo(window);
        ASSERT_EQ(trays.owner(), xcb_window_t(XCB_WINDOW_NONE));

        // At once, as a user who closes the window the moment the tray went.
        exits.clear();
        window.form()->pushButton_Close->click();
        EXPECT_EQ(exits, QList<int>{0}) << "the window was hidden with no tray to bring it back";
        EXPECT_EQ(window.trayIcon(), nullptr) << "a tray icon for a tray that is gone";
        EXPECT_FALSE(TrayLog::lastWord().contains("came")) << TrayLog::lastWord().toStdString();

        // The desktop's panel comes back: the icon docks in it, and closing hides the window there.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        TrayHost tray;
        ASSERT_TRUE(tray.start(display));
        EXPECT_TRUE(MainWindowTestEnv::waitUntil(
            [&] {
                return window.trayIcon() != nullptr && window.trayIcon()->geometry().y() > 0 &&
                       !window.trayIcon()->geometry().isEmpty();
            },
            30000))
            << "no icon docked in the tray that came back";
        EXPECT_TRUE(TrayLog::lastWord().contains("came")) << TrayLog::lastWord().toStdString();
        exits.clear();
        window.form()->pushButton_Close->click();
        EXPECT_TRUE(exits.isEmpty());
        EXPECT_FALSE(window.isVisible());
    }
}

// Runs a check when the window is hidden, before anything else happens.
class QueueAtHide : public QObject {
public:
    QueueAtHide(QWidget* window, std::function<void()> check) : m_check(std::move(check)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide && m_check) {
            m_check();
            m_check = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_check;
};

// Quit ends the program, whose keyboard links end with the process: what they still hold is lost.
// The light synchronisation's end, which the close sends while the keyboard is streaming the
// picture's colours, must have reached the keyboard by the end of the close.
TEST(MainWidgetOnX11, QuitLeavesTheKeyboardWithItsLightSynchronisationSwitchedOff) {
    QList<int> exits;
    DMainWidget::setProcessExit([&exits](int code) { exits << code; });
    SimKeyboardRig rig(QFile::encodeName(MainWindowTestEnv::simDir()).toStdString(),
                       SimKeyboardRig::Trace::On);
    ASSERT_TRUE(rig.add("quit", "T41RGB"));
    // The last synchronisation switch the keyboard received (0x16, one payload byte), and whether
    // colours (0x0E) followed it.
    const auto lastSwitch = [&rig] {
        const std::vector<std::string> reports = rig.receivedReports("quit");
        for (auto it = reports.rbegin(); it != reports.rend(); ++it)
            if (it->rfind("011600000001", 0) == 0)
                return it->substr(0, 14);
        return std::string();
    };
    const auto streaming = [&rig] {
        const std::vector<std::string> reports = rig.receivedReports("quit");
        return !reports.empty() && reports.back().rfind("010e", 0) == 0;
    };
    // Whether the report is still queued at that moment depends on where the keyboard's worker
    // thread is in its turn: a few runs, each with a window and a link of its own.
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        auto window = std::make_unique<DMainWidget>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 20000));
        ASSERT_TRUE(MainWindowTestEnv::waitUntil(
            [&] { return lastSwitch() == "01160000000101" && streaming(); }, 30000))
            << "the keyboard was never shown";
        const QList<DDeviceKeyboardLink*> links = window->devicePage()->getHidLinkMap().values();
        ASSERT_EQ(links.size(), 1);
        const MainHidInterFace* worker = links.first()->getHidInterface();
        ASSERT_NE(worker, nullptr);

        // Looked at as the window hides, straight after its close: the process may end from here on.
        int unsentAtHide = -1;
        QueueAtHide probe(window.get(), [&] { unsentAtHide = worker->sendQueueSize(); });
        exits.clear();
        window->trayActions().at(3)->trigger();
        EXPECT_EQ(exits, QList<int>{0});
        EXPECT_EQ(unsentAtHide, 0) << "reports the process would end with unsent";
        window.reset();
        EXPECT_TRUE(MainWindowTestEnv::waitUntil([&] { return lastSwitch() == "01160000000100"; }, 15000))
            << "the keyboard was let go with its light still synchronised";
    }
}

} // namespace
