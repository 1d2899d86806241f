#include "LightSettingReport.h"

#include <algorithm>

namespace lightreport {

namespace {

// A step of 1..Max+1 as its wire value 0..Max. Below step 1 is never a wire value, whatever the
// keyboard reported.
unsigned char wireStep(int32_t step, int32_t max) {
    int64_t value = std::max<int64_t>(int64_t(step) - 1, 0);
    if (max > 0)
        value = std::min<int64_t>(value, max);
    return static_cast<unsigned char>(value & 0xFF);
}

unsigned char colour(int32_t value) {
    return static_cast<unsigned char>(std::clamp<int32_t>(value, 0, 255));
}

unsigned char low8(int32_t value) {
    return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

bool build(const colorInfoData& r, const lightTypeInfo& capabilities, int64_t stampMs, Report& report) {
    if (r.hidType != 0 && r.hidType != 1)
        return false;
    report.fill(0);
    report[0] = 1;
    report[1] = r.hidType == 0 ? kKeyboardCommand : kSideCommand;
    // Not the payload's length: the keyboard expects these two numbers.
    report[5] = r.hidType == 0 ? 0x0E : 0x0D;
    report[6] = low8(r.ledType);
    report[7] = wireStep(r.brightness, capabilities.BrightnessMax);
    report[8] = wireStep(r.speed, capabilities.SpeedMax);
    report[9] = colour(r.topR);
    report[10] = colour(r.topG);
    report[11] = colour(r.topB);
    report[12] = colour(r.bottomR);
    report[13] = colour(r.bottomG);
    report[14] = colour(r.bottomB);
    report[15] = low8(r.direction);
    // Static has no effect colours: the keyboard would otherwise cycle its colour.
    report[16] = r.ledType == 0 ? 0 : low8(r.fullColor);
    report[17] = low8(r.extra);
    const uint16_t stamp = static_cast<uint16_t>(stampMs & 0xFFFF);
    report[62] = static_cast<unsigned char>(stamp >> 8);
    report[63] = static_cast<unsigned char>(stamp & 0xFF);
    return true;
}

bool buildAfterCustomLight(const colorInfoData& r, const lightTypeInfo& capabilities, Report& report) {
    if (!build(r, capabilities, 0, report))
        return false;
    report[16] = low8(r.fullColor);
    return true;
}

} // namespace lightreport
