#include "XInjector.h"

#include <chrono>
#include <thread>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {
Display* dpy(void* p) {
    return static_cast<Display*>(p);
}
} // namespace

XInjector::~XInjector() {
    close();
}

bool XInjector::open(const char* display) {
    m_display = XOpenDisplay(display);
    if (m_display == nullptr) {
        return false;
    }
    int ev = 0;
    int err = 0;
    int major = 0;
    int minor = 0;
    return XTestQueryExtension(dpy(m_display), &ev, &err, &major, &minor) != 0;
}

void XInjector::close() {
    if (m_display != nullptr) {
        XCloseDisplay(dpy(m_display));
        m_display = nullptr;
    }
}

void XInjector::key(unsigned keycode, bool press) {
    XTestFakeKeyEvent(dpy(m_display), keycode, press ? True : False, CurrentTime);
    XSync(dpy(m_display), False);
}

void XInjector::tap(unsigned keycode) {
    key(keycode, true);
    key(keycode, false);
}

void XInjector::button(unsigned button, bool press) {
    XTestFakeButtonEvent(dpy(m_display), button, press ? True : False, CurrentTime);
    XSync(dpy(m_display), False);
}

void XInjector::moveTo(int x, int y) {
    XTestFakeMotionEvent(dpy(m_display), 0, x, y, CurrentTime);
    XSync(dpy(m_display), False);
}

bool XInjector::windowAt(unsigned long window, int x, int y) {
    Display* d = dpy(m_display);
    int atX = 0, atY = 0;
    Window child = 0;
    return XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &atX, &atY, &child) != 0 &&
           atX == x && atY == y;
}

void XInjector::setFastAutoRepeat() {
    XAutoRepeatOn(dpy(m_display));
    XkbSetAutoRepeatRate(dpy(m_display), XkbUseCoreKbd, 100, 20);
    XSync(dpy(m_display), False);
}

bool XInjector::capsLockOn() {
    XkbStateRec state{};
    XkbGetState(dpy(m_display), XkbUseCoreKbd, &state);
    return (state.locked_mods & LockMask) != 0;
}

bool XInjector::numLockOn() {
    XkbStateRec state{};
    XkbGetState(dpy(m_display), XkbUseCoreKbd, &state);
    const unsigned mask = XkbKeysymToModifiers(dpy(m_display), XK_Num_Lock);
    return (state.locked_mods & mask) != 0;
}

bool XInjector::createFocusWindow() {
    Display* d = dpy(m_display);
    m_window = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 200, 200, 0, 0, 0);
    XSelectInput(d, m_window, KeyPressMask | KeyReleaseMask | ButtonPressMask | StructureNotifyMask);
    XMapWindow(d, m_window);
    XEvent ev;
    do {
        XNextEvent(d, &ev);
    } while (ev.type != MapNotify);
    XSetInputFocus(d, m_window, RevertToPointerRoot, CurrentTime);
    XSync(d, False);
    return true;
}

std::vector<XInjector::WindowKey> XInjector::readWindowKeys() {
    Display* d = dpy(m_display);
    std::vector<WindowKey> keys;
    XSync(d, False);
    while (XPending(d) > 0) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == KeyPress || ev.type == KeyRelease) {
            keys.push_back({ev.type == KeyPress, ev.xkey.keycode});
        }
    }
    return keys;
}

bool XInjector::waitForWindowKey(unsigned keycode, int timeoutMs, std::vector<WindowKey>* seen) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        for (const WindowKey& k : readWindowKeys()) {
            seen->push_back(k);
            if (k.press && k.keycode == keycode) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

bool XInjector::tryGrabKeyboard() {
    Display* d = dpy(m_display);
    const int result =
        XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    if (result == GrabSuccess) {
        XUngrabKeyboard(d, CurrentTime);
        XSync(d, False);
        return true;
    }
    return false;
}

bool XInjector::holdKeyboard() {
    Display* d = dpy(m_display);
    const int result =
        XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(d, False);
    return result == GrabSuccess;
}

void XInjector::releaseKeyboard() {
    XUngrabKeyboard(dpy(m_display), CurrentTime);
    XSync(dpy(m_display), False);
}

bool XInjector::waitForWindowButton(int timeoutMs, unsigned* state) {
    Display* d = dpy(m_display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        XSync(d, False);
        while (XPending(d) > 0) {
            XEvent ev;
            XNextEvent(d, &ev);
            if (ev.type == ButtonPress && ev.xbutton.window == m_window) {
                *state = ev.xbutton.state;
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
