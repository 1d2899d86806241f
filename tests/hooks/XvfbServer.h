#pragma once
#include <QString>
#include <sys/types.h>

// A private X server for one test program: Xvfb on a display number it picks itself. It never
// resets when its last client leaves, so tests that open and close every connection stay apart.
class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // False when Xvfb cannot be started (not installed, or it never reported its display).
    bool start();
    void stop();
    // ":N"
    QString displayName() const { return m_display; }

private:
    pid_t m_pid = -1;
    QString m_display;
};
