#pragma once
#include <QString>
#include <sys/types.h>

struct _XDisplay;

// Looks at an X display from outside a program: whether one of the program's top-level windows
// is mapped and viewable, found by the process id Qt puts on its windows (_NET_WM_PID).
class X11WindowProbe {
public:
    explicit X11WindowProbe(const QString& displayName);
    ~X11WindowProbe();
    X11WindowProbe(const X11WindowProbe&) = delete;
    X11WindowProbe& operator=(const X11WindowProbe&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    bool hasViewableWindow(pid_t pid) const;
    // Whether a system tray runs on the display (someone owns the tray selection of its screen).
    bool hasSystemTray() const;

private:
    _XDisplay* m_display = nullptr;
};
