// The light engine's working copy of one light target's settings, taken from its light record: the
// mode, the brightness step, the speed as a 0-based index, the two colours and full colour.
#pragma once

#include "dravik_sdk.h"

struct lightEffectParams {
    int ledType = 0;
    int brightness = 0;
    int speedIndex = 0;
    int topR = 0, topG = 0, topB = 0;
    int bottomR = 0, bottomG = 0, bottomB = 0;
    bool fullColor = false;

    static lightEffectParams fromColorInfo(const colorInfoData& data) {
        lightEffectParams p;
        p.ledType = data.ledType;
        p.brightness = data.brightness;
        p.speedIndex = data.speed - 1;
        p.topR = data.topR, p.topG = data.topG, p.topB = data.topB;
        p.bottomR = data.bottomR, p.bottomG = data.bottomG, p.bottomB = data.bottomB;
        p.fullColor = data.fullColor == 1;
        return p;
    }
    bool topSet() const { return topR != 0 || topG != 0 || topB != 0; }
    bool bottomSet() const { return bottomR != 0 || bottomG != 0 || bottomB != 0; }
};
