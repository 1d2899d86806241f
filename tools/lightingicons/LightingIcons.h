#pragma once

#include "PaintKit.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The lighting page's pictures: a glyph per light mode (keyboard and side light, normal and
// highlighted), the eight direction arrows, the keyboard/side-light switch and the full-colour strip.
// Drawn in the device page's manner: thin round strokes in the rest colour, the accent when
// highlighted, on a transparent ground.
class LightingIcons {
public:
    using Picture = PaintKit::Picture;

    // The keyboard modes' picture bases (keyboard/<base>Def.png), the side modes' (side/<base>...)
    // and the directions' (Light<base>...).
    static const QStringList& keyboardModes();
    static const QStringList& sideModes();
    static const QStringList& directions();

    // A 20 x 20 mode glyph; side-light glyphs stand over a lit strip.
    static QImage modeButton(const QString& mode, bool side, bool highlighted);
    // A 14 x 14 direction arrow.
    static QImage directionButton(const QString& direction, bool highlighted);
    // 24 x 24: the keyboard and the side light swapping places.
    static QImage targetSwitch();
    // 66 x 12: the spectrum of the full-colour effects.
    static QImage fullColourStrip();

    // Every picture, with its file name below deviceLed/.
    static QList<Picture> all();
};
