// The hook against a private X server: real XRecord observation, real keyboard grab, events
// injected by a second client through XTest.
#include "ScopedEnv.h"
#include "WindowsHookInterface.h"
#include "XInjector.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {
using Tuple = std::tuple<int, int, int, int>; // vk, scan, isDown, flags

struct MouseRecord {
    int message;
    int x;
    int y;
    unsigned mouseData;
    bool operator==(const MouseRecord& o) const {
        return message == o.message && x == o.x && y == o.y && mouseData == o.mouseData;
    }
};
std::ostream& operator<<(std::ostream& os, const MouseRecord& m) {
    return os << "{" << m.message << ", " << m.x << ", " << m.y << ", 0x" << std::hex << m.mouseData
              << std::dec << "}";
}

XvfbServer* g_server = nullptr;
QGuiApplication* g_app = nullptr;

class X11Environment : public ::testing::Environment {
public:
    void SetUp() override {
        ::unsetenv("XDG_SESSION_TYPE");
        g_server = new XvfbServer;
        ASSERT_TRUE(g_server->start()) << "Xvfb did not start";
        ::setenv("DISPLAY", g_server->displayName().toLocal8Bit().constData(), 1);
        static int argc = 1;
        static char name[] = "test_hooks_x11";
        static char* argv[] = {name, nullptr};
        g_app = new QGuiApplication(argc, argv); // offscreen: the program's own windows need no X
    }
    void TearDown() override {
        WindowsHookInterface::uninstallHook();
        delete g_app;
        g_app = nullptr;
        delete g_server;
        g_server = nullptr;
    }
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new X11Environment);

bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void pumpFor(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;
constexpr unsigned kKeyC = 54;
constexpr unsigned kKeyF12 = 96; // the sentinel: its arrival means everything before it arrived
constexpr unsigned kNumLock = 77;
constexpr unsigned kKeypad7 = 79;

class HookX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(injector.open(qgetenv("DISPLAY").constData()));
        hook = std::make_unique<WindowsHookInterface>();
        QObject::connect(
            hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key,
            [this](int vk, int scan, int down, int flags) { keys.emplace_back(vk, scan, down, flags); });
        QObject::connect(
            hook.get(), &WindowsHookInterface::sigMacroKeyboardEvent,
            [this](int vk, int scan, int down, int flags) { macroKeys.emplace_back(vk, scan, down, flags); });
        QObject::connect(hook.get(), &WindowsHookInterface::sigMacroMouseEvent,
                         [this](int code, WPARAM wParam, LPARAM lParam) {
                             EXPECT_EQ(code, 0);
                             const auto* rec = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
                             mice.push_back({static_cast<int>(wParam), rec->pt.x, rec->pt.y, rec->mouseData});
                         });
    }
    void TearDown() override {
        hook->stopHook();
        hook.reset();
        pumpFor(20);
    }

    // Taps the sentinel and waits until the hook (in list `seen`) has reported its release.
    bool syncThrough(const std::vector<Tuple>& seen) {
        injector.tap(kKeyF12);
        return waitUntil([&] { return !seen.empty() && seen.back() == Tuple(0x7B, 0x58, 0, 0x80); });
    }
    static std::vector<Tuple> withoutSentinel(std::vector<Tuple> v) {
        std::vector<Tuple> out;
        for (const Tuple& t : v) {
            if (std::get<0>(t) != 0x7B) {
                out.push_back(t);
            }
        }
        return out;
    }

    XInjector injector;
    std::unique_ptr<WindowsHookInterface> hook;
    std::vector<Tuple> keys;
    std::vector<Tuple> macroKeys;
    std::vector<MouseRecord> mice;
};

