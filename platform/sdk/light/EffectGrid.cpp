#include "EffectGrid.h"

#include "EffectColor.h"

#include <cmath>
#include <cstdlib>

namespace effect {

const EffectGrid& EffectGrid::instance() {
    static const EffectGrid grid;
    return grid;
}

EffectGrid::EffectGrid() {
    const double pi = std::acos(-1.0);
    const double centreRow = (kRows - 1) / 2.0;
    const double centreColumn = (kColumns - 1) / 2.0;
    for (int dr = 0; dr < kRows; ++dr)
        for (int dc = 0; dc < kColumns; ++dc)
            distances[dr][dc] = static_cast<int>(std::lround(std::hypot(dr, dc) * kUnit));
    int farthest = 0;
    int centreDistance[kKeys];
    for (int key = 0; key < kKeys; ++key) {
        const double dy = key / kColumns - centreRow;
        const double dx = key % kColumns - centreColumn;
        centreDistance[key] = static_cast<int>(std::lround(std::hypot(dx, dy) * kUnit));
        if (centreDistance[key] > farthest)
            farthest = centreDistance[key];
        // Screen y grows downwards, so atan2 grows clockwise as the user sees it.
        const double a = std::atan2(dy, dx);
        angles[key] = wrap(static_cast<int>(std::lround(a / (2 * pi) * kHueSteps)), kHueSteps);
    }
    for (int key = 0; key < kKeys; ++key) {
        const int row = key / kColumns;
        const int column = key % kColumns;
        coords[Right][key] = column * kUnit;
        coords[Left][key] = (kColumns - 1 - column) * kUnit;
        // Rows are fewer than columns: stretch them so a vertical wave shows more than one colour.
        coords[Down][key] = row * kUnit * 2;
        coords[Up][key] = (kRows - 1 - row) * kUnit * 2;
        coords[Outwards][key] = centreDistance[key];
        coords[Inwards][key] = farthest - centreDistance[key];
        coords[Clockwise][key] = angles[key];
        coords[Anticlockwise][key] = kHueSteps - angles[key];
    }
}

int EffectGrid::distance(int rowA, int columnA, int rowB, int columnB) const {
    const int dr = std::abs(rowA - rowB);
    const int dc = std::abs(columnA - columnB);
    if (dr >= kRows || dc >= kColumns)
        return kColumns * kUnit * 2;
    return distances[dr][dc];
}

} // namespace effect
