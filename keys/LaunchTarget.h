// Which files a key may launch: only an absolute path to an existing regular file, which the
// computer then starts itself (never through a shell).
#pragma once

#include <QString>

class LaunchTarget {
public:
    enum class Verdict { Launchable, NotAbsolute, Missing, NotAFile, WindowsProgram };
    static Verdict check(const QString& path);
};
