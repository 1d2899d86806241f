#pragma once

#include "themeColorInfo.h"

#include <QString>

// Reads a theme file (ini, group "ThemeColor": 67 colours as r.g.b[.a] and TextFont) into the record
// the windows use. Plain logic, no widgets.
class DThemeLoader {
public:
    // The file of a theme index: 0 Dark, 1 Light, 2 Blue, 3 Pink, 4 Other (beside the program when
    // myselfConfig is set), anything else Dark.
    static QString themeFilePath(int index, bool myselfConfig, const QString& appDirPath);

    // Drops the alpha component of an "r,g,b,a" colour unless a background image is in use;
    // any other text passes unchanged.
    static QString filterThemeColor(const QString& colour, bool bgImageUsing);

    // A file that does not exist gives 67 empty colours and an empty font family.
    static themeColorInfo load(const QString& filePath, bool bgImageUsing);
};
