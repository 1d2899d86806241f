#pragma once

#include "PaintKit.h"

#include <QList>

#include <functional>

// The main() of a picture tool: "<tool> <output folder> [<resource list>]" draws the pictures and
// writes each to its file below the folder (sub-folders made as needed; ".gif" files as animations,
// ".ico" files as icons, the rest as PNG). With a resource list (a .qrc path) it also writes the list
// of exactly the pictures drawn, each named ":/images/<file>" as the program loads it, which is what
// the build compiles in: the tool is the one place that names its pictures.
class PictureTool {
public:
    // The prefix the program loads its compiled-in pictures below.
    static const char* const resourcePrefix;

    // Returns the exit code: 0 all written, 1 a picture or the list could not be written or the
    // pictures' font is missing (no list is left behind then), 2 wrong arguments.
    // draw runs after the GUI application exists, as fonts and painting need it.
    static int run(int argc, char** argv, const char* toolName,
                   const std::function<QList<PaintKit::Picture>()>& draw);

    // Writes the pictures below out and, when listPath is not empty, their resource list; false when
    // anything could not be written (each failure told on stderr). run() without the application.
    static bool write(const QList<PaintKit::Picture>& pictures, const QString& out, const QString& listPath);
};
