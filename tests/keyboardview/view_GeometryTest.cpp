// Zoom arithmetic, sizes per model and the hit tests of the keyboard view, on plain records.
#include "KeyLayoutFile.h"
#include "KeyViewGeometry.h"

#include <gtest/gtest.h>

namespace {

float zoomAfterSteps(int steps) {
    // The device page's zoom buttons add 0.1 at a time in single precision.
    float z = 1.0f;
    for (int i = 0; i < steps; ++i)
        z += 0.1f;
    return z;
}

keyPositionInfo key(int code, int x, int y, int w, int h) {
    return keyPositionInfo{code, x, y, w, h, KeyLayoutFile::kKeyKind, 0};
}

KeyLayoutFile shipped(const QString& model) {
    KeyLayoutFile layout;
    EXPECT_TRUE(layout.load(QStringLiteral(CORVYN_LAYOUT_DIR "/") + KeyLayoutFile::fileName(model)))
        << layout.errorText().toStdString();
    return layout;
}

} // namespace

TEST(ViewGeometry, RoundScaledWorkedValues) {
    const struct {
        float value;
        int expected;
    } cases[] = {{22.4f, 23},  {22.35f, 22}, {29.96f, 30}, {0.0f, 0},       {12.35f, 12}, {12.4f, 13},
                 {12.96f, 13}, {12.0f, 12},  {12.39f, 12}, {1338.0f, 1338}, {-5.0f, -5},  {-10.0f, -10}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyViewGeometry::roundScaled(c.value), c.expected) << c.value;
}

