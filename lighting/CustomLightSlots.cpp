#include "CustomLightSlots.h"

CustomLightSlots::Move CustomLightSlots::tick(const QList<Light>& lights, int ticking, int currentSlot) {
    bool held[2] = {false, false};
    for (int i = 0; i < lights.size(); ++i) {
        const Light& l = lights[i];
        if (i != ticking && l.using_ && (l.slot == 0 || l.slot == 1))
            held[l.slot] = true;
    }
    const int current = currentSlot == -1 || currentSlot == 0 ? 0 : 1;
    Move move;
    if (held[0] && held[1])
        move.slot = current;
    else
        move.slot = held[current] ? 1 - current : current;
    for (int i = 0; i < lights.size(); ++i) {
        const Light& l = lights[i];
        if (i != ticking && l.using_ && l.slot == move.slot)
            move.displaced.append(i);
    }
    return move;
}
