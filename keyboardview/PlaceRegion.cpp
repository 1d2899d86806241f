#include "PlaceRegion.h"

#include <algorithm>

namespace placeregion {

QRegion of(const QVector<QRect>& places) {
    QVector<QRect> rects;
    rects.reserve(places.size());
    for (const QRect& r : places)
        if (!r.isEmpty())
            rects.append(r);
    if (rects.size() < 2)
        return rects.isEmpty() ? QRegion() : QRegion(rects.first());
    // Every top and every line below a bottom starts a band; within a band each rectangle covers
    // either all of it or none of it.
    QVector<int> edges;
    edges.reserve(rects.size() * 2);
    for (const QRect& r : rects) {
        edges.append(r.top());
        edges.append(r.bottom() + 1);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });

    // The region's own form: bands from the top, each a row of rectangles from the left that neither
    // overlap nor touch, all of the band's height; a band that continues the one above it with the
    // same spans grows that one instead.
    QVector<QRect> banded;
    int previousBand = -1; // where the last band's rectangles start in banded
    struct Span {
        int left;
        int right;
    };
    QVector<Span> spans;
    QVector<Span> previousSpans;
    for (int e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1] - 1;
        spans.clear();
        for (const QRect& r : rects) {
            if (r.top() > top || r.bottom() < bottom)
                continue;
            if (!spans.isEmpty() && r.left() <= spans.last().right + 1)
                spans.last().right = std::max(spans.last().right, r.right());
            else
                spans.append({r.left(), r.right()});
        }
        if (spans.isEmpty()) {
            previousBand = -1;
            continue;
        }
        const bool continues =
            previousBand >= 0 && banded[previousBand].bottom() + 1 == top &&
            spans.size() == previousSpans.size() &&
            std::equal(spans.cbegin(), spans.cend(), previousSpans.cbegin(),
                       [](const Span& a, const Span& b) { return a.left == b.left && a.right == b.right; });
        if (continues) {
            for (int i = previousBand; i < banded.size(); ++i)
                banded[i].setBottom(bottom);
            continue;
        }
        previousBand = banded.size();
        for (const Span& s : spans)
            banded.append(QRect(QPoint(s.left, top), QPoint(s.right, bottom)));
        std::swap(previousSpans, spans);
    }
    QRegion region;
    region.setRects(banded.constData(), banded.size());
    return region;
}

} // namespace placeregion