TEST_F(HookX11, HeldKeyIsOnePressAndOneReleaseWhateverTheRepeat) {
    injector.setFastAutoRepeat();
    ASSERT_TRUE(injector.createFocusWindow());
    for (int mode : {5, 2}) {
        SCOPED_TRACE(mode);
        keys.clear();
        injector.readWindowKeys();
        ASSERT_EQ(hook->startHook(mode), 1);
        injector.key(kKeyA, true);
        if (mode == 5) {
            // Held until the other client has seen the repeats, so there were repeats to drop,
            // however late a busy machine makes them.
            int presses = 0;
            EXPECT_TRUE(waitUntil([&] {
                for (const auto& k : injector.readWindowKeys())
                    presses += (k.press && k.keycode == kKeyA) ? 1 : 0;
                return presses >= 2;
            }));
        } else {
            pumpFor(700); // several repeat periods; the grab keeps them from the other client
        }
        injector.key(kKeyA, false);
        ASSERT_TRUE(syncThrough(keys));
        EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x41, 0x1E, 1, 0x00}, {0x41, 0x1E, 0, 0x80}}));
        hook->stopHook();
    }
}

TEST_F(HookX11, ModeTwoSwallowsKeysModeFiveLetsThemThrough) {
    ASSERT_TRUE(injector.createFocusWindow());
    injector.readWindowKeys();

    ASSERT_EQ(hook->startHook(2), 1);
    EXPECT_TRUE(WindowsHookInterface::isKeyboardGrabbed());
    injector.tap(kKeyB);
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x42, 0x30, 1, 0}, {0x42, 0x30, 0, 0x80}}));
    hook->stopHook();
    // C after the stop reaches the window; B, typed before it while swallowed, must not have.
    injector.tap(kKeyC);
    std::vector<XInjector::WindowKey> seen;
    ASSERT_TRUE(injector.waitForWindowKey(kKeyC, 10000, &seen));
    for (const auto& k : seen) {
        EXPECT_NE(k.keycode, kKeyB) << "a key swallowed in mode 2 reached another client";
    }

    keys.clear();
    ASSERT_EQ(hook->startHook(5), 1);
    EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
    injector.tap(kKeyB);
    seen.clear();
    EXPECT_TRUE(injector.waitForWindowKey(kKeyB, 10000, &seen)) << "mode 5 must pass keys on";
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x42, 0x30, 1, 0}, {0x42, 0x30, 0, 0x80}}));
}

TEST_F(HookX11, FlagsTellSidesExtendedKeysAndAlt) {
    struct Case {
        const char* name;
        std::vector<std::pair<unsigned, bool>> strokes;
        std::vector<Tuple> expected;
    };
    const std::vector<Case> cases = {
        {"right Ctrl", {{105, true}, {105, false}}, {{0xA3, 0x1D, 1, 0x01}, {0xA3, 0x1D, 0, 0x81}}},
        {"left Ctrl", {{37, true}, {37, false}}, {{0xA2, 0x1D, 1, 0x00}, {0xA2, 0x1D, 0, 0x80}}},
        {"keypad Enter", {{104, true}, {104, false}}, {{0x0D, 0x1C, 1, 0x01}, {0x0D, 0x1C, 0, 0x81}}},
        {"Return", {{36, true}, {36, false}}, {{0x0D, 0x1C, 1, 0x00}, {0x0D, 0x1C, 0, 0x80}}},
        {"right Shift", {{62, true}, {62, false}}, {{0xA1, 0x36, 1, 0x00}, {0xA1, 0x36, 0, 0x80}}},
        {"Delete", {{119, true}, {119, false}}, {{0x2E, 0x53, 1, 0x01}, {0x2E, 0x53, 0, 0x81}}},
        {"Alt+A",
         {{64, true}, {kKeyA, true}, {kKeyA, false}, {64, false}},
         {{0xA4, 0x38, 1, 0x20}, {0x41, 0x1E, 1, 0x20}, {0x41, 0x1E, 0, 0xA0}, {0xA4, 0x38, 0, 0x80}}},
        {"AltGr", {{108, true}, {108, false}}, {{0xA5, 0x38, 1, 0x21}, {0xA5, 0x38, 0, 0x81}}},
    };
    ASSERT_EQ(hook->startHook(2), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.clear();
        for (const auto& stroke : c.strokes) {
            injector.key(stroke.first, stroke.second);
        }
        ASSERT_TRUE(syncThrough(keys));
        EXPECT_EQ(withoutSentinel(keys), c.expected);
    }
}

