// Simulated keyboards plugged into the software-keyboard folder (paths "sim:N").
#pragma once

#include "HidBackend.h"

#include <optional>
#include <string>

namespace dravik {

class SimFolder;

class SimBackend : public HidBackend {
public:
    // Follows the folder the environment names at each call (tests move it between cases).
    SimBackend() = default;
    explicit SimBackend(std::string dir) : fixedDir_(std::move(dir)) {}

    std::vector<HidDeviceInfo> enumerate() override;
    std::optional<HidDeviceInfo> find(const std::string& path) override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    std::optional<std::string> readIdentity(const HidDeviceInfo& device) override;

private:
    SimFolder folder() const;

    std::optional<std::string> fixedDir_;
};

} // namespace dravik
