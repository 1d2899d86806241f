#pragma once

#include <QString>

#include <functional>

// Every folder the window touches lies in the test program's sandbox (tests/support/TestMain):
// HOME, the XDG folders and the software keyboards' folder.
class MainWindowTestEnv {
public:
    static QString root();
    static QString simDir();
    static QString userConfigDir(); // where the program keeps DravikConfig.ini
    // Runs the event loop until `done` or `timeoutMs` (generous: CI machines are slow).
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000);
};