// A receiver that turns the event loop while it handles a key (a wait, a dialog) meets the keys
// pressed meanwhile inside that loop, in order and once each, instead of none until it returns.
TEST_F(HookX11, AReceiverThatTurnsTheEventLoopGetsTheNextKeysThere) {
    ASSERT_EQ(hook->startHook(2), 1);
    bool nested = false;
    bool seenInside = false;
    QObject::connect(hook.get(), &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key,
                     [&](int vk, int, int down, int) {
                         if (nested) {
                             seenInside = seenInside || (vk == 0x42 && down == 0);
                             return;
                         }
                         if (vk != 0x41 || down != 1)
                             return;
                         nested = true;
                         injector.tap(kKeyB);
                         QEventLoop loop;
                         QTimer::singleShot(15000, &loop, &QEventLoop::quit);
                         QTimer poll;
                         QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                             if (seenInside)
                                 loop.quit();
                         });
                         poll.start(5);
                         loop.exec();
                         nested = false;
                     });
    injector.tap(kKeyA);
    ASSERT_TRUE(waitUntil([&] { return keys.size() >= 4 && !nested; }, 30000));
    EXPECT_TRUE(seenInside) << "the key pressed while the receiver waited came only after it returned";
    EXPECT_EQ(
        keys,
        (std::vector<Tuple>{
            {0x41, 0x1E, 1, 0x00}, {0x41, 0x1E, 0, 0x80}, {0x42, 0x30, 1, 0x00}, {0x42, 0x30, 0, 0x80}}));
}

TEST_F(HookX11, KeypadKeysFollowNumLockIncludingTheStateAtStart) {
    if (injector.numLockOn()) {
        injector.tap(kNumLock);
    }
    ASSERT_FALSE(injector.numLockOn());
    ASSERT_EQ(hook->startHook(2), 1);
    injector.tap(kKeypad7);
    injector.tap(kNumLock);
    injector.tap(kKeypad7);
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x24, 0x47, 1, 0},
                                                         {0x24, 0x47, 0, 0x80},
                                                         {0x90, 0x45, 1, 0x01},
                                                         {0x90, 0x45, 0, 0x81},
                                                         {0x67, 0x47, 1, 0},
                                                         {0x67, 0x47, 0, 0x80}}));
    EXPECT_TRUE(injector.numLockOn()) << "the lock keeps working while the keyboard is grabbed";

    hook->stopHook();
    keys.clear();
    ASSERT_EQ(hook->startHook(2), 1);
    injector.tap(kKeypad7);
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x67, 0x47, 1, 0}, {0x67, 0x47, 0, 0x80}}));
    injector.tap(kNumLock);
    ASSERT_TRUE(syncThrough(keys));
}

TEST_F(HookX11, MouseButtonsReachTheMacroRelayInModeOneOnly) {
    auto clickAll = [this] {
        injector.moveTo(200, 150);
        for (unsigned b : {1u, 3u, 2u}) {
            injector.button(b, true);
            injector.moveTo(210, 160);
            injector.button(b, false);
            injector.moveTo(200, 150);
        }
        injector.button(4, true); // one wheel notch away from the user
        injector.button(4, false);
    };
    ASSERT_EQ(hook->startHook(1), 1);
    EXPECT_TRUE(WindowsHookInterface::isMouseHookInstalled());
    clickAll();
    ASSERT_TRUE(syncThrough(macroKeys));
    EXPECT_EQ(mice, (std::vector<MouseRecord>{{513, 200, 150, 0},
                                              {514, 210, 160, 0},
                                              {516, 200, 150, 0},
                                              {517, 210, 160, 0},
                                              {519, 200, 150, 0},
                                              {520, 210, 160, 0},
                                              {522, 200, 150, 0x00780000u}}));
    EXPECT_TRUE(keys.empty()) << "mode 1 keys go to the macro relay only";
    hook->stopHook();

    mice.clear();
    ASSERT_EQ(hook->startHook(2), 1);
    EXPECT_FALSE(WindowsHookInterface::isMouseHookInstalled());
    clickAll();
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_TRUE(mice.empty());
    EXPECT_TRUE(withoutSentinel(macroKeys).empty());
}

