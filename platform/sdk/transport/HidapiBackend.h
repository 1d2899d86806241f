// Real keyboards through hidapi's hidraw backend.
#pragma once

#include "HidBackend.h"

namespace dravik {

class HidapiBackend : public HidBackend {
public:
    // hid_init, once per process whoever asks first; false when hidapi cannot start.
    static bool initialise();

    std::vector<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    std::optional<std::string> readIdentity(const HidDeviceInfo& device) override;
};

} // namespace dravik
