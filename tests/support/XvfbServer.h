#pragma once
#include <QString>
#include <string>
#include <sys/types.h>
#include <vector>

// A private X server for one test program: Xvfb on a display number it picks itself
// ("-displayfd"), stopped with the program. It never resets when its last client leaves, so tests
// that open and close every connection stay apart.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // screen as "1920x1080x24", then Xvfb's own further arguments ("-extension", "XFIXES": a server
    // without that extension); false when Xvfb cannot be started (not installed, or it never
    // reported its display).
    bool start(const char* screen = "1024x768x24", const std::vector<std::string>& arguments = {});
    // start(), then points this process's Qt at the server (DISPLAY, QT_QPA_PLATFORM=xcb); call it
    // before the application object exists. Says why on stderr when the server cannot start.
    bool startForQt(const char* screen = "1920x1080x24");
    void stop();
    // ":N"
    QString displayName() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};