TEST_F(HookX11, StartWithoutStopOnlyChangesTheModeAndMovesNeverReachTheRelay) {
    ASSERT_EQ(hook->startHook(1), 1);
    // Straight from the mouse procedure: a move is never relayed, a button is (mode 1 only).
    WindowsHookInterface::mouseHookProc(0x200, 5, 6, 0, 1);
    WindowsHookInterface::mouseHookProc(0x201, 5, 6, 0, 2);
    EXPECT_EQ(mice, (std::vector<MouseRecord>{{0x201, 5, 6, 0}}));

    // Callers always stop first; when one does not, the installation stays as it was (mouse
    // included) and only the mode changes: keys now go to the capture signal, buttons nowhere.
    mice.clear();
    ASSERT_EQ(hook->startHook(2), 1);
    EXPECT_EQ(hook->hookMode(), 2);
    EXPECT_TRUE(WindowsHookInterface::isMouseHookInstalled());
    EXPECT_TRUE(WindowsHookInterface::isKeyboardGrabbed());
    WindowsHookInterface::mouseHookProc(0x201, 5, 6, 0, 3);
    EXPECT_TRUE(mice.empty());
    macroKeys.clear();
    keys.clear();
    injector.tap(kKeyB);
    ASSERT_TRUE(syncThrough(keys));
    EXPECT_EQ(withoutSentinel(keys), (std::vector<Tuple>{{0x42, 0x30, 1, 0}, {0x42, 0x30, 0, 0x80}}));
    EXPECT_TRUE(macroKeys.empty());

    // Mode 5 in the same way lets keys through at once: the grab follows the mode.
    ASSERT_EQ(hook->startHook(5), 1);
    EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
    EXPECT_TRUE(injector.tryGrabKeyboard());
}

TEST_F(HookX11, GrabIsReleasedOnStopOnHideAndWithTheObject) {
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(hook->startHook(mode), 1);
        EXPECT_FALSE(injector.tryGrabKeyboard()) << "swallowing modes hold the keyboard";
        hook->stopHook();
        EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
        EXPECT_TRUE(injector.tryGrabKeyboard());
    }

    // The program's last window hiding gives the keyboard back; observation goes on.
    QWindow window;
    window.resize(100, 100);
    window.show();
    ASSERT_EQ(hook->startHook(2), 1);
    window.hide();
    EXPECT_TRUE(waitUntil([] { return !WindowsHookInterface::isKeyboardGrabbed(); }));
    EXPECT_TRUE(injector.tryGrabKeyboard());
    EXPECT_TRUE(WindowsHookInterface::isKeyboardHookInstalled());
    ASSERT_TRUE(syncThrough(keys));
    hook->stopHook();

    // The hook object going away takes the capture with it.
    ASSERT_EQ(hook->startHook(3), 1);
    hook.reset();
    EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
    EXPECT_TRUE(injector.tryGrabKeyboard());
    hook = std::make_unique<WindowsHookInterface>();
}

