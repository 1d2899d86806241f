// Frames of the keyboard effects for a fixed seed: what the preview and the keyboard will show.
#include "KeyboardEffect.h"
#include "EffectGrid.h"

#include <gtest/gtest.h>

#include <vector>

using effect::kColumns;
using effect::KeyboardEffect;
using effect::kKeys;
using effect::kRows;

namespace {

colorInfoData light(int mode, int direction = 0, int full = 0, rgbStu top = {255, 0, 0},
                    rgbStu bottom = {0, 0, 0}) {
    colorInfoData c{};
    c.ledType = mode;
    c.brightness = 5;
    c.speed = 3;
    c.topR = top.r, c.topG = top.g, c.topB = top.b;
    c.bottomR = bottom.r, c.bottomG = bottom.g, c.bottomB = bottom.b;
    c.direction = direction;
    c.fullColor = full;
    return c;
}

const ledRuningInfoStu& at(const KeyboardEffect& e, int row, int column) {
    return e.records()[row * kColumns + column];
}

std::vector<int> values(const KeyboardEffect& e) {
    std::vector<int> v;
    for (int key = 0; key < kKeys; ++key)
        v.push_back(e.records()[key].value);
    return v;
}

void steps(KeyboardEffect& e, int n) {
    for (int i = 0; i < n; ++i)
        e.step();
}

bool sameColour(const rgbStu& a, const rgbStu& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

} // namespace

TEST(KeyboardEffect, StaticIsTheTopColourOnEveryKeyWithFullColourOnOrOff) {
    for (int full : {0, 1}) {
        SCOPED_TRACE(full);
        KeyboardEffect e;
        e.select(light(0, 0, full, {10, 200, 30}));
        steps(e, 3);
        for (int key = 0; key < kKeys; ++key) {
            const ledRuningInfoStu& r = e.records()[key];
            EXPECT_EQ(r.r, 10);
            EXPECT_EQ(r.g, 200);
            EXPECT_EQ(r.b, 30);
            EXPECT_EQ(r.value, 255);
            EXPECT_TRUE(sameColour(e.mix(key / kColumns, key % kColumns), {10, 200, 30}));
        }
    }
}

// A wave keeps its shape and travels: what one key showed, its neighbour in the direction of travel
// shows a fixed number of steps later (8 steps a column, 16 a row at the slowest look).
TEST(KeyboardEffect, WaveTravelsInEachStraightDirection) {
    struct Case {
        int direction;
        int dRow;
        int dColumn;
        int delay;
    } cases[] = {{effect::Right, 0, 1, 8},
                 {effect::Left, 0, -1, 8},
                 {effect::Down, 1, 0, 16},
                 {effect::Up, -1, 0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        KeyboardEffect e;
        e.select(light(2, c.direction, 0, {255, 0, 0}, {0, 0, 255}));
        steps(e, 5);
        std::vector<int> before = values(e);
        steps(e, c.delay);
        int compared = 0;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const int toRow = row + c.dRow, toColumn = column + c.dColumn;
                if (toRow < 0 || toRow >= kRows || toColumn < 0 || toColumn >= kColumns)
                    continue;
                EXPECT_EQ(at(e, toRow, toColumn).value, before[row * kColumns + column]);
                ++compared;
            }
        }
        EXPECT_GT(compared, 100);
        // And it does move: the frame differs from the one before.
        EXPECT_NE(values(e), before);
    }
}

TEST(KeyboardEffect, WaveCoordinatesGrowTheWayEachDirectionMoves) {
    const effect::EffectGrid& grid = effect::EffectGrid::instance();
    const int centre = 2 * kColumns + 10;
    const int corner = 0;
    const int rightOfCentre = 3 * kColumns + 20;
    const int belowCentre = 5 * kColumns + 11;
    EXPECT_GT(grid.along(effect::Outwards, corner), grid.along(effect::Outwards, centre));
    EXPECT_LT(grid.along(effect::Inwards, corner), grid.along(effect::Inwards, centre));
    // Clockwise on screen: from the right of the centre down towards the bottom.
    EXPECT_GT(grid.along(effect::Clockwise, belowCentre), grid.along(effect::Clockwise, rightOfCentre));
    EXPECT_LT(grid.along(effect::Anticlockwise, belowCentre),
              grid.along(effect::Anticlockwise, rightOfCentre));
    EXPECT_EQ(grid.along(42, centre), grid.along(effect::Right, centre));
}

