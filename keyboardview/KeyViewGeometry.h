#pragma once

#include "KeyLayoutFile.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// The arithmetic of the keyboard view, kept apart from the widgets so it can be checked on its own:
// keyboard sizes per model, the zoom rounding, where keys and side-light segments go at a zoom, and
// the hit tests of the rectangle selection and the hover.
//
// Zoom factors arrive as single-precision sums of 0.1 steps, so the products below are formed the
// way the view always has formed them; changing the precision moves keys by a pixel at some zooms.
class KeyViewGeometry {
public:
    static constexpr int kMargin = 10;

    // Keyboard size at zoom 1.0 by model code (exact text), from the supported-model table's
    // layout; 0 x 0 for a model without one. The key area is 2 * kMargin wider and higher.
    static QSize keyboardSize(const QString& model);

    // Rounds a scaled length: up when the first decimal digit is 4 or more, else down.
    static int roundScaled(float value);

    // Key area at zoom z for a key area of areaAtOne at zoom 1.0 (products in single precision).
    static QSize scaledArea(const QSize& areaAtOne, float z);
    // Button geometry of a key record at zoom z (products in double, narrowed to single, rounded).
    static QRect scaledKeyRect(const keyPositionInfo& key, float z);
    // Button geometry of a side-light segment at zoom z: glued to the edges of the scaled key area,
    // 10 pixels thick, only its length scaled.
    static QRect scaledSideRect(const keyPositionInfo& side, float z, const QSize& scaledAreaSize);

    // A key as the hit tests see it: the file values scaled (not the rounded button), offset by the
    // key area's position origin in the view, each value cut toward zero.
    struct HitBox {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    static HitBox hitBox(const keyPositionInfo& key, float s, const QPoint& origin);

    // Indices into records of the keys (code not 0) whose top-left corner lies in the rectangle,
    // bounds included, in either order of the bounds.
    static QVector<int> keysInRect(const QVector<keyPositionInfo>& records, float s, const QPoint& origin,
                                   int sx, int sy, int ex, int ey);

    // The hover test: rows are entered by the band of their column-0 record; within the first row
    // whose band holds the point, the first key (code not 0) that strictly contains it. Returns its
    // cell as QPoint(column, row), or (-1, -1) when no key is there. areaRight is the key area's right edge
    // in the view.
    static QPoint hoverCell(const QVector<keyPositionInfo>& rowHeads,
                            const keyPositionInfo (&grid)[KeyLayoutFile::kRows][KeyLayoutFile::kColumns],
                            float s, const QPoint& origin, int areaRight, int x, int y);
};
