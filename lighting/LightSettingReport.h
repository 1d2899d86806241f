// The light-setting report that tells the keyboard a light setting: 0x06 for the keyboard light,
// 0x07 for the side light. The record's fields travel in their own order into bytes 6 to 17; the
// steps 1..Max+1 of the record are 0..Max on the wire.
#pragma once

#include "dravik_sdk.h"
#include "lightTypeInfo.h"

#include <array>
#include <cstdint>

namespace lightreport {

using Report = std::array<unsigned char, 64>;

constexpr unsigned char kKeyboardCommand = 0x06;
constexpr unsigned char kSideCommand = 0x07;

// Builds the report for a record of target 0 or 1; false (report untouched) for any other target.
// Values go out clamped to what the keyboard reported it takes: brightness and speed to 0..Max
// (only where Max is above 0: a keyboard that reports 0 told us nothing), colours to 0..255; the
// record itself keeps what was stored. stampMs: milliseconds since 1970, of which the low 16 bits
// go big-endian into bytes 62 and 63.
bool build(const colorInfoData& record, const lightTypeInfo& capabilities, int64_t stampMs, Report& report);

// The report that follows a custom light's packets: the same, but without a stamp (bytes 62 and 63
// zero) and with the full-colour flag as stored, also for Static.
bool buildAfterCustomLight(const colorInfoData& record, const lightTypeInfo& capabilities, Report& report);

} // namespace lightreport
