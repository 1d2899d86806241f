// The software keyboard's bootloader: what the keyboard becomes after the host's 0x0A, taking a
// ".bin" image block by block, verifying it whole before it switches to it. No sockets, no clock.
#pragma once

#include "HexText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace simkbd {

class SimBootloader {
public:
    explicit SimBootloader(std::string model = {}) : model_(std::move(model)) {}

    void setModel(std::string model) { model_ = std::move(model); }
    // A fresh session: nothing received.
    void reset();

    // One host report; the answer, or nothing for a report the bootloader does not know (or
    // when it vanished on this one).
    std::optional<Report> receive(const Report& in);

    // The identity text of an image that was verified and taken; reading clears it.
    std::optional<std::string> takeFlashed();
    // Set when a planned vanish hit; reading clears it.
    bool takeVanish();

    // Faults: the next `attempts` finishes report a bad checksum; the next attempt vanishes half way.
    void failNextAttempts(int attempts) { failAttempts_ = attempts; }
    void vanishNextAttempt() { vanishArmed_ = true; }

    size_t received() const { return received_; }

private:
    Report answer(uint8_t command, uint8_t status) const;

    std::string model_;
    bool started_ = false;
    uint32_t expectedSize_ = 0;
    uint32_t expectedCrc_ = 0;
    std::vector<uint8_t> image_;
    size_t received_ = 0;
    int failAttempts_ = 0;
    bool vanishArmed_ = false;
    bool vanishThisAttempt_ = false;
    bool vanish_ = false;
    std::optional<std::string> flashed_;
};

// Field `index` (0-based) of a comma-separated identity text; empty when missing.
std::string identityField(const std::string& identity, size_t index);

} // namespace simkbd
