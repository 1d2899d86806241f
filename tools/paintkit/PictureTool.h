#pragma once

#include "PaintKit.h"

#include <QList>

#include <functional>

// The main() of a picture tool: "<tool> <output folder>" draws the pictures and writes each to its
// file below the folder (sub-folders made as needed; ".ico" files as icons, the rest as PNG).
class PictureTool {
public:
    // Returns the exit code: 0 all written, 1 a picture could not be written, 2 wrong arguments.
    // draw runs after the GUI application exists, as fonts and painting need it.
    static int run(int argc, char** argv, const char* toolName,
                   const std::function<QList<PaintKit::Picture>()>& draw);
};
