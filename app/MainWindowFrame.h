#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// The geometry of the main window's own frame: minimum size by screen, the resize zones and their
// cursors, the rectangle a resize drag asks for, the device-list strip and its toggle button.
// Pure functions of their inputs, so the tables are tested without a screen.
class MainWindowFrame {
public:
    enum Edge { Top = 0, Bottom, Left, Right, TopLeft, BottomLeft, BottomRight, TopRight, None };

    static constexpr int titleBarHeight = 45;
    static constexpr int listStripWidth = 160;
    // How far a resize zone reaches in from each side of the window, both bounds inclusive.
    static constexpr int zoneDepth = 4;

    static QColor titleBarColor() { return QColor(34, 34, 58); }
    static QColor listStripColor(bool listShown) {
        return listShown ? QColor(34, 34, 58) : QColor(26, 27, 49);
    }
    static QColor pageColor() { return QColor(26, 27, 49); }

    // 1450 x 810 on a screen whose available area is wider than 1920 or taller than 1080, else 1280 x 715.
    static QSize minimumSizeFor(const QSize& availableScreen);

    // The zone under the global point G of a window whose top-left and bottom-right pixels are TL
    // and BR (global); corners first, then left, right, top, bottom.
    static Edge edgeAt(const QPoint& g, const QPoint& tl, const QPoint& br);
    static Qt::CursorShape cursorFor(Edge edge);

    // The window rectangle a drag of `edge` to G asks for. Top and left stop following the cursor
    // where the height or width would reach the minimum; bottom and right are held by the minimum
    // size of the window itself.
    static QRect resizedRect(Edge edge, const QPoint& g, const QPoint& tl, const QPoint& br,
                             const QSize& minimum);

    // The device-list toggle: 10 x 100 at x 163 while the list is shown, else at x 5.
    static QRect listButtonGeometry(int contentsHeight, bool listShown);
};
