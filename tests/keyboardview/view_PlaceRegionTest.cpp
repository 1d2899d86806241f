// The region of a frame's changed places, built at once: the same region, in the same form, as the
// union of the rectangles one by one, for the shapes a keyboard's keys make and for any others.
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
