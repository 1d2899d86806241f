// The light engine's tables and preview renderers: record, settings and brightness in, preview colour
// and alpha out, as the keyboard view shows it and a wired keyboard receives it.
#include "LightBrightness.h"
#include "LightPreviewRenderer.h"
#include "LightTickPeriods.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LightBrightness, StepsMapToLevelsAndDarkeningFactors) {
    struct Case {
        int brightnessMax;
        std::vector<int> factors; // for steps 1 .. N + 1
        int step;
    } cases[] = {
        {5, {260, 228, 196, 164, 132, 100}, 32},
        {4, {260, 220, 180, 140, 100}, 40},
        {0, {260, 100}, 160}, // a keyboard saying 0 counts as 1
        {-3, {260, 100}, 160},
        {3, {259, 206, 153, 100}, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brightnessMax);
        LightBrightness b;
        b.setBrightnessMax(c.brightnessMax);
        EXPECT_EQ(b.darkerStep(), c.step);
        for (size_t i = 0; i < c.factors.size(); ++i)
            EXPECT_EQ(b.darkerFactor(static_cast<int>(i) + 1), c.factors[i]) << "step " << i + 1;
    }
    LightBrightness b;
    b.setBrightnessMax(5);
    EXPECT_EQ(b.levels().value(6), 1);
    EXPECT_EQ(b.levels().value(1), 6);
    // Out of range steps are brought into 1 .. N + 1 before the table is read.
    EXPECT_EQ(b.darkerFactor(0), 260);
    EXPECT_EQ(b.darkerFactor(-40), 260);
    EXPECT_EQ(b.darkerFactor(7), 100);
    EXPECT_EQ(b.darkerFactor(1000), 100);
}

TEST(LightBrightness, DarkeningKeepsAlphaAndTheTopStepKeepsTheColour) {
    LightBrightness b;
    b.setBrightnessMax(5);
    const QColor c(200, 100, 50, 77);
    EXPECT_EQ(b.darken(c, 6), c);
    const QColor d = b.darken(c, 5);
    EXPECT_EQ(d.alpha(), 77);
    QColor expected = QColor(200, 100, 50).darker(132);
    expected.setAlpha(77);
    EXPECT_EQ(d, expected);
    EXPECT_LT(d.red(), 200);
}

