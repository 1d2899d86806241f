#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>
#include <QString>

// The macro editor's pictures: the list and event-list buttons, the record mark, the clock, the
// event kind and direction marks and the row's delete button. Drawn with the shared paint kit; the
// row menu's dots and the rename's Save and Cancel are the device page's own drawings, drawn again
// here so the editor carries every picture it shows.
class MacroIcons {
public:
    using Picture = PaintKit::Picture; // file e.g. "macro/addDef.png"

    static QList<Picture> all();

    // import, add, clearMacro, moveUp, moveDown, delete; 20 x 20 (delete 18 x 18).
    static QImage button(const QString& kind, bool highlighted);
    static QImage recordMark(bool recording); // 22 x 22
    static QImage clock(bool highlighted);    // 18 x 18
    static QImage eventKind(bool mouse);      // keyboard or mouse, 18 x 18
    static QImage direction(bool down);       // key down (lit) or key up, 16 x 16
};
