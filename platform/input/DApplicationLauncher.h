// Starts the application a key names: only an absolute path to an existing regular file, and
// never through a shell. Executables run directly, .desktop entries through GIO, other files with
// the desktop's handler for their type.
#pragma once

#include <QString>

class DApplicationLauncher {
public:
    enum class Verdict {
        Executable,   // started with QProcess::startDetached(path, {})
        DesktopEntry, // started with `gio launch path`
        Document,     // opened with QDesktopServices::openUrl
        Empty,
        NotAbsolute, // relative paths, URLs, options ("-...")
        ControlCharacter,
        Missing,
        NotRegularFile, // directories, devices, pipes, sockets
    };

    // What launching the path would do, without doing it.
    static Verdict check(const QString& path);
    // Launches the path when check() allows it; refusals are logged. True when started.
    static bool launch(const QString& path);
    static QString describe(Verdict verdict);
};
