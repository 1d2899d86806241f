// The glow left on the keys by the reacting effects: each key keeps a heat (0..255) and the colour it
// was lit with; reactions (a pressed key, a ripple, a cross, a rocket and its burst) stamp heat on the
// keys they pass, and every step the heat cools. A key lit from dark starts its "just hit" counter.
#pragma once

#include "EffectColor.h"
#include "EffectGrid.h"

namespace effect {

class KeyReactions {
public:
    enum Kind { Ripple, Aurora, Cross, Firework };

    void clear();
    // Lights one key at once (the reactive glow).
    void light(int row, int column, const rgbStu& colour);
    // Starts a travelling reaction at the key; the oldest gives way when all slots are busy. With
    // rainbow set the reaction paints hues starting at hueBase instead of its colour.
    void start(Kind kind, int row, int column, const rgbStu& colour, bool rainbow, int hueBase);
    // Cools every key by `cooling`, ages the counters, then advances and stamps the reactions.
    void step(int cooling);
    bool busy() const;

    int heat(int key) const { return heats[key]; }
    const rgbStu& colour(int key) const { return colours[key]; }
    int counter(int key) const { return counters[key]; }

private:
    static constexpr int kSlots = 16;
    struct Reaction {
        Kind kind;
        int row;
        int column;
        int age;
        rgbStu colour;
        bool rainbow;
        int hueBase;
        bool active;
    };

    void stamp(int key, int heat, const rgbStu& colour);
    bool advance(Reaction& reaction); // false when the reaction has ended
    void ring(const Reaction& reaction, int radius, int width, int fade);
    void cross(const Reaction& reaction, int radius, int width, int fade);
    void burst(const Reaction& reaction, int radius, int fade);

    Reaction reactions[kSlots] = {};
    int nextSlot = 0;
    int heats[kKeys] = {};
    rgbStu colours[kKeys] = {};
    int counters[kKeys] = {};
};

} // namespace effect
