// A file name made of a name the user gave (a profile's, a macro's), for an export file: it must
// stay one file in the folder the user chose and not turn hidden.
#pragma once

#include <QString>

class DExportFileName {
public:
    // "/", "\", control characters and leading dots become "_"; an empty name becomes "_".
    static QString forName(const QString& name);
};
