// Types a text into whatever window has the focus: the text goes on the clipboard, then Ctrl+V is
// pressed and released through XTest on Qt's own X connection. GUI thread only.
#pragma once

#include <QString>

class DTextTyper {
public:
    // True when the text was put on the clipboard and Ctrl+V sent. An empty text types nothing
    // and leaves the clipboard alone; without an X11 session (offscreen, Wayland) nothing is
    // typed. Each refusal is logged.
    static bool typeText(const QString& text);
};
