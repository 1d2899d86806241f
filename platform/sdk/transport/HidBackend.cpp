#include "HidBackend.h"

namespace dravik {

HidBackend::~HidBackend() = default;

std::optional<HidDeviceInfo> HidBackend::find(const std::string& path) {
    for (auto& device : enumerate())
        if (device.path == path)
            return std::move(device);
    return std::nullopt;
}

} // namespace dravik
