#include "LightBrightness.h"

void LightBrightness::setBrightnessMax(int brightnessMax) {
    max = brightnessMax > 0 ? brightnessMax : 1;
    map.clear();
    for (int i = 1; i <= max + 1; ++i)
        map.insert(i, max + 2 - i);
    step = 160 / max;
}

int LightBrightness::level(int brightness) const {
    const int clamped = brightness < 1 ? 1 : (brightness > max + 1 ? max + 1 : brightness);
    return map.value(clamped) - 1;
}

QColor LightBrightness::darken(const QColor& colour, int brightness) const {
    const int factor = darkerFactor(brightness);
    if (factor == 100)
        return colour;
    QColor out = colour.darker(factor);
    out.setAlpha(colour.alpha());
    return out;
}
