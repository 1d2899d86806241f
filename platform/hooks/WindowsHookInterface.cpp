#include "WindowsHookInterface.h"

#include "HeldKeyList.h"
#include "HookKeyRules.h"
#include "X11InputHook.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

namespace {
// Process-wide: one capture, one held-key list and one registry for every hook object.
struct HookState {
    QPointer<X11InputHook> backend;
    bool keyboardInstalled = false;
    bool mouseInstalled = false;
    HeldKeyList held;
    QMap<QString, QPointer<WindowsHookInterface>> registry;
    QString lastError;
    bool keyboardHeld = false;
    QSet<QString> toldReasons;
};

HookState& state() {
    static HookState s;
    return s;
}

const QString kRegistryName = QStringLiteral("HOOK");

void uninstallAtExit() {
    WindowsHookInterface::uninstallHook();
}

X11InputHook* backend() {
    HookState& s = state();
    if (s.backend.isNull() && QCoreApplication::instance() != nullptr) {
        // Owned by the application, so it goes (and releases the keyboard) with it at the latest.
        s.backend = new X11InputHook(QCoreApplication::instance());
        QObject::connect(s.backend.data(), &X11InputHook::keyEvent,
                         [](int vk, int scan, int flags, unsigned long) {
                             WindowsHookInterface::keyboardHookProc(vk, scan, flags);
                         });
        QObject::connect(s.backend.data(), &X11InputHook::mouseEvent, &WindowsHookInterface::mouseHookProc);
        qAddPostRoutine(uninstallAtExit);
    }
    return s.backend.data();
}
} // namespace

WindowsHookInterface::WindowsHookInterface(QObject* parent) : QObject(parent) {
    state().registry.insert(kRegistryName, this);
}

WindowsHookInterface::~WindowsHookInterface() {
    // Events for an object that is gone would reach no one while the keyboard stays captured:
    // the registered object takes the capture with it.
    HookState& s = state();
    if (s.registry.value(kRegistryName).data() == this) {
        uninstallHook();
    }
}

int WindowsHookInterface::startHook(int mode) {
    m_hookMode = mode;
    if (mode != 4) {
        state().held.clear();
    }
    return installHook();
}

int WindowsHookInterface::stopHook() {
    return uninstallHook();
}

int WindowsHookInterface::installHook() {
    HookState& s = state();
    X11InputHook* capture = backend();
    const bool swallow = HookKeyRules::modeSwallowsKeys(m_hookMode);
    if (s.keyboardInstalled || s.mouseInstalled) {
        // Already capturing: the procedures read the mode on every event; only the grab follows it.
        return (capture != nullptr && capture->setSwallowKeys(swallow)) ? 1 : 0;
    }
    if (capture == nullptr) {
        return installFailed(QStringLiteral("no application object"), false);
    }
    // Keyboard and mouse are set up together, so a failure never leaves one of them behind: a
    // keyboard capture left running after a failed macro start would swallow keys while the
    // macro editor reports that recording did not start.
    const bool withMouse = m_hookMode == 1;
    s.keyboardHeld = false;
    if (!capture->start(withMouse, swallow)) {
        s.keyboardHeld = capture->lastStartFoundKeyboardHeld();
        return installFailed(capture->lastError(), !s.keyboardHeld);
    }
    s.lastError.clear();
    s.keyboardInstalled = true;
    s.mouseInstalled = withMouse;
    return 1;
}

int WindowsHookInterface::installFailed(const QString& why, bool sessionWithoutCapture) {
    HookState& s = state();
    s.lastError = why;
    // The keyboard part is set up first and the mouse part cannot fail on its own here, so every
    // failure is the keyboard hook's.
    qWarning("Set keyboard Hook error, error code=%ld (%s)", 1L, qPrintable(why));
    // The user hears of each reason once per run, not at every capture attempt.
    if (sessionWithoutCapture && !s.toldReasons.contains(why)) {
        s.toldReasons.insert(why);
        emit sigHookUnavailable(why);
    }
    return 0;
}

int WindowsHookInterface::uninstallHook() {
    HookState& s = state();
    if (!s.backend.isNull()) {
        s.backend->stop();
    }
    s.keyboardInstalled = false;
    s.mouseInstalled = false;
    return 1;
}

bool WindowsHookInterface::isKeyboardHookInstalled() {
    return state().keyboardInstalled;
}

bool WindowsHookInterface::isMouseHookInstalled() {
    return state().mouseInstalled;
}

bool WindowsHookInterface::isKeyboardGrabbed() {
    HookState& s = state();
    return !s.backend.isNull() && s.backend->isGrabbed();
}

QString WindowsHookInterface::lastError() {
    return state().lastError;
}

bool WindowsHookInterface::lastStartFoundKeyboardHeld() {
    return state().keyboardHeld;
}

int WindowsHookInterface::keyboardHookProc(int vkCode, int scanCode, int flags) {
    HookState& s = state();
    if (!s.keyboardInstalled) {
        return 0;
    }
    QPointer<WindowsHookInterface> hook = s.registry.value(kRegistryName);
    const int mode = hook.isNull() ? 999 : hook->m_hookMode;
    int isDown = 0;
    if (HookKeyRules::isKeyPress(flags)) {
        if (s.held.contains(vkCode)) {
            return 0; // auto-repeat: neither dispatched nor swallowed
        }
        s.held.append(vkCode);
        isDown = 1;
    } else {
        s.held.remove(vkCode);
    }
    if (!hook.isNull()) {
        if (mode == 1) {
            emit hook->sigMacroKeyboardEvent(vkCode, scanCode, isDown, flags);
        } else {
            emit hook->sigKeyboardRecviveStreamEX_Key(vkCode, scanCode, isDown, flags);
        }
    }
    if (!HookKeyRules::modeSwallowsKeys(mode) || HookKeyRules::isNeverSwallowed(vkCode)) {
        return 0;
    }
    return 1;
}

void WindowsHookInterface::mouseHookProc(int message, int x, int y, unsigned mouseData, unsigned long time) {
    HookState& s = state();
    if (!s.mouseInstalled || message == winhook::kMouseMove) {
        return;
    }
    QPointer<WindowsHookInterface> hook = s.registry.value(kRegistryName);
    if (hook.isNull() || hook->m_hookMode != 1) {
        return;
    }
    MSLLHOOKSTRUCT record{};
    record.pt.x = x;
    record.pt.y = y;
    record.mouseData = mouseData;
    record.time = static_cast<std::uint32_t>(time);
    emit hook->sigMacroMouseEvent(0, static_cast<WPARAM>(message), reinterpret_cast<LPARAM>(&record));
}
