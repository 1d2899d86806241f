#include "KeyViewGeometry.h"

#include "ModelTable.h"

QSize KeyViewGeometry::keyboardSize(const QString& model) {
    const dravik::SupportedModel* m = dravik::ModelTable::builtin().find(model.toStdString());
    if (m == nullptr || !m->layout)
        return QSize(0, 0);
    return QSize(m->layout->width, m->layout->height);
}

int KeyViewGeometry::roundScaled(float value) {
    // The first decimal digit decides; the product stays in single precision so that 22.4 (stored
    // as 22.3999996) still counts as having a 4 there.
    const float tenfold = value * 10.0f;
    const int digit = static_cast<int>(tenfold) % 10;
    if (digit >= 4)
        return static_cast<int>(value + 1.0f);
    return static_cast<int>(value);
}

QSize KeyViewGeometry::scaledArea(const QSize& areaAtOne, float z) {
    const float w = static_cast<float>(areaAtOne.width() - 2 * kMargin) * z;
    const float h = static_cast<float>(areaAtOne.height() - 2 * kMargin) * z;
    return QSize(roundScaled(w) + 2 * kMargin, roundScaled(h) + 2 * kMargin);
}

namespace {
int scaled(int32_t value, float z) {
    const double product = static_cast<double>(value) * static_cast<double>(z);
    return KeyViewGeometry::roundScaled(static_cast<float>(product));
}
} // namespace

QRect KeyViewGeometry::scaledKeyRect(const keyPositionInfo& key, float z) {
    return QRect(scaled(key.PosX, z) + kMargin, scaled(key.PosY, z) + kMargin, scaled(key.Width, z),
                 scaled(key.Height, z));
}

QRect KeyViewGeometry::scaledSideRect(const keyPositionInfo& side, float z, const QSize& area) {
    // Segments that start before the key area along their edge (file values -5, -10) keep their
    // unscaled place: scaling would push them further off the area at every zoom step.
    auto along = [z](int32_t value) {
        const int s = scaled(value, z);
        return s < 0 ? value + kMargin : s + kMargin;
    };
    switch (side.SidePosition) {
    case KeyLayoutFile::SideLeft:
        return QRect(0, along(side.PosY), side.Width, scaled(side.Height, z));
    case KeyLayoutFile::SideRight:
        return QRect(area.width() - kMargin, along(side.PosY), side.Width, scaled(side.Height, z));
    case KeyLayoutFile::SideTop:
        return QRect(along(side.PosX), 0, scaled(side.Width, z), side.Height);
    case KeyLayoutFile::SideBottom:
        return QRect(along(side.PosX), area.height() - kMargin, scaled(side.Width, z), side.Height);
    default:
        return QRect(0, 0, 0, 0);
    }
}

KeyViewGeometry::HitBox KeyViewGeometry::hitBox(const keyPositionInfo& key, float s, const QPoint& origin) {
    HitBox box;
    const float left = static_cast<float>(key.PosX) * s + static_cast<float>(origin.x()) + kMargin;
    const float top = static_cast<float>(key.PosY) * s + static_cast<float>(origin.y()) + kMargin;
    box.left = static_cast<int>(left);
    box.top = static_cast<int>(top);
    box.right = static_cast<int>(static_cast<float>(box.left) + static_cast<float>(key.Width) * s);
    box.bottom = static_cast<int>(static_cast<float>(box.top) + static_cast<float>(key.Height) * s);
    return box;
}

QVector<int> KeyViewGeometry::keysInRect(const QVector<keyPositionInfo>& records, float s,
                                         const QPoint& origin, int sx, int sy, int ex, int ey) {
    const int x0 = qMin(sx, ex);
    const int x1 = qMax(sx, ex);
    const int y0 = qMin(sy, ey);
    const int y1 = qMax(sy, ey);
    QVector<int> hits;
    for (int i = 0; i < records.size(); ++i) {
        if (records[i].code == 0)
            continue;
        const HitBox box = hitBox(records[i], s, origin);
        if (box.left >= x0 && box.left <= x1 && box.top >= y0 && box.top <= y1)
            hits.append(i);
    }
    return hits;
}

QPoint
KeyViewGeometry::hoverCell(const QVector<keyPositionInfo>& rowHeads,
                           const keyPositionInfo (&grid)[KeyLayoutFile::kRows][KeyLayoutFile::kColumns],
                           float s, const QPoint& origin, int areaRight, int x, int y) {
    const int rows = qMin(rowHeads.size(), KeyLayoutFile::kRows);
    for (int r = 0; r < rows; ++r) {
        const HitBox band = hitBox(rowHeads[r], s, origin);
        if (!(origin.x() < x && x < areaRight && band.top < y && y < band.bottom))
            continue;
        for (int c = 0; c < KeyLayoutFile::kColumns; ++c) {
            const keyPositionInfo& key = grid[r][c];
            if (key.code == 0)
                continue;
            const HitBox box = hitBox(key, s, origin);
            if (box.left < x && x < box.right && box.top < y && y < box.bottom)
                return QPoint(c, r);
        }
        // Only the first row whose band holds the point is searched.
        return QPoint(-1, -1);
    }
    return QPoint(-1, -1);
}
