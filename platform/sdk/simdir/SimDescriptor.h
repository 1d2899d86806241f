// The descriptor a simulated keyboard publishes beside its socket: its USB identity, strings
// and firmware identity text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dravik {

struct SimDescriptor {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    int interfaceNumber = -1;
    int usagePage = 0;
    int usage = 0;
    int releaseNumber = 0;
    std::string serialNumber;
    std::string manufacturer;
    std::string product;
    std::string identity; // "chip,number,kind,code,model,version[,build time]"

    // vendor_id, product_id (0..65535) and interface_number are required integers; the other
    // fields may be absent but are refused when present with the wrong type.
    static std::optional<SimDescriptor> parse(const std::string& json, std::string* error = nullptr);
    static std::optional<SimDescriptor> readFile(const std::string& path, std::string* error = nullptr);
};

} // namespace dravik
