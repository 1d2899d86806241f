#pragma once

#include <QString>

// Looks shared by the function pages.
class KeyPageStyles {
public:
    // The drop-down list of the macro and profile pages; selection the open list's highlight, "r, g, b".
    static QString comboBox(const QString& selection);
};
