#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPen>
#include <QString>

// What the build-time picture tools draw with: the theme's colours and an oversampled canvas that is
// scaled down when done, so the main window's and the device page's pictures match.
class PaintKit {
public:
    struct Picture {
        QString file; // relative to the output folder, e.g. "mainpage/closeWindowDef.png"
        QImage image;
        // An animation (file ending ".gif"): its frames, shown frameDelayMs apart, looping.
        QList<QImage> frames = {};
        int frameDelayMs = 0;
    };

    // Small pictures are drawn this many times larger and scaled down, which keeps thin strokes even.
    static constexpr int oversample = 4;

    static QColor restColor() { return QColor(178, 180, 210); }
    static QColor accentColor() { return QColor(255, 143, 31); }
    static QColor lightTextColor() { return QColor(255, 243, 231); }
    static QColor panelColor() { return QColor(52, 52, 86); }
    static QColor backgroundColor() { return QColor(34, 34, 58); }
    // A button picture's colour: the accent when highlighted, the rest colour otherwise.
    static QColor iconColor(bool highlighted) { return highlighted ? accentColor() : restColor(); }

    // A transparent canvas for a w x h picture, oversampled.
    static QImage canvas(int w, int h);
    // The canvas scaled down to w x h.
    static QImage finish(const QImage& big, int w, int h);
    // A pen with round ends and joins.
    static QPen strokePen(const QColor& color, qreal width);

    // The drop-down arrow of every combo box ("publicIco/comboxDef.png", "...Sel.png"), 14 x 14: a
    // grey chevron pointing down at rest, up in the accent colour while the list is open. Several pages
    // compile it in under the one name, so they must all draw this one.
    static QImage comboArrow(bool open);

    // The font of every text a picture carries, installed by the README's commands (fonts-dejavu-core
    // in scripts/packages.txt): without it Qt falls back to another font and the pictures differ from
    // machine to machine, so the tools refuse to draw.
    static const char* const fontFamily;
    static const char* const fontPackage;
    static bool fontInstalled();
};