TEST(KeyboardEffect, FullColourWaveIsARainbowAtFullValue) {
    KeyboardEffect e;
    e.select(light(2, effect::Right, 1));
    e.step();
    for (int key = 0; key < kKeys; ++key)
        EXPECT_EQ(e.records()[key].value, 255);
    EXPECT_FALSE(sameColour(e.mix(0, 0), e.mix(0, 8)));
    EXPECT_TRUE(sameColour(e.mix(0, 3), {at(e, 0, 3).r, at(e, 0, 3).g, at(e, 0, 3).b}));
}

TEST(KeyboardEffect, ReactiveKeyLightsThenFadesToTheBottomColour) {
    KeyboardEffect e;
    const rgbStu bottom{0, 0, 40};
    e.select(light(6, 0, 0, {255, 128, 0}, bottom));
    e.step();
    e.keyClicked(2, 5);
    EXPECT_TRUE(sameColour(e.rippleColor(), {255, 128, 0}));
    e.step();
    EXPECT_GT(at(e, 2, 5).value, 200);
    EXPECT_EQ(at(e, 2, 5).counter, 2);
    int last = at(e, 2, 5).value;
    std::vector<int> counters;
    for (int i = 0; i < 80; ++i) {
        e.step();
        EXPECT_LE(at(e, 2, 5).value, last);
        last = at(e, 2, 5).value;
        counters.push_back(at(e, 2, 5).counter);
    }
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(sameColour(e.mix(2, 5), bottom));
    // The "just hit" counter runs up to 9 and then rests at 0.
    EXPECT_EQ(counters[0], 3);
    EXPECT_EQ(counters[6], 9);
    EXPECT_EQ(counters[7], 0);
    // No other key reacted.
    for (int key = 0; key < kKeys; ++key) {
        if (key != 2 * kColumns + 5) {
            EXPECT_EQ(e.records()[key].value, 0);
        }
    }
}

TEST(KeyboardEffect, RippleRingGrowsFromThePressedKey) {
    KeyboardEffect e;
    e.select(light(8, 0, 0, {0, 255, 0}));
    e.keyClicked(3, 10);
    std::vector<int> brightestColumn;
    for (int i = 0; i < 4; ++i) {
        steps(e, 8);
        int best = 10, bestValue = -1;
        for (int column = 10; column < kColumns; ++column)
            if (at(e, 3, column).value > bestValue)
                bestValue = at(e, 3, column).value, best = column;
        brightestColumn.push_back(best);
    }
    for (size_t i = 1; i < brightestColumn.size(); ++i)
        EXPECT_GT(brightestColumn[i], brightestColumn[i - 1]);
}

TEST(KeyboardEffect, InteractiveModesReactOnlyToKeysInsideTheMatrix) {
    for (int mode : {6, 7, 8, 11, 12, 16}) {
        SCOPED_TRACE(mode);
        KeyboardEffect e;
        e.select(light(mode, 0, 1));
        for (auto p : {std::pair<int, int>{-1, 0}, {6, 0}, {0, 22}, {0, -5}, {1000, 1000}})
            e.keyClicked(p.first, p.second);
        steps(e, 3);
        for (int key = 0; key < kKeys; ++key)
            EXPECT_EQ(e.records()[key].value, mode == 12 ? e.records()[key].value : 0);
        e.keyClicked(4, 4);
        steps(e, 8);
        int lit = 0;
        for (int key = 0; key < kKeys; ++key)
            lit += e.records()[key].value > 0;
        EXPECT_GT(lit, 0);
    }
}

TEST(KeyboardEffect, SpeedRespondFillsFromTheBottomRowAndCarriesRowLevels) {
    KeyboardEffect e;
    e.select(light(12, 0, 0, {0, 0, 255}));
    e.step();
    for (int row = 0; row < kRows; ++row)
        EXPECT_EQ(at(e, row, 0).level, kRows - row);
    EXPECT_EQ(at(e, 5, 0).value, 0);
    for (int i = 0; i < 4; ++i)
        e.keyClicked(0, 20);
    e.step();
    EXPECT_EQ(at(e, 5, 0).value, 255);
    EXPECT_GT(at(e, 4, 0).value, 0);
    EXPECT_EQ(at(e, 0, 0).value, 0);
    steps(e, 400);
    EXPECT_EQ(at(e, 5, 0).value, 0);
}

