// The keyboard's light effect: one step at a time over the 6 x 22 matrix, as the frame records the
// program's preview renderers read (see EFFECTS.md for what each mode shows). Colours are undimmed;
// speed is the caller's step period. The same seed, settings and presses give the same frames.
#pragma once

#include "EffectColor.h"
#include "EffectGrid.h"
#include "KeyReactions.h"
#include "dravik_sdk.h"

#include <cstdint>

namespace effect {

class KeyboardEffect {
public:
    static constexpr uint32_t kDefaultSeed = 0x00C0FFEEu;

    explicit KeyboardEffect(uint32_t seed = kDefaultSeed);

    // A new effect from its first step; reactions and chance start over from the seed.
    void select(const colorInfoData& config);
    // New colours, direction or full colour for the running effect, which keeps its phase.
    void change(const colorInfoData& config);
    void step();
    void keyClicked(int row, int column);

    const ledRuningInfoStu* records() const { return recs; }
    rgbStu mix(int row, int column) const;
    rgbStu rippleColor() const { return lastPressColour; }
    autoRippleLightConfigStu autoRippleConfig() const { return autoRipple; }
    int mode() const { return config.ledType; }

private:
    void applyConfig(const colorInfoData& config);
    rgbStu pressColour();
    void stepStatic();
    void stepBreath();
    void stepWave();
    void stepNeon();
    void stepRadar();
    void stepSnake();
    void stepTwinkle();
    void stepReacting(int cooling);
    void stepSpeedRespond();
    void stepAutoRipple();
    void stepStriation();
    void fromReactions();

    uint32_t seed;
    Random rng;
    colorInfoData config{};
    rgbStu top{0, 0, 0};
    rgbStu bottom{0, 0, 0};
    bool fullColour = false;
    int direction = Right;
    int tick = 0;

    ledRuningInfoStu recs[kKeys] = {};
    rgbStu mixes[kKeys] = {};
    KeyReactions reactions;
    int sparkles[kKeys] = {}; // Twinkle: brightness, rising while negative
    rgbStu sparkleColours[kKeys] = {};
    int typingEnergy = 0; // Speed Respond, in 1/16
    rgbStu lastPressColour{0, 0, 0};
    autoRippleLightConfigStu autoRipple{0, 0, 0, 0, 0};
};

} // namespace effect
