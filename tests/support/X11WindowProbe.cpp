#include "X11WindowProbe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

X11WindowProbe::X11WindowProbe(const QString& displayName)
    : m_display(XOpenDisplay(displayName.toLocal8Bit().constData())) {}

X11WindowProbe::~X11WindowProbe() {
    if (m_display)
        XCloseDisplay(m_display);
}

bool X11WindowProbe::hasViewableWindow(pid_t pid) const {
    if (!m_display)
        return false;
    const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return false;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success &&
            data) {
            if (format == 32 && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid) {
                XWindowAttributes attributes;
                found = XGetWindowAttributes(m_display, children[i], &attributes) &&
                        attributes.map_state == IsViewable;
            }
            XFree(data);
        }
    }
    if (children)
        XFree(children);
    return found;
}

bool X11WindowProbe::hasSystemTray() const {
    if (!m_display)
        return false;
    const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(m_display));
    const Atom selection = XInternAtom(m_display, name.constData(), False);
    return XGetSelectionOwner(m_display, selection) != None;
}
