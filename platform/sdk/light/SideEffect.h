// The side light's effect: one step at a time along the strip of side LEDs (view order), as the frame
// records the program's side renderers read (see EFFECTS.md). Undimmed colours; deterministic.
#pragma once

#include "EffectColor.h"
#include "dravik_sdk.h"

#include <cstdint>

namespace effect {

class SideEffect {
public:
    static constexpr int kMaxLeds = 60;
    static constexpr uint32_t kDefaultSeed = 0x51DE0001u;

    explicit SideEffect(uint32_t seed = kDefaultSeed);

    // A new effect over `count` LEDs (clamped to 0..60) from its first step.
    void select(const colorInfoData& config, int count);
    void change(const colorInfoData& config);
    void step();

    const ledRuningInfoStu* records() const { return recs; }
    sideCollisionLightConfigStu collisionConfig() const { return collision; }
    int ledCount() const { return count; }

private:
    void applyConfig(const colorInfoData& config);
    int forward(int led) const;
    void stepCollision();

    uint32_t seed;
    Random rng;
    colorInfoData config{};
    rgbStu top{0, 0, 0};
    rgbStu bottom{0, 0, 0};
    bool fullColour = false;
    bool backwards = false;
    int count = 0;
    int tick = 0;
    int round = -1;
    int meet = 0;
    ledRuningInfoStu recs[kMaxLeds] = {};
    sideCollisionLightConfigStu collision{0, 0, 0, 0, 0};
};

} // namespace effect
