#include "X11InputHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <QtGlobal>

#include <poll.h>
#include <unistd.h>

// X headers last: they define macros (None, Bool, KeyPress...) that collide with Qt names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

namespace {
constexpr int kGrabAttempts = 20;
constexpr int kGrabRetryMs = 10;
constexpr int kRecordStartTimeoutMs = 3000;

Display* dpy(void* p) {
    return static_cast<Display*>(p);
}

// Xlib reports protocol errors through one process-wide handler whose default ends the process.
// Errors on our own connections are failures of the hook, never a reason to exit.
bool g_xErrorSeen = false;
int recordXError(Display*, XErrorEvent*) {
    g_xErrorSeen = true;
    return 0;
}

class XErrorTrap {
public:
    XErrorTrap() : m_previous(XSetErrorHandler(recordXError)) { g_xErrorSeen = false; }
    ~XErrorTrap() { XSetErrorHandler(m_previous); }
    bool failed(Display* d) {
        XSync(d, False);
        return g_xErrorSeen;
    }

private:
    XErrorHandler m_previous;
};

void recordProc(XPointer closure, XRecordInterceptData* data);
} // namespace

void onX11Recorded(char* closure, void* data) {
    auto* self = reinterpret_cast<X11InputHook*>(closure);
    auto* d = static_cast<XRecordInterceptData*>(data);
    if (d->category == XRecordStartOfData) {
        self->m_recordingStarted = true;
    } else if (d->category == XRecordFromServer && d->data_len * 4 >= sizeof(xEvent)) {
        const auto* ev = reinterpret_cast<const xEvent*>(d->data);
        const int type = ev->u.u.type & 0x7f;
        if (type >= KeyPress && type <= ButtonRelease) {
            self->m_pending.push_back({type, ev->u.u.detail, ev->u.keyButtonPointer.rootX,
                                       ev->u.keyButtonPointer.rootY, ev->u.keyButtonPointer.time});
        }
    }
    XRecordFreeData(d);
}

namespace {
void recordProc(XPointer closure, XRecordInterceptData* data) {
    onX11Recorded(closure, data);
}
} // namespace

X11InputHook::X11InputHook(QObject* parent) : QObject(parent) {
    if (QCoreApplication::instance() != nullptr) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &X11InputHook::stop);
    }
}

X11InputHook::~X11InputHook() {
    stop();
}

bool X11InputHook::fail(const QString& why) {
    m_lastError = why;
    qWarning("Global input capture unavailable: %s", qPrintable(why));
    return false;
}

