#pragma once
#include <QString>
#include <sys/types.h>

// A private X server of a given screen size for one test program: Xvfb on a display number it
// picks itself ("-displayfd"), stopped with the program.
class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // "1920x1080x24"; false when Xvfb cannot be started or never reported its display.
    bool start(const char* screen);
    void stop();
    QString displayName() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};
