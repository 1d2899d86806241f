// The keyboard pictures: drawn at the model's size, a key cap with its legend where the layout puts
// the key, the dark plate between keys, and light guides only on boards with side lights.
#include "KeyboardPicture.h"
#include "KeyLayoutFile.h"
#include "LayoutModels.h"

#include <gtest/gtest.h>

namespace {

const KeyLayoutFile::KeyCell* findKey(const KeyLayoutFile& layout, int code) {
    for (const KeyLayoutFile::KeyCell& cell : layout.keyCells())
        if (cell.position.code == code)
            return &cell;
    return nullptr;
}

int brightest(const QImage& image, const QRect& area) {
    int best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            best = std::max(best, qGray(image.pixel(x, y)));
    return best;
}

} // namespace

TEST(KeyboardPictureTest, EveryModelIsDrawnFromItsLayout) {
    for (const LayoutModel& model : LayoutModels::all()) {
        const std::string name = model.model.toStdString();
        KeyLayoutFile layout;
        ASSERT_TRUE(
            layout.load(QStringLiteral(CORVYN_LAYOUT_DIR "/") + KeyLayoutFile::fileName(model.model)));
        const QImage image = KeyboardPicture::render(layout, model.width, model.height);
        ASSERT_EQ(image.size(), QSize(model.width, model.height)) << name;
        // rounded case: the outermost corner stays see-through, the middle of the top edge does not
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(image.pixel(model.width / 2, 2)), 255) << name;

        const KeyLayoutFile::KeyCell* q = findKey(layout, 20);
        ASSERT_NE(q, nullptr) << name;
        const QRect cap(q->position.PosX, q->position.PosY, q->position.Width, q->position.Height);
        EXPECT_GT(brightest(image, cap.adjusted(3, 3, -3, -3)), 180) << name << ": no legend on Q";
        // the cap is lighter than the plate just left of it (between Tab and Q)
        const int plate = qGray(image.pixel(cap.left() - 2, cap.center().y()));
        EXPECT_LT(plate, 30) << name;
        EXPECT_GT(qGray(image.pixel(cap.left() + 3, cap.bottom() - 2)), plate + 15) << name;

        // the light guide is lit in the middle of each shown left-edge segment; boards without side
        // lights show the bare case there
        int y = model.height / 2;
        bool hasLeftSegment = false;
        for (const KeyLayoutFile::SideSegment& s : layout.sideSegments())
            if (s.validStatus == 1 && s.position.SidePosition == KeyLayoutFile::SideLeft) {
                hasLeftSegment = true;
                y = s.position.PosY + s.position.Height / 2;
                break;
            }
        const bool litLeft = qGray(image.pixel(2, y)) > 90;
        EXPECT_EQ(litLeft, hasLeftSegment) << name;
    }
}

TEST(KeyboardPictureTest, LegendsOfTwoSymbolKeysAreStacked) {
    EXPECT_EQ(KeyboardPicture::legendFor(30, QStringLiteral("1!")), QStringLiteral("!\n1"));
    EXPECT_EQ(KeyboardPicture::legendFor(49, QStringLiteral("\\|")), QStringLiteral("|\n\\"));
    EXPECT_EQ(KeyboardPicture::legendFor(52, QStringLiteral("' \"")), QStringLiteral("\"\n'"));
    EXPECT_EQ(KeyboardPicture::legendFor(58, QStringLiteral("F1")), QStringLiteral("F1"));
    EXPECT_EQ(KeyboardPicture::legendFor(67, QStringLiteral("F10")), QStringLiteral("F10"));
    EXPECT_EQ(KeyboardPicture::legendFor(82, QStringLiteral("Up")), QStringLiteral("\u25B2"));
}

// Tall stacked symbols (braces over brackets, the bar over the backslash) stay two legends: down the
// middle of the cap their ink forms at least two runs with unlit rows between them, on every model.
TEST(KeyboardPictureTest, TallStackedLegendsDoNotRunTogether) {
    for (const LayoutModel& model : LayoutModels::all()) {
        KeyLayoutFile layout;
        ASSERT_TRUE(
            layout.load(QStringLiteral(CORVYN_LAYOUT_DIR "/") + KeyLayoutFile::fileName(model.model)));
        const QImage image = KeyboardPicture::render(layout, model.width, model.height);
        for (int code : {47, 48, 49}) {
            const KeyLayoutFile::KeyCell* key = findKey(layout, code);
            if (key == nullptr)
                continue;
            const QRect cap(key->position.PosX, key->position.PosY, key->position.Width,
                            key->position.Height);
            int runs = 0;
            bool inInk = false;
            for (int y = cap.top() + 2; y <= cap.bottom() - 2; ++y) {
                const bool lit = brightest(image, QRect(cap.center().x() - 4, y, 9, 1)) > 140;
                runs += lit && !inInk ? 1 : 0;
                inInk = lit;
            }
            EXPECT_GE(runs, 2) << model.model.toStdString() << " key " << code;
        }
    }
}
