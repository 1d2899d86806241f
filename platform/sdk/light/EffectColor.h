// Colour arithmetic shared by the keyboard and side effects: a fully saturated hue wheel, blends
// and the breathing curve. Integer only, so a frame is the same on every machine.
#pragma once

#include "dravik_sdk.h"

#include <cstdint>

namespace effect {

// 1536 steps around the wheel: red, yellow, green, cyan, blue, magenta, 256 steps apart.
constexpr int kHueSteps = 1536;

rgbStu hue(int position);
rgbStu rgb(int r, int g, int b);
bool isBlack(const rgbStu& colour);
// a x v + b x (255 - v), over 255, so v = 255 is a alone and v = 0 is b alone.
rgbStu blend(const rgbStu& a, const rgbStu& b, int v);
rgbStu scale(const rgbStu& colour, int v);
// 0..255..0 over one period of 512.
int triangle(int position);
// Eased 0..255 for a position 0..255 of a rise (slow start, slow end).
int ease(int position);
int clampByte(int v);
// Non-negative remainder, for phases that run backwards.
int wrap(int value, int period);

// The breathing cycle: rise, fall, then a short rest at dark. State 1 rising, 2 falling, 0 resting.
struct BreathPoint {
    int value;
    int state;
    int cycle;
};
BreathPoint breath(int step);

// A small, fully specified random source (xorshift32): the same seed gives the same frames on every
// standard library, unlike the distributions of <random>.
class Random {
public:
    explicit Random(uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    int below(int bound) { return bound > 0 ? static_cast<int>(next() % static_cast<uint32_t>(bound)) : 0; }

private:
    uint32_t state;
};

} // namespace effect
