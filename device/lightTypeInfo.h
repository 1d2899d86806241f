// What a keyboard says one of its light targets can do: the mode numbers in the keyboard's order
// and the number of speed and brightness steps. Copied whole.
#pragma once

#include <QList>

#include <cstdint>

struct lightTypeInfo {
    QList<int> lightTypeList;
    int32_t SpeedMax = 0;
    int32_t BrightnessMax = 0;
};
