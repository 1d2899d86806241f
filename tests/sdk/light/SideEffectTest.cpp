// Frames of the side-light effects for a fixed seed.
#include "SideEffect.h"

#include <gtest/gtest.h>

using effect::SideEffect;

namespace {
colorInfoData side(int mode, int direction = 0, int full = 0, rgbStu top = {255, 0, 0},
                   rgbStu bottom = {0, 0, 0}) {
    colorInfoData c{};
    c.hidType = 1;
    c.ledType = mode;
    c.topR = top.r, c.topG = top.g, c.topB = top.b;
    c.bottomR = bottom.r, c.bottomG = bottom.g, c.bottomB = bottom.b;
    c.direction = direction;
    c.fullColor = full;
    return c;
}
} // namespace

TEST(SideEffect, CloseIsBlackAndStaticIsTheTopColour) {
    SideEffect e;
    e.select(side(5, 0, 1, {255, 255, 255}, {9, 9, 9}), 33);
    for (int i = 0; i < 5; ++i)
        e.step();
    for (int i = 0; i < SideEffect::kMaxLeds; ++i) {
        const ledRuningInfoStu& r = e.records()[i];
        EXPECT_EQ(r.r | r.g | r.b | r.r2 | r.g2 | r.b2 | r.value | r.counter, 0);
    }
    for (int full : {0, 1}) {
        e.select(side(0, 0, full, {1, 2, 3}), 33);
        e.step();
        for (int i = 0; i < 33; ++i)
            EXPECT_TRUE(e.records()[i].r == 1 && e.records()[i].g == 2 && e.records()[i].b == 3)
                << "full colour " << full << ", LED " << i;
        EXPECT_EQ(e.records()[33].value, 0); // past the strip: dark
    }
}

TEST(SideEffect, WaveTravelsForwardOrBackward) {
    for (int direction : {0, 1}) {
        SideEffect e;
        e.select(side(2, direction), 40);
        e.step();
        int before[40];
        for (int i = 0; i < 40; ++i)
            before[i] = e.records()[i].value;
        for (int k = 0; k < 6; ++k)
            e.step(); // 6 steps x 8 = one LED (48)
        const int shift = direction == 0 ? 1 : -1;
        for (int i = 1; i < 39; ++i)
            EXPECT_EQ(e.records()[i + shift].value, before[i]) << direction << " " << i;
    }
}

TEST(SideEffect, CollisionCometsMeetWhereItsConfigurationSays) {
    SideEffect e;
    e.select(side(3, 0, 0, {0, 255, 0}, {0, 0, 50}), 45);
    e.step();
    const sideCollisionLightConfigStu first = e.collisionConfig();
    EXPECT_GE(first.meetPosition, 45 / 4);
    EXPECT_LT(first.meetPosition, 45);
    EXPECT_EQ(first.step, 0);
    // Both ends lit, the second colour is the background.
    EXPECT_EQ(e.records()[0].value, 255);
    EXPECT_EQ(e.records()[44].value, 255);
    EXPECT_EQ(e.records()[20].b2, 50);
    for (int i = 0; i < 41; ++i)
        e.step();
    const sideCollisionLightConfigStu flash = e.collisionConfig();
    EXPECT_EQ(flash.step, 41);
    EXPECT_GT(e.records()[flash.meetPosition].value, 0);
    EXPECT_EQ(flash.G, 255);
}

TEST(SideEffect, LedCountIsClampedAndNoLedsMeansNoLight) {
    SideEffect e;
    e.select(side(3), 500);
    EXPECT_EQ(e.ledCount(), 60);
    e.select(side(3), -4);
    EXPECT_EQ(e.ledCount(), 0);
    for (int mode = 0; mode < 8; ++mode) {
        e.select(side(mode, 3, 1), 0);
        for (int i = 0; i < 80; ++i)
            e.step();
        for (int i = 0; i < SideEffect::kMaxLeds; ++i)
            EXPECT_EQ(e.records()[i].value, 0);
    }
}

TEST(SideEffect, SameSeedSameRounds) {
    auto meets = [](uint32_t seed) {
        SideEffect e(seed);
        e.select(side(3), 50);
        std::vector<int> m;
        for (int i = 0; i < 700; ++i) {
            e.step();
            m.push_back(e.collisionConfig().meetPosition);
        }
        return m;
    };
    EXPECT_EQ(meets(3), meets(3));
    EXPECT_NE(meets(3), meets(4));
}
