#pragma once

#include <QString>

#include <functional>

// Every folder the window touches points into one temporary folder for the whole test program:
// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and the software keyboards' folder.
class MainWindowTestEnv {
public:
    // Call before the application object exists.
    static void prepare();
    static QString root();
    static QString simDir();
    static QString userConfigDir(); // where the program keeps DravikConfig.ini
    // Runs the event loop until `done` or `timeoutMs` (generous: CI machines are slow).
    static bool waitUntil(const std::function<bool()>& done, int timeoutMs = 15000);
};
