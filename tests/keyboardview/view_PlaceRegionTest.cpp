// The region of a frame's changed places, built at once: the same region, in the same form, as the
// union of the rectangles one by one, for the shapes a keyboard's keys make and for any others; and
// joined for sending to the screen in a few rectangles that cover it and little else.
#include "PlaceRegion.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QRegion unionOf(const QVector<QRect>& places) {
    QRegion region;
    for (const QRect& r : places)
        region += r;
    return region;
}

void expectSameRegion(const QVector<QRect>& places, const std::string& what) {
    const QRegion built = placeregion::of(places);
    const QRegion expected = unionOf(places);
    EXPECT_TRUE((built ^ expected).isEmpty()) << what << ": covers other pixels";
    // The same rectangles in the same order: Qt's region operations expect its banded form.
    ASSERT_EQ(built.rectCount(), expected.rectCount()) << what;
    EXPECT_TRUE(std::equal(built.begin(), built.end(), expected.begin())) << what;
    EXPECT_EQ(built.boundingRect(), expected.boundingRect()) << what;
    // And operations on it give what they give on the union.
    const QRect probe(15, 8, 40, 30);
    EXPECT_EQ(built.intersected(probe), expected.intersected(probe)) << what;
    EXPECT_EQ(built.subtracted(QRegion(probe)), expected.subtracted(QRegion(probe))) << what;
}

} // namespace

TEST(PlaceRegion, IsTheUnionOfThePlacesInItsOwnForm) {
    struct Case {
        const char* what;
        QVector<QRect> places;
    };
    const QVector<Case> cases = {
        {"none", {}},
        {"only empty ones", {QRect(), QRect(5, 5, 0, 10)}},
        {"one", {QRect(3, 4, 10, 12)}},
        {"a row of keys with gaps", {QRect(0, 0, 10, 10), QRect(12, 0, 10, 10), QRect(24, 0, 10, 10)}},
        {"keys that touch side by side", {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)}},
        {"keys that touch one over the other", {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)}},
        {"two rows of equal keys",
         {QRect(0, 0, 10, 10), QRect(12, 0, 10, 10), QRect(0, 12, 10, 10), QRect(12, 12, 10, 10)}},
        {"a taller key in a row", {QRect(0, 0, 10, 10), QRect(12, 0, 10, 22), QRect(24, 0, 10, 10)}},
        {"overlapping", {QRect(0, 0, 20, 20), QRect(10, 10, 20, 20), QRect(5, 5, 3, 3)}},
        {"given bottom first and right first",
         {QRect(40, 30, 10, 10), QRect(0, 30, 10, 10), QRect(20, 0, 10, 10), QRect(0, 0, 10, 10)}},
        {"with empty ones among them", {QRect(0, 0, 10, 10), QRect(), QRect(20, 0, 10, 10)}},
        {"a side strip around keys",
         {QRect(0, 0, 4, 50), QRect(6, 2, 10, 10), QRect(18, 2, 10, 10), QRect(6, 14, 22, 10),
          QRect(30, 0, 4, 50)}},
    };
    for (const Case& c : cases)
        expectSameRegion(c.places, c.what);
}

TEST(PlaceRegion, ManyScatteredPlacesGiveTheUnion) {
    QRandomGenerator random(42);
    for (int round = 0; round < 20; ++round) {
        QVector<QRect> places;
        const int count = 1 + random.bounded(150);
        for (int i = 0; i < count; ++i)
            places.append(QRect(random.bounded(300), random.bounded(120), random.bounded(1, 40),
                                random.bounded(1, 30)));
        expectSameRegion(places, "round " + std::to_string(round));
    }
}

namespace {

// A keyboard's rows of keys: count keys of 50 by 50 a pitch of 54 apart, from left.
QVector<QRect> row(int left, int top, int count) {
    QVector<QRect> keys;
    for (int i = 0; i < count; ++i)
        keys.append(QRect(left + i * 54, top, 50, 50));
    return keys;
}

} // namespace

TEST(PlaceRegion, JoinedCoversTheRegionInFewRectangles) {
    struct Case {
        const char* what;
        QVector<QRect> places;
        int mostRects;
    };
    QVector<QRect> keyboard;
    for (int r = 0; r < 6; ++r)
        keyboard += row(0, r * 54, 18);
    // A function row apart from the rest and a wide gap before a block of its own.
    QVector<QRect> blocks =
        row(0, 0, 13) + row(0, 74, 14) + row(0, 128, 14) + row(900, 74, 4) + row(900, 128, 4);
    blocks.append(QRect(1100, 74, 50, 104)); // a key two rows tall
    const QVector<Case> cases = {
        {"nothing", {}, 0},
        {"one key", {QRect(10, 10, 50, 50)}, 1},
        {"a whole keyboard changed", keyboard, 1},
        {"blocks and a tall key", blocks, 6},
        {"two keys far apart on one row", {QRect(0, 0, 50, 50), QRect(1000, 0, 50, 50)}, 2},
        {"two keys far apart one over the other", {QRect(0, 0, 50, 50), QRect(0, 900, 50, 50)}, 2},
        {"two keys far apart on a slant", {QRect(0, 0, 50, 50), QRect(700, 300, 50, 50)}, 2},
    };
    for (const Case& c : cases) {
        const QRegion region = placeregion::of(c.places);
        const QRegion joined = placeregion::joined(region);
        EXPECT_TRUE((region - joined).isEmpty()) << c.what << ": leaves changed pixels unsent";
        EXPECT_LE(joined.rectCount(), c.mostRects) << c.what;
        // Nothing far from the changed places is sent.
        qint64 extra = 0;
        for (const QRect& r : joined - region)
            extra += qint64(r.width()) * r.height();
        qint64 covered = 0;
        for (const QRect& r : region)
            covered += qint64(r.width()) * r.height();
        EXPECT_LE(extra, covered / 2 + 4096 * c.places.size()) << c.what;
        // In the region's own form: operations on it give what they give on its rectangles' union.
        QRegion rebuilt;
        for (const QRect& r : joined)
            rebuilt += r;
        EXPECT_TRUE((rebuilt ^ joined).isEmpty()) << c.what;
        EXPECT_EQ(joined.intersected(QRect(20, 20, 300, 100)), rebuilt.intersected(QRect(20, 20, 300, 100)))
            << c.what;
    }
}

TEST(PlaceRegion, JoinedCoversAnyScatteredPlaces) {
    QRandomGenerator random(7);
    for (int round = 0; round < 20; ++round) {
        QVector<QRect> places;
        const int count = 1 + random.bounded(150);
        for (int i = 0; i < count; ++i)
            places.append(QRect(random.bounded(900), random.bounded(400), random.bounded(1, 60),
                                random.bounded(1, 60)));
        const QRegion region = placeregion::of(places);
        const QRegion joined = placeregion::joined(region);
        EXPECT_TRUE((region - joined).isEmpty()) << "round " << round;
        EXPECT_LE(joined.rectCount(), region.rectCount()) << "round " << round;
        EXPECT_TRUE(region.boundingRect().contains(joined.boundingRect())) << "round " << round;
    }
}
