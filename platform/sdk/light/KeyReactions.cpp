#include "KeyReactions.h"

#include <cstdlib>

namespace effect {

namespace {
// Travel per step in 1/64 of a key, and how long each reaction lives in steps.
constexpr int kRippleSpeed = 16;
constexpr int kRippleWidth = 48;
constexpr int kRippleLife = kColumns * kUnit / kRippleSpeed;
constexpr int kAuroraSpeed = 10;
constexpr int kAuroraWidth = 192;
constexpr int kAuroraLife = 120;
constexpr int kCrossSpeed = 20;
constexpr int kCrossLife = kColumns * kUnit / kCrossSpeed;
constexpr int kRocketStepsPerRow = 3;
constexpr int kBurstSpeed = 12;
constexpr int kBurstLife = 3 * kUnit / kBurstSpeed;

int fadeFor(int age, int life) {
    return age >= life ? 0 : 255 - age * 255 / life;
}
} // namespace

void KeyReactions::clear() {
    *this = KeyReactions();
}

bool KeyReactions::busy() const {
    for (const Reaction& r : reactions)
        if (r.active)
            return true;
    return false;
}

void KeyReactions::stamp(int key, int heat, const rgbStu& colour) {
    if (heat <= heats[key])
        return;
    if (heats[key] < 128 && heat >= 128)
        counters[key] = 1;
    heats[key] = heat;
    colours[key] = colour;
}

void KeyReactions::light(int row, int column, const rgbStu& colour) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    const int key = row * kColumns + column;
    heats[key] = 0; // a second press of a glowing key counts as a fresh hit
    stamp(key, 255, colour);
}

void KeyReactions::start(Kind kind, int row, int column, const rgbStu& colour, bool rainbow, int hueBase) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    int slot = -1;
    for (int i = 0; i < kSlots && slot < 0; ++i)
        if (!reactions[i].active)
            slot = i;
    if (slot < 0) {
        slot = nextSlot;
        nextSlot = (nextSlot + 1) % kSlots;
    }
    reactions[slot] = {kind, row, column, 0, colour, rainbow, hueBase, true};
    advance(reactions[slot]);
}

void KeyReactions::step(int cooling) {
    for (int key = 0; key < kKeys; ++key) {
        heats[key] = heats[key] > cooling ? heats[key] - cooling : 0;
        if (counters[key] > 0)
            counters[key] = counters[key] >= 9 ? 0 : counters[key] + 1;
    }
    for (Reaction& r : reactions) {
        if (!r.active)
            continue;
        ++r.age;
        r.active = advance(r);
    }
}

bool KeyReactions::advance(Reaction& r) {
    switch (r.kind) {
    case Ripple:
        if (r.age > kRippleLife)
            return false;
        ring(r, r.age * kRippleSpeed, kRippleWidth, fadeFor(r.age, kRippleLife));
        return true;
    case Aurora:
        if (r.age > kAuroraLife)
            return false;
        ring(r, r.age * kAuroraSpeed, kAuroraWidth, fadeFor(r.age, kAuroraLife));
        return true;
    case Cross:
        if (r.age > kCrossLife)
            return false;
        cross(r, r.age * kCrossSpeed, kRippleWidth, fadeFor(r.age, kCrossLife));
        return true;
    case Firework: {
        // The rocket climbs from the bottom row up the key's column, then bursts at the key.
        const int climb = (kRows - 1 - r.row) * kRocketStepsPerRow;
        if (r.age < climb) {
            const int rocketRow = kRows - 1 - r.age / kRocketStepsPerRow;
            stamp(rocketRow * kColumns + r.column, 255, blend(r.colour, {255, 255, 255}, 96));
            return true;
        }
        const int age = r.age - climb;
        if (age > kBurstLife)
            return false;
        burst(r, age * kBurstSpeed, fadeFor(age, kBurstLife));
        return true;
    }
    }
    return false;
}

void KeyReactions::ring(const Reaction& r, int radius, int width, int fade) {
    const EffectGrid& grid = EffectGrid::instance();
    for (int key = 0; key < kKeys; ++key) {
        const int d = grid.distance(r.row, r.column, key / kColumns, key % kColumns);
        const int off = std::abs(d - radius);
        if (off >= width)
            continue;
        const int heat = (255 - off * 255 / width) * fade / 255;
        stamp(key, heat, r.rainbow ? hue(r.hueBase + d * 3) : r.colour);
    }
}

void KeyReactions::cross(const Reaction& r, int radius, int width, int fade) {
    for (int column = 0; column < kColumns; ++column) {
        const int off = std::abs(std::abs(column - r.column) * kUnit - radius);
        if (off < width)
            stamp(r.row * kColumns + column, (255 - off * 255 / width) * fade / 255,
                  r.rainbow ? hue(r.hueBase + column * 64) : r.colour);
    }
    for (int row = 0; row < kRows; ++row) {
        const int off = std::abs(std::abs(row - r.row) * kUnit - radius);
        if (off < width)
            stamp(row * kColumns + r.column, (255 - off * 255 / width) * fade / 255,
                  r.rainbow ? hue(r.hueBase + row * 128) : r.colour);
    }
}

void KeyReactions::burst(const Reaction& r, int radius, int fade) {
    const EffectGrid& grid = EffectGrid::instance();
    for (int key = 0; key < kKeys; ++key) {
        const int d = grid.distance(r.row, r.column, key / kColumns, key % kColumns);
        if (d > radius + kUnit / 2)
            continue;
        // Sparks: every key of the burst gets its own hue, fixed by its place, not by chance.
        const rgbStu colour = r.rainbow ? hue(r.hueBase + key * 97) : r.colour;
        stamp(key, fade, colour);
    }
}

} // namespace effect
