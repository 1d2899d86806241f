// Hex text of report bytes, as the trace, the control socket and the state file write them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simkbd {

// One report on the wire: always 64 bytes, byte 0 the report id.
using Report = std::array<uint8_t, 64>;

// Lower-case hex, two digits per byte, no separators.
std::string toHex(const uint8_t* data, size_t size);
inline std::string toHex(const Report& report) {
    return toHex(report.data(), report.size());
}

// Hex digits (spaces, ':' and '-' between bytes allowed) to bytes; nullopt on any other
// character or an odd digit count.
std::optional<std::vector<uint8_t>> fromHex(const std::string& text);

// Like fromHex, but at most 64 bytes; a shorter text is padded with zero bytes.
std::optional<Report> reportFromHex(const std::string& text);

} // namespace simkbd
