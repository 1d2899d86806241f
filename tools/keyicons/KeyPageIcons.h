#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>
#include <QString>

// The key-assignment page's pictures: the fourteen function buttons (a rest and a highlighted
// look each, 20 x 20), the Download button's icon (the lighting page's down arrow), the macro list's
// arrow (the paint kit's) and the Loading animation beside it. Drawn with the paint kit of the other
// pages, so the sets match.
class KeyPageIcons {
public:
    using Picture = PaintKit::Picture;

    static QList<Picture> all();

    // kind: the picture's base name, e.g. "default", "macro", "onboardLight/keyConfig".
    static QImage functionButton(const QString& kind, bool highlighted);
    static QList<QImage> loadingFrames(); // 140 x 20 each, on the page's background
    static QStringList functionKinds();
};
