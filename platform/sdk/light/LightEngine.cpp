// The light-effect calls: one keyboard effect and one side effect for the whole program, stepped on
// the caller's thread. The frame callbacks are made before a step call returns, with records that
// live only for the call. Like every C call of the SDK, none lets an exception out: a callback of
// the caller that throws ends only that call.
// The effects may be stepped on one thread while a pressed key reaches them on another: every call
// holds one lock, taken again by the calls a frame callback makes (lightColorMix) on its thread.
#include "KeyboardEffect.h"
#include "SideEffect.h"
#include "core/NoThrow.h"
#include "dravik_sdk.h"

#include <algorithm>
#include <mutex>

namespace {

struct Effects {
    effect::KeyboardEffect keyboard;
    effect::SideEffect side;
};

Effects& effects() {
    static Effects instance;
    return instance;
}

std::recursive_mutex& effectsLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The effects, held for the rest of the call.
struct Held {
    std::lock_guard<std::recursive_mutex> guard{effectsLock()};
    Effects& operator*() const { return effects(); }
};

} // namespace

int CDravikLight_Init() {
    return dravik::noThrow("Light init", -1, [] {
        const Held held;
        *held = Effects();
        return 0;
    });
}

int CDravikHid_SetKeyboardColorInfoDataStu(colorInfoData data, int, const char*, int) {
    // The effects run on the whole 6 x 22 matrix whatever the model: keys a layout lacks stay unseen.
    return dravik::noThrow("SetKeyboardColorInfoDataStu", -1, [&] {
        (*Held()).keyboard.select(data);
        return 0;
    });
}

int CDravikHid_SetSideColorInfoDataStu(colorInfoData data, int count, std::list<int>) {
    return dravik::noThrow("SetSideColorInfoDataStu", -1, [&] {
        (*Held()).side.select(data, count);
        return 0;
    });
}

int CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData data) {
    return dravik::noThrow("SetKeyboardColorInfoDataStuHaveChanged", -1, [&] {
        (*Held()).keyboard.change(data);
        return 0;
    });
}

int CDravikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData data) {
    return dravik::noThrow("SetSideColorInfoDataStuHaveChanged", -1, [&] {
        (*Held()).side.change(data);
        return 0;
    });
}

void CDravikHid_keyboardLightColorRuning(dravikLedFrameCallback callback) {
    dravik::noThrow("keyboardLightColorRuning", [&] {
        const Held held;
        effect::KeyboardEffect& keyboard = (*held).keyboard;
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
        const Held held;
        effect::SideEffect& side = (*held).side;
        side.step();
        if (callback) {
            ledRuningInfoStu frame[effect::SideEffect::kMaxLeds];
            std::copy(side.records(), side.records() + effect::SideEffect::kMaxLeds, frame);
            callback(frame);
        }
    });
}

rgbStu CDravikHid_lightColorMix(int row, int column) {
    return dravik::noThrow("lightColorMix", rgbStu{}, [&] { return (*Held()).keyboard.mix(row, column); });
}

void CDravikHid_keyClickedSendXY(int row, int column) {
    dravik::noThrow("keyClickedSendXY", [&] { (*Held()).keyboard.keyClicked(row, column); });
}

rgbStu CDravikHid_GetCurrentRippleLightColor() {
    return dravik::noThrow("GetCurrentRippleLightColor", rgbStu{},
                           [] { return (*Held()).keyboard.rippleColor(); });
}

autoRippleLightConfigStu CDravikHid_GetCurrentAutoRippleLightConfig() {
    return dravik::noThrow("GetCurrentAutoRippleLightConfig", autoRippleLightConfigStu{},
                           [] { return (*Held()).keyboard.autoRippleConfig(); });
}

sideCollisionLightConfigStu CDravikHid_GetSideCollisionLightRuningConfig() {
    return dravik::noThrow("GetSideCollisionLightRuningConfig", sideCollisionLightConfigStu{},
                           [] { return (*Held()).side.collisionConfig(); });
}
