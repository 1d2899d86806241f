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

// The same pixels and some between them, in as few rectangles as sending them costs least: a frame
// of a hundred changed keys is a rectangle or two per key row instead of one per key. Each screen
// update costs the program and the X server as much as thousands of pixels, so neighbours are joined
// across the gaps between them while little lies in those gaps. In the region's own form.
QRegion joined(const QRegion& region);

} // namespace placeregion
