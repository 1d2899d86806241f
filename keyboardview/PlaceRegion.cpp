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
    std::sort(rects.begin(), rects.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });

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
    // The rectangles reaching into the band, from the left: a frame's bands each meet a row of keys,
    // not all of them.
    QVector<QRect> active;
    int next = 0; // the first rectangle not yet reached
    for (int e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e];
        const int bottom = edges[e + 1] - 1;
        active.erase(
            std::remove_if(active.begin(), active.end(), [top](const QRect& r) { return r.bottom() < top; }),
            active.end());
        for (; next < rects.size() && rects[next].top() <= top; ++next) {
            const QRect& r = rects[next];
            active.insert(
                std::upper_bound(active.begin(), active.end(), r,
                                 [](const QRect& a, const QRect& b) { return a.left() < b.left(); }),
                r);
        }
        // Every edge is a top or lies past a bottom: each one reached covers the whole band.
        spans.clear();
        for (const QRect& r : active) {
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

namespace {

// Pixels a join may add for each rectangle it saves: about what one screen update costs.
constexpr qint64 kSlack = 4096;

qint64 areaOf(const QRect& r) {
    return qint64(r.width()) * r.height();
}

} // namespace

QRegion joined(const QRegion& region) {
    // A band of the region: its rectangles share a top and a bottom.
    struct Band {
        int top;
        QVector<QRect> spans;
        qint64 covered; // of the region's own pixels
    };
    QVector<Band> bands;
    for (const QRect& r : region) {
        if (bands.isEmpty() || bands.last().top != r.top()) {
            bands.append({r.top(), {r}, areaOf(r)});
            continue;
        }
        Band& band = bands.last();
        band.covered += areaOf(r);
        // The gap to the last span, across the band's height.
        QRect& last = band.spans.last();
        if (qint64(r.left() - last.right() - 1) * r.height() <= kSlack)
            last.setRight(r.right());
        else
            band.spans.append(r);
    }
    // Bands one under the other join while each is one span and little lies between and beside them.
    QVector<QRect> rects;
    int groupStart = -1; // the rectangle in rects that is the group being joined, -1: none
    qint64 groupCovered = 0;
    for (const Band& band : bands) {
        if (groupStart >= 0 && band.spans.size() == 1) {
            const QRect both = rects[groupStart] | band.spans.first();
            if (areaOf(both) - groupCovered - band.covered <= kSlack + (groupCovered + band.covered) / 2) {
                rects[groupStart] = both;
                groupCovered += band.covered;
                continue;
            }
        }
        groupStart = band.spans.size() == 1 ? rects.size() : -1;
        groupCovered = band.covered;
        rects += band.spans;
    }
    QRegion out;
    out.setRects(rects.constData(), int(rects.size()));
    return out;
}

} // namespace placeregion