TEST(LightTickPeriods, SpeedStepsToPeriods) {
    struct Case {
        int speedMax;
        std::vector<int> keyboard; // speed index 0 ..
        std::vector<int> side;
    } cases[] = {
        {4, {28, 24, 16, 12, 8}, {28, 24, 16, 12, 8}},
        {9, {28, 26, 24, 22, 20, 17, 14, 12, 10, 8}, {28, 26, 24, 22, 20, 17, 14, 12, 10, 8}},
        {5, {28, 26, 24, 22, 20, 17}, {28, 26, 24, 22, 20, 17}},
        // A side light with three speeds takes the ten-step table, unlike the keyboard.
        {3, {28, 24, 16, 12}, {28, 26, 24, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedMax);
        for (size_t i = 0; i < c.keyboard.size(); ++i)
            EXPECT_EQ(LightTickPeriods::keyboardPeriod(c.speedMax, static_cast<int>(i)), c.keyboard[i]);
        for (size_t i = 0; i < c.side.size(); ++i)
            EXPECT_EQ(LightTickPeriods::sidePeriod(c.speedMax, static_cast<int>(i)), c.side[i]);
    }
    // Speeds outside the table are held at its ends instead of reading past them.
    EXPECT_EQ(LightTickPeriods::keyboardPeriod(4, -1), 28);
    EXPECT_EQ(LightTickPeriods::keyboardPeriod(4, 5), 8);
    EXPECT_EQ(LightTickPeriods::keyboardPeriod(9, 10), 8);
    EXPECT_EQ(LightTickPeriods::sidePeriod(9, 500), 8);
    EXPECT_EQ(LightTickPeriods::sidePeriod(0, -7), 28);
}

// ---------------------------------------------------------------------------------------------
// Renderers: one record for every key, the settings and an expected colour and alpha.
// ---------------------------------------------------------------------------------------------

struct Rgb {
    int r, g, b;
};

lightEffectParams params(int mode, bool full, Rgb top, Rgb bottom, int brightness = 6) {
    lightEffectParams p;
    p.ledType = mode;
    p.fullColor = full;
    p.topR = top.r, p.topG = top.g, p.topB = top.b;
    p.bottomR = bottom.r, p.bottomG = bottom.g, p.bottomB = bottom.b;
    p.brightness = brightness;
    return p;
}

ledRuningInfoStu rec(Rgb c, int value, int counter = 0, Rgb second = {0, 0, 0}, int level = 0) {
    ledRuningInfoStu r{};
    r.r = c.r, r.g = c.g, r.b = c.b;
    r.r2 = second.r, r.g2 = second.g, r.b2 = second.b;
    r.value = value;
    r.counter = counter;
    r.level = level;
    return r;
}

LightBrightness topBrightness() {
    LightBrightness b;
    b.setBrightnessMax(5); // step 6 leaves colours as they are
    return b;
}

QColor renderOneKey(const lightEffectParams& p, const ledRuningInfoStu& r, Rgb mixed = {1, 2, 3}) {
    std::vector<ledRuningInfoStu> records(LightPreviewRenderer::kKeys, r);
    std::vector<QColor> out(LightPreviewRenderer::kKeys);
    LightPreviewRenderer::MixFunction mix = [mixed](int, int) { return rgbStu{mixed.r, mixed.g, mixed.b}; };
    QMap<int, int> levels;
    EXPECT_TRUE(
        LightPreviewRenderer::renderKeyboard(p, topBrightness(), records.data(), mix, out.data(), &levels));
    return out[37];
}

QColor renderOneSide(const lightEffectParams& p, const ledRuningInfoStu& r) {
    std::vector<ledRuningInfoStu> records(LightPreviewRenderer::kSideLeds, r);
    std::vector<QColor> out(LightPreviewRenderer::kSideLeds);
    EXPECT_TRUE(LightPreviewRenderer::renderSide(p, topBrightness(), records.data(), 10, out.data()));
    return out[3];
}

void expectColour(const QColor& got, const QColor& expected) {
    EXPECT_EQ(got.red(), expected.red());
    EXPECT_EQ(got.green(), expected.green());
    EXPECT_EQ(got.blue(), expected.blue());
    EXPECT_EQ(got.alpha(), expected.alpha());
}

TEST(LightPreviewRenderer, KeyboardModes) {
    const Rgb red{255, 0, 0}, black{0, 0, 0}, blue{0, 0, 255}, grey{100, 100, 100};
    struct Case {
        const char* what;
        lightEffectParams p;
        ledRuningInfoStu r;
        QColor expected;
    } cases[] = {
        {"static", params(0, false, red, black), rec({9, 8, 7}, 3), QColor(9, 8, 7, 180)},
        {"static black top: see-through", params(0, true, black, blue), rec({9, 8, 7}, 255),
         QColor(9, 8, 7, 0)},
        {"breath scales", params(1, false, red, black), rec({255, 128, 0}, 128), QColor(127, 64, 0, 128)},
        {"breath black top, black record", params(1, false, black, black), rec(black, 230),
         QColor(0, 0, 0, 0)},
        {"breath black top, lit record: cap", params(1, false, black, black), rec({255, 255, 255}, 230),
         QColor(229, 229, 229, 200)},
        {"wave full on", params(2, true, red, blue), rec({1, 2, 3}, 9), QColor(1, 2, 3, 180)},
        {"wave full off value 0: bottom x 255 / 256", params(2, false, {0, 0, 1}, {255, 1, 255}),
         rec(black, 0), QColor(254, 0, 254, 180)},
        {"wave full off, no top: cap", params(2, false, black, blue), rec(black, 230), QColor(0, 0, 24, 200)},
        {"neon full off", params(3, false, red, blue), rec({200, 0, 0}, 128), QColor(100, 0, 126, 180)},
        {"radar full off, bottom set", params(4, false, red, blue), rec(black, 255), QColor(254, 0, 0, 180)},
        {"radar full off, no bottom", params(4, false, red, black), rec(black, 90), QColor(89, 0, 0, 90)},
        {"snake full on: mix, hit", params(5, true, red, black), rec(black, 40, 5), QColor(1, 2, 3, 180)},
        {"snake full on: mix, cap", params(5, true, red, black), rec(black, 40, 0), QColor(1, 2, 3, 40)},
        {"snake full off", params(5, false, red, black), rec({255, 0, 0}, 255, 5), QColor(254, 0, 0, 200)},
        {"reactive on, counter 5", params(6, true, red, black), rec(black, 30, 5), QColor(1, 2, 3, 180)},
        {"reactive on, counter 0", params(6, true, red, black), rec(black, 30, 0), QColor(1, 2, 3, 30)},
        {"reactive on, counter 10", params(6, true, red, black), rec(black, 250, 10), QColor(1, 2, 3, 200)},
        {"reactive off ignores counter", params(6, false, red, black), rec(black, 30, 5),
         QColor(1, 2, 3, 30)},
        {"ripple on ignores counter", params(8, true, red, black), rec(black, 30, 5), QColor(1, 2, 3, 30)},
        {"ripple over a bottom", params(8, true, red, grey), rec(black, 30, 0), QColor(1, 2, 3, 180)},
        {"twinkle without bottom", params(9, false, red, black), rec({255, 255, 255}, 255),
         QColor(199, 199, 199, 200)},
        {"twinkle over a bottom", params(9, false, red, blue), rec({255, 0, 0}, 128),
         QColor(127, 0, 126, 180)},
        {"cross on, hit", params(11, true, red, black), rec(black, 3, 9), QColor(1, 2, 3, 180)},
        {"auto ripple", params(14, true, red, black), rec(black, 77, 5), QColor(1, 2, 3, 77)},
        {"striation off", params(15, false, red, black), rec(black, 60, 3), QColor(1, 2, 3, 60)},
        {"fireworks on, hit", params(16, true, red, black), rec(black, 60, 1), QColor(1, 2, 3, 180)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectColour(renderOneKey(c.p, c.r), c.expected);
    }
}

TEST(LightPreviewRenderer, SideModes) {
    const Rgb red{255, 0, 0}, black{0, 0, 0}, blue{0, 0, 255};
    struct Case {
        const char* what;
        lightEffectParams p;
        ledRuningInfoStu r;
        QColor expected;
    } cases[] = {
        {"static", params(0, false, red, black), rec({9, 8, 7}, 3), QColor(9, 8, 7, 250)},
        {"static black top", params(0, false, black, black), rec({9, 8, 7}, 3), QColor(9, 8, 7, 0)},
        {"breath over a bottom: cap", params(1, false, black, blue), rec(black, 230), QColor(0, 0, 0, 200)},
        {"breath no bottom, black", params(1, false, red, black), rec(black, 230), QColor(0, 0, 0, 0)},
        {"wave off, no bottom: cap", params(2, false, red, black), rec(black, 128), QColor(127, 0, 0, 128)},
        {"wave off, bottom", params(2, false, red, blue), rec(black, 128), QColor(127, 0, 126, 250)},
        {"collision on, value 255: second colour left out", params(3, true, red, black),
         rec({255, 100, 0}, 255, 0, {0, 0, 255}), QColor(254, 99, 0, 200)},
        {"collision on, hit", params(3, true, red, black), rec({255, 100, 0}, 0, 4, {0, 0, 255}),
         QColor(0, 0, 254, 250)},
        {"collision off", params(3, false, red, black), rec({255, 0, 0}, 64, 4), QColor(63, 0, 0, 64)},
        {"neon on", params(4, true, red, black), rec({1, 2, 3}, 64), QColor(1, 2, 3, 250)},
        {"close", params(5, true, red, blue), rec({255, 255, 255}, 255), QColor(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectColour(renderOneSide(c.p, c.r), c.expected);
    }
}

TEST(LightPreviewRenderer, BrightnessDarkensEveryModeButSideClose) {
    LightBrightness b;
    b.setBrightnessMax(5);
    std::vector<ledRuningInfoStu> records(LightPreviewRenderer::kKeys, rec({200, 200, 200}, 255));
    std::vector<QColor> out(LightPreviewRenderer::kKeys);
    LightPreviewRenderer::renderKeyboard(params(0, false, {255, 0, 0}, {0, 0, 0}, 5), b, records.data(),
                                         nullptr, out.data(), nullptr);
    EXPECT_EQ(out[0], b.darken(QColor(200, 200, 200, 180), 5));
    EXPECT_LT(out[0].red(), 200);
    std::vector<QColor> side(LightPreviewRenderer::kSideLeds);
    LightPreviewRenderer::renderSide(params(5, false, {255, 0, 0}, {0, 0, 0}, 1), b, records.data(), 5,
                                     side.data());
    EXPECT_EQ(side[4], QColor(0, 0, 0, 0));
}

TEST(LightPreviewRenderer, ModesWithoutRendererAndEmptySideLeaveThePreview) {
    std::vector<ledRuningInfoStu> records(LightPreviewRenderer::kKeys, rec({200, 0, 0}, 255));
    std::vector<QColor> out(LightPreviewRenderer::kKeys, QColor(1, 1, 1, 1));
    for (int mode : {10, 13, 100, -1, 17}) {
        EXPECT_FALSE(LightPreviewRenderer::renderKeyboard(params(mode, true, {1, 0, 0}, {0, 0, 0}),
                                                          topBrightness(), records.data(), nullptr,
                                                          out.data(), nullptr));
        EXPECT_EQ(out[5], QColor(1, 1, 1, 1));
    }
    EXPECT_TRUE(LightPreviewRenderer::renderSide(params(2, true, {1, 0, 0}, {0, 0, 0}), topBrightness(),
                                                 records.data(), 0, out.data()));
    EXPECT_EQ(out[0], QColor(1, 1, 1, 1));
    EXPECT_FALSE(LightPreviewRenderer::renderSide(params(6, true, {1, 0, 0}, {0, 0, 0}), topBrightness(),
                                                  records.data(), 5, out.data()));
}

TEST(LightPreviewRenderer, SpeedRespondKeepsTheLitLevelsOfColumnZero) {
    std::vector<ledRuningInfoStu> records(LightPreviewRenderer::kKeys, rec({0, 0, 0}, 0));
    for (int row = 0; row < 6; ++row)
        records[row * 22] = rec({0, 0, 0}, row >= 3 ? 250 : 0, 0, {0, 0, 0}, 6 - row);
    records[5 * 22 + 4].value = 255; // other columns do not count
    records[5 * 22 + 4].level = 9;
    std::vector<QColor> out(LightPreviewRenderer::kKeys);
    QMap<int, int> levels{{42, 42}};
    LightPreviewRenderer::renderKeyboard(params(12, false, {1, 0, 0}, {0, 0, 0}), topBrightness(),
                                         records.data(), nullptr, out.data(), &levels);
    EXPECT_EQ(levels, (QMap<int, int>{{1, 200}, {2, 200}, {3, 200}}));
    LightPreviewRenderer::renderKeyboard(params(12, false, {1, 0, 0}, {0, 0, 9}), topBrightness(),
                                         records.data(), nullptr, out.data(), &levels);
    EXPECT_EQ(levels.value(3), 250);
    for (auto& r : records)
        r.value = 0;
    LightPreviewRenderer::renderKeyboard(params(12, false, {1, 0, 0}, {0, 0, 0}), topBrightness(),
                                         records.data(), nullptr, out.data(), &levels);
    EXPECT_TRUE(levels.isEmpty());
}

TEST(LightPreviewRenderer, CustomColoursAreSeeThroughWhereBlack) {
    LightBrightness b;
    b.setBrightnessMax(5);
    EXPECT_EQ(LightPreviewRenderer::renderCustom(QColor(0, 0, 0), b, 6), QColor(0, 0, 0, 0));
    EXPECT_EQ(LightPreviewRenderer::renderCustom(QColor(10, 20, 30, 3), b, 6), QColor(10, 20, 30, 180));
    EXPECT_EQ(LightPreviewRenderer::renderCustom(QColor(200, 20, 30), b, 1).alpha(), 180);
}

} // namespace
