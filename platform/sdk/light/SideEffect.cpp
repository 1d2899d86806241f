#include "SideEffect.h"

#include "EffectGrid.h"

#include <cstdlib>

namespace effect {

namespace {
enum SideMode { Static = 0, Breath = 1, Wave = 2, Collision = 3, Neon = 4, Close = 5 };

constexpr int kWaveSpeed = 8;
constexpr int kWaveSpacing = 48; // phase between two LEDs
constexpr int kApproachSteps = 40;
constexpr int kFlashSteps = 30;
constexpr int kRoundSteps = kApproachSteps + kFlashSteps;
constexpr int kCometTail = 5;

void put(ledRuningInfoStu& r, const rgbStu& colour, int value) {
    r = {};
    r.r = colour.r;
    r.g = colour.g;
    r.b = colour.b;
    r.value = clampByte(value);
}

// Colour and brightness of a lit LED; its second colour (the background) stays.
void light(ledRuningInfoStu& r, const rgbStu& colour, int value) {
    r.r = colour.r;
    r.g = colour.g;
    r.b = colour.b;
    r.value = clampByte(value);
}
} // namespace

SideEffect::SideEffect(uint32_t seedValue) : seed(seedValue), rng(seedValue) {}

void SideEffect::applyConfig(const colorInfoData& c) {
    const int mode = config.ledType;
    config = c;
    config.ledType = mode;
    top = rgb(c.topR, c.topG, c.topB);
    bottom = rgb(c.bottomR, c.bottomG, c.bottomB);
    fullColour = c.fullColor == 1;
    backwards =
        c.direction == Left || c.direction == Up || c.direction == Inwards || c.direction == Anticlockwise;
}

void SideEffect::select(const colorInfoData& c, int ledCount) {
    config.ledType = c.ledType;
    applyConfig(c);
    count = ledCount < 0 ? 0 : (ledCount > kMaxLeds ? kMaxLeds : ledCount);
    tick = 0;
    round = -1;
    meet = 0;
    rng = Random(seed);
    collision = {0, 0, 0, 0, 0};
    for (ledRuningInfoStu& r : recs)
        r = {};
}

void SideEffect::change(const colorInfoData& c) {
    applyConfig(c);
}

int SideEffect::forward(int led) const {
    return backwards ? count - 1 - led : led;
}

void SideEffect::step() {
    ++tick;
    for (ledRuningInfoStu& r : recs)
        r = {};
    switch (config.ledType) {
    case Static:
        for (int i = 0; i < count; ++i)
            put(recs[i], top, 255); // one colour, as the keyboard's Static
        break;
    case Breath: {
        const BreathPoint point = breath(tick - 1);
        const rgbStu colour = fullColour ? hue(point.cycle * 256) : top;
        for (int i = 0; i < count; ++i) {
            put(recs[i], colour, point.value);
            recs[i].state = point.state;
        }
        break;
    }
    case Wave:
        for (int i = 0; i < count; ++i) {
            const int phase = forward(i) * kWaveSpacing - tick * kWaveSpeed;
            put(recs[i], fullColour ? hue(phase) : top, fullColour ? 255 : triangle(phase));
        }
        break;
    case Collision:
        stepCollision();
        break;
    case Neon: {
        const rgbStu colour = fullColour ? hue(tick * 6) : top;
        for (int i = 0; i < count; ++i)
            put(recs[i], colour, fullColour ? 255 : triangle(tick * 4));
        break;
    }
    default: // Close, and modes the side light does not have: dark
        break;
    }
}

void SideEffect::stepCollision() {
    if (count == 0)
        return;
    // Two comets leave the ends, meet at a place chosen each round and burst into a flash there.
    const int age = (tick - 1) % kRoundSteps;
    if (age == 0) {
        ++round;
        meet = count / 4 + rng.below(count / 2 + 1);
        if (meet >= count)
            meet = count - 1;
    }
    const rgbStu left = fullColour ? hue(round * 256) : top;
    const rgbStu right = fullColour ? hue(round * 256 + kHueSteps / 2) : top;
    const rgbStu flash = fullColour ? hue(round * 256 + kHueSteps / 4) : top;
    collision = {static_cast<uint8_t>(meet), static_cast<uint8_t>(age), static_cast<uint8_t>(flash.r),
                 static_cast<uint8_t>(flash.g), static_cast<uint8_t>(flash.b)};
    for (int i = 0; i < count; ++i) {
        put(recs[i], top, 0);
        recs[i].r2 = bottom.r;
        recs[i].g2 = bottom.g;
        recs[i].b2 = bottom.b;
    }
    if (age < kApproachSteps) {
        const int leftHead = meet * age / kApproachSteps;
        const int rightHead = (count - 1) - (count - 1 - meet) * age / kApproachSteps;
        for (int back = 0; back < kCometTail; ++back) {
            const int value = 255 - back * 255 / kCometTail;
            if (leftHead - back >= 0)
                light(recs[leftHead - back], left, value);
            if (rightHead + back < count)
                light(recs[rightHead + back], right, value);
        }
        return;
    }
    const int flashAge = age - kApproachSteps;
    const int reach = flashAge / 2;
    const int fade = 255 - flashAge * 255 / kFlashSteps;
    for (int i = 0; i < count; ++i) {
        const int distance = std::abs(i - meet);
        if (distance > reach)
            continue;
        light(recs[i], flash, fade * (reach + 1 - distance) / (reach + 1));
        // The flash front has just been hit.
        recs[i].counter = distance == reach && flashAge < 9 * 2 ? flashAge / 2 + 1 : 0;
    }
}

} // namespace effect
