#include "DTextTyper.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QX11Info>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

bool DTextTyper::typeText(const QString& text) {
    if (text.isEmpty()) {
        qInfo() << "Type text: the key's text is empty; nothing typed";
        return false;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        qWarning() << "Type text: no GUI application; nothing typed";
        return false;
    }
    // QX11Info speaks for the platform plug-in Qt actually runs on: offscreen and Wayland have no
    // X connection to send the paste keys through.
    if (!QX11Info::isPlatformX11() || !QX11Info::display()) {
        qWarning() << "Type text: not an X11 session (" << QGuiApplication::platformName()
                   << "); nothing typed";
        return false;
    }
    Display* display = QX11Info::display();
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        qWarning() << "Type text: the X server has no XTest; nothing typed";
        return false;
    }
    const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
    const KeyCode v = XKeysymToKeycode(display, XK_v);
    if (ctrl == 0 || v == 0) {
        qWarning() << "Type text: no key code for Ctrl or V; nothing typed";
        return false;
    }

    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
    XTestFakeKeyEvent(display, v, True, CurrentTime);
    XTestFakeKeyEvent(display, v, False, CurrentTime);
    XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
    XFlush(display);
    return true;
}
