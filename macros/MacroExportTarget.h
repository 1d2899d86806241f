// Where a macro export goes: a file in the chosen folder named after the macro, with the name made
// safe for a file name and cut to what the file system takes, never longer than the SDK's path
// buffer and never one of the program's own store files.
#pragma once

#include <QString>

class MacroExportTarget {
public:
    enum class Verdict { Ok, PathTooLong, OwnStoreFile };

    // Direction controls are left out; "/", "\", control characters and leading dots become "_"; an
    // empty name becomes "_"; a long
    // name is cut at a whole character so that it and ".xml" fit 255 bytes.
    static QString fileNameFor(const QString& macroName);
    // folder + "/" + the cleaned name + ".xml".
    static QString pathFor(const QString& folder, const QString& macroName);
    // userConfigDir: the program's store folder (layer files and the macro file live below it);
    // macroFile: the macro file, wherever it is.
    static Verdict check(const QString& target, const QString& userConfigDir, const QString& macroFile);
};