TEST_F(HookX11, LockAndCtrlKeysStayUsableWhileTheKeyboardIsHeld) {
    ASSERT_TRUE(injector.createFocusWindow());
    injector.moveTo(50, 50); // over the other program's window
    constexpr unsigned kCapsLock = 66;
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        keys.clear();
        macroKeys.clear();
        ASSERT_EQ(hook->startHook(mode), 1);
        ASSERT_TRUE(WindowsHookInterface::isKeyboardGrabbed());
        std::vector<Tuple>& seen = mode == 1 ? macroKeys : keys;

        // The lock still toggles for the whole desktop, and the hook reports the key.
        const bool capsBefore = injector.capsLockOn();
        injector.tap(kCapsLock);
        ASSERT_TRUE(syncThrough(seen));
        EXPECT_EQ(withoutSentinel(seen), (std::vector<Tuple>{{0x14, 0x3A, 1, 0}, {0x14, 0x3A, 0, 0x80}}));
        EXPECT_NE(injector.capsLockOn(), capsBefore);
        injector.tap(kCapsLock);

        // A Ctrl key held during a click in another program still makes it a Ctrl+click there.
        for (unsigned ctrl : {37u, 105u}) {
            SCOPED_TRACE(ctrl);
            injector.readWindowKeys();
            injector.key(ctrl, true);
            injector.button(1, true);
            injector.button(1, false);
            injector.key(ctrl, false);
            unsigned state = 0;
            ASSERT_TRUE(injector.waitForWindowButton(10000, &state));
            EXPECT_NE(state & XInjector::kControlMask, 0u);
        }
        seen.clear();
        ASSERT_TRUE(syncThrough(seen));
        hook->stopHook();
    }
}

TEST_F(HookX11, KeyboardHeldByAnotherProgramFailsTheStartAndLeavesNothingRunning) {
    QStringList told;
    QObject::connect(hook.get(), &WindowsHookInterface::sigHookUnavailable,
                     [&told](const QString& reason) { told << reason; });
    ASSERT_TRUE(injector.holdKeyboard());
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(hook->startHook(mode), 0);
        // Neither half of a macro capture stays behind when the keyboard part cannot be had.
        EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
        EXPECT_FALSE(WindowsHookInterface::isMouseHookInstalled());
        EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
        EXPECT_FALSE(WindowsHookInterface::lastError().isEmpty());
        injector.tap(kKeyB);
        injector.button(1, true);
        injector.button(1, false);
        pumpFor(100);
        EXPECT_TRUE(keys.empty());
        EXPECT_TRUE(macroKeys.empty());
        EXPECT_TRUE(mice.empty());
    }
    EXPECT_TRUE(told.isEmpty()) << "the session itself can capture: nothing for the user to fix";
    // Mode 5 takes no grab and works meanwhile.
    EXPECT_EQ(hook->startHook(5), 1);
    hook->stopHook();

    injector.releaseKeyboard();
    ASSERT_EQ(hook->startHook(1), 1);
    EXPECT_TRUE(WindowsHookInterface::isMouseHookInstalled());
    EXPECT_TRUE(WindowsHookInterface::isKeyboardGrabbed());
    EXPECT_TRUE(WindowsHookInterface::lastError().isEmpty());
}

QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) {
        g_warnings << text;
    }
}

