#include "X11WindowProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

X11WindowProbe::X11WindowProbe(const QString& displayName)
    : m_display(XOpenDisplay(displayName.toLocal8Bit().constData())) {}

X11WindowProbe::~X11WindowProbe() {
    if (m_display)
        XCloseDisplay(m_display);
}

std::vector<unsigned long> X11WindowProbe::viewableWindows(pid_t pid) const {
    std::vector<unsigned long> found;
    if (!m_display)
        return found;
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data) {
            if (format == 32 && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, children[i], &attributes) &&
                    attributes.map_state == IsViewable)
                    found.push_back(children[i]);
            }
            XFree(data);
        }
    }
    if (children)
        XFree(children);
    return found;
}

bool X11WindowProbe::hasViewableWindow(pid_t pid) const {
    return !viewableWindows(pid).empty();
}

int X11WindowProbe::closeViewableWindows(pid_t pid) const {
    const std::vector<unsigned long> windows = viewableWindows(pid);
    if (windows.empty())
        return 0;
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    for (const unsigned long window : windows) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, window, False, NoEventMask, &event);
    }
    XFlush(m_display);
    return int(windows.size());
}

bool X11WindowProbe::hasSystemTray() const {
    if (!m_display)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(m_display));
    const Atom selection = XInternAtom(m_display, name.constData(), False);
    return XGetSelectionOwner(m_display, selection) != None;
}
