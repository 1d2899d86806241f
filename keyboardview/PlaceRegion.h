// The region of many rectangles at once, as the light layer asks to repaint a frame's changed keys:
// built in one pass over the rectangles' bands instead of a union per rectangle, which merges each
// one with all before it.
#pragma once

#include <QRect>
#include <QRegion>
#include <QVector>

namespace placeregion {

// The region covered by the rectangles (empty ones cover nothing; overlaps are fine).
QRegion of(const QVector<QRect>& places);

} // namespace placeregion