bool X11InputHook::start(bool withMouse, bool swallowKeys) {
    stop();
    m_lastError.clear();
    m_keyboardHeld = false;
    if (qgetenv("XDG_SESSION_TYPE").toLower() == "wayland") {
        // Under Wayland an X connection sees only X clients: capture would silently miss keys.
        return fail(QStringLiteral("the desktop session is Wayland, global capture needs X11"));
    }
    const QByteArray name = qgetenv("DISPLAY");
    if (name.isEmpty()) {
        return fail(QStringLiteral("no X display (DISPLAY is not set)"));
    }
    Display* control = XOpenDisplay(name.constData());
    if (control == nullptr) {
        return fail(QStringLiteral("cannot open X display %1").arg(QString::fromLocal8Bit(name)));
    }
    m_controlDisplay = control;
    int major = 0;
    int minor = 0;
    if (!XRecordQueryVersion(control, &major, &minor)) {
        stop();
        return fail(QStringLiteral("the X server has no RECORD extension"));
    }
    Display* data = XOpenDisplay(name.constData());
    if (data == nullptr) {
        stop();
        return fail(QStringLiteral("cannot open a second connection to X display %1")
                        .arg(QString::fromLocal8Bit(name)));
    }
    m_dataDisplay = data;

    {
        XErrorTrap trap;
        XRecordRange* range = XRecordAllocRange();
        if (range == nullptr) {
            stop();
            return fail(QStringLiteral("out of memory"));
        }
        range->device_events.first = KeyPress;
        range->device_events.last = withMouse ? ButtonRelease : KeyRelease;
        XRecordClientSpec clients = XRecordAllClients;
        m_context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
        XFree(range);
        if (m_context == 0 || trap.failed(control)) {
            m_context = 0;
            stop();
            return fail(QStringLiteral("cannot create a RECORD context"));
        }
    }

    XkbStateRec state{};
    bool numLock = false;
    if (XkbGetState(control, XkbUseCoreKbd, &state) == Success) {
        const unsigned mask = XkbKeysymToModifiers(control, XK_Num_Lock);
        numLock = mask != 0 && (state.locked_mods & mask) != 0;
    }
    m_translator.reset(numLock);
    m_withMouse = withMouse;
    m_recordingStarted = false;
    ++m_session;

    if (!XRecordEnableContextAsync(data, m_context, recordProc, reinterpret_cast<XPointer>(this))) {
        stop();
        return fail(QStringLiteral("cannot enable the RECORD context"));
    }
    XFlush(data);
    if (!waitForRecordingStart()) {
        stop();
        return fail(QStringLiteral("the X server did not start recording"));
    }

    m_dataNotifier = new QSocketNotifier(ConnectionNumber(data), QSocketNotifier::Read, this);
    connect(m_dataNotifier, &QSocketNotifier::activated, this, &X11InputHook::readRecorded);
    m_controlNotifier = new QSocketNotifier(ConnectionNumber(control), QSocketNotifier::Read, this);
    connect(m_controlNotifier, &QSocketNotifier::activated, this, &X11InputHook::drainControl);

    if (swallowKeys && !grab()) {
        stop();
        m_keyboardHeld = true;
        return fail(QStringLiteral("another program holds the keyboard"));
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    // Events recorded while waiting for the start are handed out from the event loop.
    if (!m_pending.empty()) {
        QMetaObject::invokeMethod(this, &X11InputHook::dispatchPending, Qt::QueuedConnection);
    }
    return true;
}

bool X11InputHook::waitForRecordingStart() {
    Display* data = dpy(m_dataDisplay);
    QElapsedTimer clock;
    clock.start();
    while (!m_recordingStarted) {
        XRecordProcessReplies(data);
        if (m_recordingStarted) {
            break;
        }
        const qint64 left = kRecordStartTimeoutMs - clock.elapsed();
        if (left <= 0) {
            return false;
        }
        pollfd pfd{ConnectionNumber(data), POLLIN, 0};
        ::poll(&pfd, 1, static_cast<int>(left));
    }
    return true;
}

void X11InputHook::stop() {
    ++m_session;
    for (QSocketNotifier** n : {&m_dataNotifier, &m_controlNotifier}) {
        if (*n != nullptr) {
            // Possibly inside this notifier's own signal: disable now, delete from the event loop.
            (*n)->setEnabled(false);
            (*n)->deleteLater();
            *n = nullptr;
        }
    }
    if (m_controlDisplay != nullptr) {
        Display* control = dpy(m_controlDisplay);
        XErrorTrap trap;
        if (m_grabbed) {
            XUngrabKeyboard(control, CurrentTime);
            m_grabbed = false;
        }
        if (m_context != 0) {
            XRecordDisableContext(control, m_context);
            XRecordFreeContext(control, m_context);
            m_context = 0;
        }
        XSync(control, False);
    }
    if (m_dataDisplay != nullptr) {
        XCloseDisplay(dpy(m_dataDisplay));
        m_dataDisplay = nullptr;
    }
    if (m_controlDisplay != nullptr) {
        XCloseDisplay(dpy(m_controlDisplay));
        m_controlDisplay = nullptr;
    }
    m_grabbed = false;
    m_withMouse = false;
    m_pending.clear();
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool X11InputHook::setSwallowKeys(bool swallow) {
    if (!isRunning()) {
        return false;
    }
    if (swallow == m_grabbed) {
        return true;
    }
    if (swallow) {
        return grab();
    }
    ungrab();
    return true;
}

bool X11InputHook::grab() {
    Display* control = dpy(m_controlDisplay);
    for (int attempt = 0; attempt < kGrabAttempts; ++attempt) {
        XErrorTrap trap;
        const int result = XGrabKeyboard(control, DefaultRootWindow(control), False, GrabModeAsync,
                                         GrabModeAsync, CurrentTime);
        if (result == GrabSuccess && !trap.failed(control)) {
            m_grabbed = true;
            drainControl();
            return true;
        }
        // Another client's grab (a menu, a window manager action) usually ends within moments.
        ::usleep(kGrabRetryMs * 1000);
    }
    return false;
}

void X11InputHook::ungrab() {
    if (!m_grabbed || m_controlDisplay == nullptr) {
        m_grabbed = false;
        return;
    }
    Display* control = dpy(m_controlDisplay);
    XUngrabKeyboard(control, CurrentTime);
    XSync(control, False);
    m_grabbed = false;
    drainControl();
}

void X11InputHook::drainControl() {
    if (m_controlDisplay == nullptr) {
        return;
    }
    // The grabbed keys arrive here as ordinary events; nobody reads them, but they must not pile up.
    Display* control = dpy(m_controlDisplay);
    while (XPending(control) > 0) {
        XEvent ev;
        XNextEvent(control, &ev);
    }
}

void X11InputHook::readRecorded() {
    if (m_dataDisplay == nullptr) {
        return;
    }
    XRecordProcessReplies(dpy(m_dataDisplay));
    dispatchPending();
}

void X11InputHook::dispatchPending() {
    // One event taken at a time: a receiver that turns the event loop (a wait, a dialog) gets the
    // events recorded meanwhile inside it, in order, instead of none until it returns.
    const unsigned session = m_session;
    while (session == m_session && !m_pending.empty()) {
        // A receiver that stops or restarts the capture ends the walk: the rest belongs to no one.
        const Raw raw = m_pending.front();
        m_pending.pop_front();
        const bool press = raw.type == KeyPress || raw.type == ButtonPress;
        if (raw.type == KeyPress || raw.type == KeyRelease) {
            HookKeyEvent key;
            if (m_translator.translateKey(raw.detail, press, raw.time, &key)) {
                emit keyEvent(key.vk, key.scan, key.flags, key.time);
            }
        } else if (m_withMouse) {
            HookMouseEvent mouse;
            if (m_translator.translateButton(raw.detail, press, raw.x, raw.y, raw.time, &mouse)) {
                emit mouseEvent(mouse.message, mouse.x, mouse.y, mouse.mouseData, mouse.time);
            }
        }
    }
}

bool X11InputHook::eventFilter(QObject* watched, QEvent* event) {
    if (m_grabbed && event->type() == QEvent::Hide && watched->isWindowType()) {
        // Checked once the hide is complete: the window still counts as visible while it is told.
        QMetaObject::invokeMethod(this, &X11InputHook::releaseGrabIfNoWindowShown, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void X11InputHook::releaseGrabIfNoWindowShown() {
    if (!m_grabbed || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* w : windows) {
        if (w->isVisible()) {
            return;
        }
    }
    // With no window of ours on screen the user could not stop the capture: give the keyboard back.
    qInfo("Keyboard grab released: the program has no visible window");
    ungrab();
}
