// The per-user folders of one test program in a temporary folder of its own: HOME and the XDG
// folders point into it, and the desktop session (DISPLAY, WAYLAND_DISPLAY) and a software-keyboard
// folder set by the caller are forgotten, so no test reads, writes or types into the real user's
// files or windows. Plain C++ (no Qt), so the Qt-free tests get it too.
#pragma once

#include <string>

class TestSandbox {
public:
    TestSandbox();
    ~TestSandbox(); // removes the folder and everything in it
    TestSandbox(const TestSandbox&) = delete;
    TestSandbox& operator=(const TestSandbox&) = delete;

    bool ok() const { return m_ok; }
    // Removes a folder and everything in it (symbolic links themselves, never what they point at).
    static void removeTree(const std::string& path);
    const std::string& root() const { return m_root; }

private:
    std::string m_root;
    bool m_ok = false;
};
