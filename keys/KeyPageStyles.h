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
    // The dark vertical scroll bar of the key page's lists: thin, no arrows, the handle in the
    // accent colour under the pointer. scope ("QComboBox" for a drop-down list's bar) limits it
    // to the bars under that selector; empty, to every bar under the styled widget.
    static QString scrollBar(const QString& scope = QString());
};