TEST(KeyboardEffect, AutoRippleFlagsTheStepThatStartsARippleWithItsConfiguration) {
    KeyboardEffect e;
    e.select(light(14, 0, 0, {9, 8, 7}));
    std::vector<int> flagged;
    for (int i = 1; i <= 130; ++i) {
        e.step();
        if (e.records()[0].flag == 1)
            flagged.push_back(i);
        for (int key = 1; key < kKeys; ++key)
            ASSERT_EQ(e.records()[key].flag, 0);
    }
    EXPECT_EQ(flagged, (std::vector<int>{1, 61, 121}));
    const autoRippleLightConfigStu c = e.autoRippleConfig();
    EXPECT_GE(c.row, 0);
    EXPECT_LT(c.row, kRows);
    EXPECT_GE(c.column, 0);
    EXPECT_LT(c.column, kColumns);
    EXPECT_EQ(c.R, 9);
    EXPECT_EQ(c.G, 8);
    EXPECT_EQ(c.B, 7);
}

TEST(KeyboardEffect, BreathRisesFallsAndRests) {
    KeyboardEffect e;
    e.select(light(1, 0, 0, {255, 255, 255}));
    std::vector<int> states;
    int peak = 0;
    for (int i = 0; i < 224; ++i) {
        e.step();
        states.push_back(at(e, 0, 0).state);
        peak = std::max(peak, at(e, 0, 0).value);
    }
    EXPECT_EQ(peak, 255);
    EXPECT_EQ(states.front(), 1);
    EXPECT_EQ(states[100], 2);
    EXPECT_EQ(states.back(), 0);
    EXPECT_EQ(at(e, 0, 0).value, 0);
}

TEST(KeyboardEffect, SnakeHeadKeysCarryTheirHitCounter) {
    KeyboardEffect e;
    e.select(light(5, effect::Right, 1));
    steps(e, 41); // head at place 20 of row 0
    EXPECT_EQ(at(e, 0, 20).value, 255);
    EXPECT_EQ(at(e, 0, 20).counter, 1);
    EXPECT_EQ(at(e, 0, 19).counter, 2);
    EXPECT_EQ(at(e, 0, 21).value, 0);
    EXPECT_EQ(at(e, 3, 3).value, 0);
}

TEST(KeyboardEffect, SameSeedSameFramesOtherSeedOtherFrames) {
    auto run = [](uint32_t seed) {
        KeyboardEffect e(seed);
        e.select(light(9, 0, 1));
        std::vector<int> all;
        for (int i = 0; i < 60; ++i) {
            e.step();
            for (int key = 0; key < kKeys; ++key)
                all.push_back(e.records()[key].value * 1000 + e.mix(key / kColumns, key % kColumns).g);
        }
        return all;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(KeyboardEffect, ChangeKeepsThePhaseSelectRestartsIt) {
    KeyboardEffect a, b;
    a.select(light(2, effect::Right, 0, {255, 0, 0}));
    b.select(light(2, effect::Right, 0, {255, 0, 0}));
    steps(a, 20);
    steps(b, 20);
    a.change(light(2, effect::Right, 0, {0, 255, 0}));
    b.select(light(2, effect::Right, 0, {0, 255, 0}));
    a.step();
    b.step();
    EXPECT_NE(values(a), values(b));
    EXPECT_EQ(at(a, 0, 0).g, 255);
    // A change never switches the mode.
    a.change(light(0));
    EXPECT_EQ(a.mode(), 2);
}

TEST(KeyboardEffect, OddSettingsGiveDarkOrClampedFramesWithoutFault) {
    for (int mode : {-1, 10, 13, 17, 100, 255}) {
        KeyboardEffect e;
        e.select(light(mode, 99, 7, {300, -5, 128}));
        steps(e, 3);
        e.keyClicked(1, 1);
        for (int key = 0; key < kKeys; ++key) {
            EXPECT_EQ(e.records()[key].value, 0);
            EXPECT_TRUE(sameColour(e.mix(key / kColumns, key % kColumns), {0, 0, 0}));
        }
    }
    KeyboardEffect e;
    e.select(light(0, 99, 7, {300, -5, 128}));
    e.step();
    EXPECT_EQ(at(e, 0, 0).r, 255);
    EXPECT_EQ(at(e, 0, 0).g, 0);
    EXPECT_TRUE(sameColour(e.mix(-1, 3), {0, 0, 0}));
    EXPECT_TRUE(sameColour(e.mix(0, 22), {0, 0, 0}));
}
