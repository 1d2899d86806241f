#pragma once
#include <QString>
#include <sys/types.h>
#include <vector>

struct _XDisplay;

// Looks at an X display from outside a program: whether one of the program's top-level windows
// is mapped and viewable, found by the process id Qt puts on its windows (_NET_WM_PID), and closes
// them as the window manager would.
class X11WindowProbe {
public:
    explicit X11WindowProbe(const QString& displayName);
    ~X11WindowProbe();
    X11WindowProbe(const X11WindowProbe&) = delete;
    X11WindowProbe& operator=(const X11WindowProbe&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    bool hasViewableWindow(pid_t pid) const;
    // Asks each of them to close, as a window manager's close button does (WM_DELETE_WINDOW); how
    // many were asked.
    int closeViewableWindows(pid_t pid) const;
    // Whether a system tray runs on the display (someone owns the tray selection of its screen).
    bool hasSystemTray() const;

private:
    std::vector<unsigned long> viewableWindows(pid_t pid) const;

    _XDisplay* m_display = nullptr;
};