TEST_F(HookX11, StartFailsCleanlyWithoutUsableX11) {
    const QByteArray display = qgetenv("DISPLAY");
    QStringList told;
    QObject::connect(hook.get(), &WindowsHookInterface::sigHookUnavailable,
                     [&told](const QString& reason) { told << reason; });
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    // Put back however the test ends.
    const struct PutBack {
        QtMessageHandler handler;
        ~PutBack() { qInstallMessageHandler(handler); }
    } putBack{previous};
    struct Case {
        const char* name;
        const char* display;
        const char* session;
    };
    const Case cases[] = {
        {"no DISPLAY", nullptr, nullptr},
        {"display not running", ":4095", nullptr},
        {"Wayland session", display.constData(), "wayland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back however the case ends.
        const ScopedEnv displayNamed("DISPLAY", c.display);
        const ScopedEnv sessionNamed("XDG_SESSION_TYPE", c.session);
        const int toldBefore = told.size();
        for (int round = 0; round < 2; ++round) {
            for (int mode : {1, 2, 5}) {
                SCOPED_TRACE(mode);
                g_warnings.clear();
                EXPECT_EQ(hook->startHook(mode), 0);
                EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
                EXPECT_FALSE(WindowsHookInterface::isMouseHookInstalled());
                EXPECT_FALSE(WindowsHookInterface::lastError().isEmpty());
                // Nothing was installed, so the keyboard hook is what failed, in every mode.
                EXPECT_EQ(g_warnings.filter(QStringLiteral("Set keyboard Hook error, error code=")).size(), 1)
                    << g_warnings.join(QLatin1Char('|')).toStdString();
                EXPECT_TRUE(g_warnings.filter(QStringLiteral("Set mouse Hook error")).isEmpty());
            }
        }
        // Six failed starts for one reason: the user is told once.
        ASSERT_EQ(told.size(), toldBefore + 1);
        EXPECT_EQ(told.last(), WindowsHookInterface::lastError());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(told.size(), 3) << "each reason is its own notice";
    EXPECT_TRUE(injector.tryGrabKeyboard());
    EXPECT_EQ(hook->startHook(2), 1);
    EXPECT_TRUE(WindowsHookInterface::lastError().isEmpty());
}

TEST_F(HookX11, ProcedureDispatchSwallowAndHeldKeys) {
    // Swallow verdicts per mode, straight from the keyboard procedure.
    struct Verdict {
        int mode;
        int vk;
        int swallowed;
    };
    const Verdict verdicts[] = {
        {2, 0x41, 1}, {2, 0x14, 0}, {2, 0x90, 0}, {2, 0x91, 0}, {2, 0xA2, 0}, {2, 0xA3, 0}, {2, 0xA0, 1},
        {3, 0x41, 1}, {3, 0xA3, 0}, {1, 0x41, 1}, {1, 0x14, 0}, {5, 0x41, 0}, {5, 0x14, 0},
    };
    for (const Verdict& v : verdicts) {
        SCOPED_TRACE(::testing::Message() << "mode " << v.mode << " vk " << v.vk);
        hook->stopHook();
        ASSERT_EQ(hook->startHook(v.mode), 1);
        EXPECT_EQ(WindowsHookInterface::keyboardHookProc(v.vk, 0, 0x00), v.swallowed);
        EXPECT_EQ(WindowsHookInterface::keyboardHookProc(v.vk, 0, 0x80), v.swallowed);
    }

    hook->stopHook();
    ASSERT_EQ(hook->startHook(5), 1);
    keys.clear();
    WindowsHookInterface::keyboardHookProc(0x41, 0x1E, 0x00); // press
    WindowsHookInterface::keyboardHookProc(0x41, 0x1E, 0x00); // its repeat: dropped
    WindowsHookInterface::keyboardHookProc(0x41, 0x1E, 0x80);
    WindowsHookInterface::keyboardHookProc(0x42, 0x30, 0x80); // release of a key never pressed
    // An injected press is a press like any other: its repeat is dropped, its release passes.
    WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x10);
    WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x10);
    WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x90);
    EXPECT_EQ(keys, (std::vector<Tuple>{{0x41, 0x1E, 1, 0x00},
                                        {0x41, 0x1E, 0, 0x80},
                                        {0x42, 0x30, 0, 0x80},
                                        {0x43, 0x2E, 1, 0x10},
                                        {0x43, 0x2E, 0, 0x90}}));

    // A key left held at a stop is forgotten by the next start, except in mode 4.
    struct Restart {
        int mode;
        size_t dispatched;
    };
    for (const Restart& r : {Restart{5, 1}, Restart{4, 0}}) {
        SCOPED_TRACE(r.mode);
        hook->stopHook();
        ASSERT_EQ(hook->startHook(5), 1);
        WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x00);
        hook->stopHook();
        ASSERT_EQ(hook->startHook(r.mode), 1);
        keys.clear();
        WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x00);
        EXPECT_EQ(keys.size(), r.dispatched);
        WindowsHookInterface::keyboardHookProc(0x43, 0x2E, 0x80);
    }

    // Not installed: nothing is dispatched.
    hook->stopHook();
    keys.clear();
    EXPECT_EQ(WindowsHookInterface::keyboardHookProc(0x41, 0x1E, 0x00), 0);
    EXPECT_TRUE(keys.empty());
}
} // namespace
