// A way of reaching devices: enumerate what is attached, open one, read its firmware identity.
#pragma once

#include "HidConnection.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct HidDeviceInfo {
    std::string path;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    int interfaceNumber = -1;
    int releaseNumber = 0;
    std::string manufacturer; // UTF-8
    std::string product;      // UTF-8
    std::string serialNumber; // UTF-8
};

class HidBackend {
public:
    virtual ~HidBackend();

    // Every device the backend sees, supported or not; the caller filters.
    virtual std::vector<HidDeviceInfo> enumerate() = 0;
    // The one device at path, if attached now.
    virtual std::optional<HidDeviceInfo> find(const std::string& path);
    virtual std::unique_ptr<HidConnection> open(const std::string& path) = 0;
    // The firmware identity text ("chip,number,kind,code,model,version[,build]"), read without
    // disturbing a connection that is already open; nullopt when the device does not tell.
    // Only ever called for supported devices: a foreign device is never spoken to.
    virtual std::optional<std::string> readIdentity(const HidDeviceInfo& device) = 0;
};

} // namespace dravik
