#pragma once

#include <QString>

// Looks shared by the function pages.
class KeyPageStyles {
public:
    // The drop-down list of the macro and profile pages; selection the open list's highlight, "r, g, b".
    static QString comboBox(const QString& selection);
    // Labels and radio buttons in grey, the chosen one in the accent colour.
    static QString radioPage();
    // Labels and text fields of the text and launch pages.
    static QString textPage();
    // The framed accent push buttons (OK, Cancel, Select application).
    static QString accentButtons();
};
