#include "EffectColor.h"

#include <cmath>

namespace effect {

namespace {
constexpr int kBreathRise = 96;
constexpr int kBreathFall = 96;
constexpr int kBreathRest = 32;
constexpr int kBreathCycle = kBreathRise + kBreathFall + kBreathRest;
} // namespace

int clampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

int wrap(int value, int period) {
    const int r = value % period;
    return r < 0 ? r + period : r;
}

rgbStu rgb(int r, int g, int b) {
    return {clampByte(r), clampByte(g), clampByte(b)};
}

bool isBlack(const rgbStu& colour) {
    return colour.r == 0 && colour.g == 0 && colour.b == 0;
}

rgbStu hue(int position) {
    const int p = wrap(position, kHueSteps);
    const int sector = p / 256;
    const int f = p % 256;
    switch (sector) {
    case 0:
        return {255, f, 0};
    case 1:
        return {255 - f, 255, 0};
    case 2:
        return {0, 255, f};
    case 3:
        return {0, 255 - f, 255};
    case 4:
        return {f, 0, 255};
    default:
        return {255, 0, 255 - f};
    }
}

rgbStu blend(const rgbStu& a, const rgbStu& b, int v) {
    v = clampByte(v);
    return {(a.r * v + b.r * (255 - v)) / 255, (a.g * v + b.g * (255 - v)) / 255,
            (a.b * v + b.b * (255 - v)) / 255};
}

rgbStu scale(const rgbStu& colour, int v) {
    v = clampByte(v);
    return {colour.r * v / 255, colour.g * v / 255, colour.b * v / 255};
}

int triangle(int position) {
    const int p = wrap(position, 512);
    return p < 256 ? p : 511 - p;
}

int ease(int position) {
    // A raised cosine, tabled once: the only floating point of the effects, and only at start-up.
    static const auto table = [] {
        struct Table {
            int v[256];
        } t{};
        const double pi = std::acos(-1.0);
        for (int i = 0; i < 256; ++i)
            t.v[i] = static_cast<int>(std::lround(127.5 * (1.0 - std::cos(pi * i / 255.0))));
        return t;
    }();
    return table.v[clampByte(position)];
}

BreathPoint breath(int step) {
    const int cycle = step / kBreathCycle;
    const int p = step % kBreathCycle;
    if (p < kBreathRise)
        return {ease(p * 255 / (kBreathRise - 1)), 1, cycle};
    if (p < kBreathRise + kBreathFall)
        return {ease(255 - (p - kBreathRise) * 255 / (kBreathFall - 1)), 2, cycle};
    return {0, 0, cycle};
}

} // namespace effect
