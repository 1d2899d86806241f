// The light-effect calls: one keyboard effect and one side effect for the whole program, stepped on
// the caller's thread. The frame callbacks are made before a step call returns, with records that
// live only for the call. Like every C call of the SDK, none lets an exception out: a callback of
// the caller that throws ends only that call.
#include "KeyboardEffect.h"
#include "SideEffect.h"
#include "core/NoThrow.h"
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
    return dravik::noThrow("Light init", -1, [] {
        effects() = Effects();
        return 0;
    });
}

int CDravikHid_SetKeyboardColorInfoDataStu(colorInfoData data, int, const char*, int) {
    // The effects run on the whole 6 x 22 matrix whatever the model: keys a layout lacks stay unseen.
    return dravik::noThrow("SetKeyboardColorInfoDataStu", -1, [&] {
        effects().keyboard.select(data);
        return 0;
    });
}

int CDravikHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int>) {
    return dravik::noThrow("SetSideColorInfoDataStu", -1, [&] {
        effects().side.select(data, count);
        return 0;
    });
}

int CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data) {
    return dravik::noThrow("SetKeyboardColorInfoDataStuHaveChanged", -1, [&] {
        effects().keyboard.change(data);
        return 0;
    });
}

int CDravikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data) {
    return dravik::noThrow("SetSideColorInfoDataStuHaveChanged", -1, [&] {
        effects().side.change(data);
        return 0;
    });
}

void CDravikHid_keyboardLightColorRuning(dravikLedFrameCallback callback) {
    dravik::noThrow("keyboardLightColorRuning", [&] {
        effect::KeyboardEffect& keyboard = effects().keyboard;
        keyboard.step();
        if (callback) {
            // A copy, so a callback that writes into the records cannot disturb the next step.
            ledRuningInfoStu frame[effect::kKeys];
            std::copy(keyboard.records(), keyboard.records() + effect::kKeys, frame);
            callback(frame);
        }
    });
}

void CDravikHid_sideLightColorRuning(dravikLedFrameCallback callback) {
    dravik::noThrow("sideLightColorRuning", [&] {
        effect::SideEffect& side = effects().side;
        side.step();
        if (callback) {
            ledRuningInfoStu frame[effect::SideEffect::kMaxLeds];
            std::copy(side.records(), side.records() + effect::SideEffect::kMaxLeds, frame);
            callback(frame);
        }
    });
}

rgbStu CDravikHid_lightColorMix(int row, int column) {
    return dravik::noThrow("lightColorMix", rgbStu{}, [&] { return effects().keyboard.mix(row, column); });
}

void CDravikHid_keyClickedSendXY(int row, int column) {
    dravik::noThrow("keyClickedSendXY", [&] { effects().keyboard.keyClicked(row, column); });
}

rgbStu CDravikHid_GetCurrentRippleLightColor() {
    return dravik::noThrow("GetCurrentRippleLightColor", rgbStu{},
                           [] { return effects().keyboard.rippleColor(); });
}

autoRippleLightConfigStu CDravikHid_GetCurrentAutoRippleLightConfig() {
    return dravik::noThrow("GetCurrentAutoRippleLightConfig", autoRippleLightConfigStu{},
                           [] { return effects().keyboard.autoRippleConfig(); });
}

sideCollisionLightConfigStu CDravikHid_GetSideCollisionLightRuningConfig() {
    return dravik::noThrow("GetSideCollisionLightRuningConfig", sideCollisionLightConfigStu{},
                           [] { return effects().side.collisionConfig(); });
}
