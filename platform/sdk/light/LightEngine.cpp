// The light-effect calls: one keyboard effect and one side effect for the whole program, stepped on
// the caller's thread. The frame callbacks are made before a step call returns, with records that
// live only for the call.
#include "KeyboardEffect.h"
#include "SideEffect.h"
#include "dravik_sdk.h"

#include <algorithm>

namespace {

struct Effects {
    effect::KeyboardEffect keyboard;
    effect::SideEffect side;
};

Effects& effects() {
    static Effects instance;
    return instance;
}

} // namespace

int CDravikLight_Init() {
    effects() = Effects();
    return 0;
}

int CDravikHid_SetKeyboardColorInfoDataStu(colorInfoData data, int, const char*, int) {
    // The effects run on the whole 6 x 22 matrix whatever the model: keys a layout lacks stay unseen.
    effects().keyboard.select(data);
    return 0;
}

int CDravikHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int>) {
    effects().side.select(data, count);
    return 0;
}

int CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data) {
    effects().keyboard.change(data);
    return 0;
}

int CDravikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data) {
    effects().side.change(data);
    return 0;
}

void CDravikHid_keyboardLightColorRuning(dravikLedFrameCallback callback) {
    effect::KeyboardEffect& keyboard = effects().keyboard;
    keyboard.step();
    if (callback) {
        // A copy, so a callback that writes into the records cannot disturb the next step.
        ledRuningInfoStu frame[effect::kKeys];
        std::copy(keyboard.records(), keyboard.records() + effect::kKeys, frame);
        callback(frame);
    }
}

void CDravikHid_sideLightColorRuning(dravikLedFrameCallback callback) {
    effect::SideEffect& side = effects().side;
    side.step();
    if (callback) {
        ledRuningInfoStu frame[effect::SideEffect::kMaxLeds];
        std::copy(side.records(), side.records() + effect::SideEffect::kMaxLeds, frame);
        callback(frame);
    }
}

rgbStu CDravikHid_lightColorMix(int row, int column) {
    return effects().keyboard.mix(row, column);
}

void CDravikHid_keyClickedSendXY(int row, int column) {
    effects().keyboard.keyClicked(row, column);
}

rgbStu CDravikHid_GetCurrentRippleLightColor() {
    return effects().keyboard.rippleColor();
}

autoRippleLightConfigStu CDravikHid_GetCurrentAutoRippleLightConfig() {
    return effects().keyboard.autoRippleConfig();
}

sideCollisionLightConfigStu CDravikHid_GetSideCollisionLightRuningConfig() {
    return effects().side.collisionConfig();
}