TEST(ViewGeometry, SizesPerModel) {
    const struct {
        const char* model;
        int w;
        int h;
    } cases[] = {{"HW5370RGB", 669, 210},
                 {"T637RGB", 533, 210},
                 {"T41RGB", 694, 215},
                 {"T584BRGB", 700, 210},
                 {"PL215BTRGB", 700, 210},
                 {"VD49RGB", 645, 220},
                 {"Q28MVBTRGB", 575, 240},
                 {"hw5370rgb", 0, 0},
                 {"", 0, 0},
                 {"XYZ", 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyViewGeometry::keyboardSize(QString::fromLatin1(c.model)), QSize(c.w, c.h)) << c.model;
}

TEST(ViewGeometry, FourthZoomStepPlacesKeysAndArea) {
    const float z = zoomAfterSteps(4);
    const QRect rect = KeyViewGeometry::scaledKeyRect(key(4, 16, 0, 21, 24), z);
    EXPECT_EQ(rect.x(), 33);
    EXPECT_EQ(rect.width(), 30);
    EXPECT_EQ(KeyViewGeometry::scaledArea(QSize(669 + 20, 210 + 20), z).width(), 957);
    // Zoom 1.0 is the file plus the margin; zoom 2.0 doubles exactly.
    EXPECT_EQ(KeyViewGeometry::scaledKeyRect(key(4, 16, 7, 21, 24), 1.0f), QRect(26, 17, 21, 24));
    EXPECT_EQ(KeyViewGeometry::scaledKeyRect(key(4, 16, 7, 21, 24), zoomAfterSteps(10)),
              QRect(42, 24, 42, 48));
    EXPECT_EQ(KeyViewGeometry::scaledArea(QSize(20, 20), zoomAfterSteps(10)), QSize(20, 20))
        << "unknown model";
}

TEST(ViewGeometry, SideSegmentsStayOnTheEdgesAtEveryZoom) {
    const KeyLayoutFile pl = shipped(QStringLiteral("PL215BTRGB"));
    const KeyLayoutFile q28 = shipped(QStringLiteral("Q28MVBTRGB"));
    const QSize plArea(720, 230);
    const QSize q28Area(595, 260);
    int checkedMinus5 = 0;
    int checkedMinus10 = 0;
    int checkedRight = 0;
    for (int step = 0; step <= 10; ++step) {
        const float z = zoomAfterSteps(step);
        const QSize area = KeyViewGeometry::scaledArea(plArea, z);
        for (const auto& seg : pl.sideSegments()) {
            const keyPositionInfo& p = seg.position;
            const QRect r = KeyViewGeometry::scaledSideRect(p, z, area);
            if ((p.SidePosition == KeyLayoutFile::SideLeft || p.SidePosition == KeyLayoutFile::SideRight) &&
                p.PosY == -5) {
                EXPECT_EQ(r.y(), 5) << "zoom step " << step;
                ++checkedMinus5;
            }
            if (p.SidePosition == KeyLayoutFile::SideRight) {
                EXPECT_EQ(r.x(), area.width() - 10) << "zoom step " << step << " segment " << p.code;
                EXPECT_EQ(r.width(), 10);
                ++checkedRight;
            }
            if (p.SidePosition == KeyLayoutFile::SideLeft) {
                EXPECT_EQ(r.x(), 0);
            }
            if (p.SidePosition == KeyLayoutFile::SideBottom) {
                EXPECT_EQ(r.y(), area.height() - 10);
            }
        }
        const QSize qArea = KeyViewGeometry::scaledArea(q28Area, z);
        for (const auto& seg : q28.sideSegments()) {
            const keyPositionInfo& p = seg.position;
            if (p.SidePosition == KeyLayoutFile::SideTop && p.PosX == -10) {
                const QRect r = KeyViewGeometry::scaledSideRect(p, z, qArea);
                EXPECT_EQ(r.x(), 0) << "zoom step " << step;
                EXPECT_EQ(r.y(), 0);
                EXPECT_EQ(r.height(), 10) << "thickness is not scaled";
                ++checkedMinus10;
            }
        }
    }
    EXPECT_GT(checkedMinus5, 0) << "the shipped PL215BTRGB layout has a side segment at PosY -5";
    EXPECT_GT(checkedMinus10, 0) << "the shipped Q28MVBTRGB layout has a top segment at PosX -10";
    EXPECT_GT(checkedRight, 0);
    // A record without an edge goes nowhere.
    EXPECT_EQ(KeyViewGeometry::scaledSideRect({18, -1, -1, 0, 0, 777, 0}, 1.5f, plArea), QRect(0, 0, 0, 0));
}

TEST(ViewGeometry, RectangleSelectsByTopLeftCornerOnly) {
    const QPoint origin(100, 50);
    // Hit boxes at zoom 1.0: left = PosX + 110, top = PosY + 60.
    const QVector<keyPositionInfo> records = {
        key(0, -1, -1, 0, 0),     // blank cell: never selected
        key(41, 0, 0, 24, 24),    // corner (110, 60)
        key(58, 40, 0, 24, 24),   // corner (150, 60)
        key(30, 20, 30, 24, 24),  // corner (130, 90)
        key(20, 200, 100, 24, 24) // corner (310, 160)
    };
    const struct {
        const char* what;
        int sx, sy, ex, ey;
        QVector<int> expected;
    } cases[] = {
        {"corners exactly on both edges", 110, 60, 150, 60, {1, 2}},
        {"reversed drag selects the same keys", 150, 60, 110, 60, {1, 2}},
        {"mixed order", 150, 60, 110, 90, {1, 2, 3}},
        {"one pixel short of a corner", 111, 61, 149, 89, {}},
        {"covering keys but not their corners", 120, 70, 300, 200, {3}},
        {"zero rectangle clears", 0, 0, 0, 0, {}},
        {"everything", 0, 0, 2000, 2000, {1, 2, 3, 4}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyViewGeometry::keysInRect(records, 1.0f, origin, c.sx, c.sy, c.ex, c.ey), c.expected)
            << c.what;
    // Hit boxes use the file values scaled and cut toward zero: 40 * 1.4 + 110 = 166.
    EXPECT_EQ(KeyViewGeometry::keysInRect(records, zoomAfterSteps(4), origin, 166, 60, 166, 60),
              QVector<int>{2});
}

TEST(ViewGeometry, HoverIsStrictAndSearchesOneRow) {
    keyPositionInfo grid[KeyLayoutFile::kRows][KeyLayoutFile::kColumns] = {};
    QVector<keyPositionInfo> heads;
    // Row 0 is all blank (its head has no band), row 1 holds three keys, row 2 one key that
    // reaches up into row 1's band.
    for (int c = 0; c < KeyLayoutFile::kColumns; ++c)
        grid[0][c] = key(0, -1, -1, 0, 0);
    grid[1][0] = key(41, 0, 30, 24, 24);
    grid[1][1] = key(58, 30, 30, 24, 24);
    grid[1][2] = key(59, 60, 40, 24, 24); // lower than the row head: found only inside its band
    grid[2][0] = key(30, 0, 60, 24, 24);
    grid[2][1] = key(31, 100, 45, 24, 40);
    heads = {grid[0][0], grid[1][0], grid[2][0]};
    const QPoint origin(100, 50);
    const int areaRight = 100 + 400;
    // Row 1 band: top 90, bottom 114. Key 58: x 140..164.
    const struct {
        const char* what;
        int x, y;
        QPoint expected;
    } cases[] = {
        {"inside key 58", 150, 100, QPoint(1, 1)},
        {"on key 58's left edge", 140, 100, QPoint(-1, -1)},
        {"on key 58's right edge", 164, 100, QPoint(-1, -1)},
        {"on the band's top edge", 150, 90, QPoint(-1, -1)},
        {"key 59 within the band", 175, 105, QPoint(2, 1)},
        {"key 59 below its row's band is not found", 175, 122, QPoint(-1, -1)},
        {"key 31 overlapping row 1's band is not found there", 215, 100, QPoint(-1, -1)},
        {"key 31 in its own band", 215, 125, QPoint(1, 2)},
        {"left of the key area", 100, 100, QPoint(-1, -1)},
        {"right of the key area", 500, 100, QPoint(-1, -1)},
        {"above every band", 150, 20, QPoint(-1, -1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyViewGeometry::hoverCell(heads, grid, 1.0f, origin, areaRight, c.x, c.y), c.expected)
            << c.what;
}
