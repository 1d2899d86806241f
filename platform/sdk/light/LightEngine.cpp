// The light-effect engine. Until the renderers land every selection is refused and a step
// produces no frame, so callers see "no effect" rather than a wrong one.
#include "dravik_sdk.h"

int CDravikLight_Init() {
    return 0;
}

int CDravikHid_SetKeyboardColorInfoDataStu(colorInfoData, int, const char*, int) {
    return -1;
}
int CDravikHid_SetSideColorInfoDataStu(colorInfoData, int, std::list<int>) {
    return -1;
}
int CDravikHid_SetKeyboardColorInfoDataStuHaveChanged(colorInfoData) {
    return -1;
}
int CDravikHid_SetSideColorInfoDataStuHaveChanged(colorInfoData) {
    return -1;
}
void CDravikHid_keyboardLightColorRuning(dravikLedFrameCallback) {}
void CDravikHid_sideLightColorRuning(dravikLedFrameCallback) {}
rgbStu CDravikHid_lightColorMix(int, int) {
    return {0, 0, 0};
}
void CDravikHid_keyClickedSendXY(int, int) {}
rgbStu CDravikHid_GetCurrentRippleLightColor() {
    return {0, 0, 0};
}
autoRippleLightConfigStu CDravikHid_GetCurrentAutoRippleLightConfig() {
    return {0, 0, 0, 0, 0};
}
sideCollisionLightConfigStu CDravikHid_GetSideCollisionLightRuningConfig() {
    return {0, 0, 0, 0, 0};
}
