// Everything the software keyboard keeps in its onboard memory, and its state file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik {
struct SupportedModel;
}

namespace simkbd {

constexpr int kMatrixKeys = 132; // 6 rows x 22 columns, row by row
constexpr int kMacroSlots = 10;
constexpr int kMacroBlock = 248;
constexpr int kCustomSlots = 3; // 0/1 chosen on the lighting page, 2 the engine's

// The twelve setting bytes of a light report (bytes 6-17 of 0x06/0x07 writes and 0x07/0x08 answers).
struct LightSetting {
    uint8_t ledType = 0;
    uint8_t brightness = 0; // on the wire: step - 1
    uint8_t speed = 0;      // on the wire: step - 1
    std::array<uint8_t, 3> top{};
    std::array<uint8_t, 3> bottom{};
    uint8_t direction = 0;
    uint8_t fullColour = 0;
    uint8_t extra = 0;

    std::array<uint8_t, 12> toBytes() const;
    static LightSetting fromBytes(const uint8_t* bytes);
    bool operator==(const LightSetting& o) const { return toBytes() == o.toBytes(); }
};

// A mode list as 0x0A / 0x02 carry it: modes, then a marker, then the two step maxima.
struct ModeList {
    std::vector<uint8_t> modes;
    uint8_t speedMax = 0;
    uint8_t brightnessMax = 0;
};

struct MacroEvent {
    uint8_t code = 0;
    uint8_t flags = 0; // 0x10 down, 0x01 mouse
    uint16_t delayMs = 0;
};

// One onboard macro slot, assembled from five 0x18 packets.
struct MacroSlot {
    uint8_t playMode = 0;  // packet 0 byte 7
    uint8_t length = 0;    // packet 0 byte 9: 4 x events
    uint8_t playCount = 0; // packet 0 byte 11
    std::array<uint8_t, kMacroBlock> block{};
    uint8_t packets = 0; // bit p set: packet p has been written

    // The events the length byte announces, read from the block.
    std::vector<MacroEvent> events() const;
    bool empty() const;
};

using KeyEntry = std::array<uint8_t, 4>;
using KeyLayer = std::array<KeyEntry, kMatrixKeys>;

struct SimState {
    std::string serial;
    LightSetting kbLight;
    LightSetting sideLight;
    ModeList kbModes;
    ModeList sideModes;
    int lightSleepSeconds = 300;
    int keyboardSleepSeconds = 600;
    std::array<uint8_t, 4> locks{}; // Win, Shift+Tab, Alt+Tab, Alt+F4
    std::array<uint8_t, 22> fnFixed{};
    std::array<std::array<uint8_t, kMatrixKeys * 3>, kCustomSlots> custom{};
    std::array<KeyLayer, 2> layers{}; // [0] Default (0x17 byte 2 = 0), [1] FN (byte 2 = 2)
    std::array<MacroSlot, kMacroSlots> macros{};
    int battery = 100;
    int charging = 0; // 0 no, 1 charging, 2 full

    // A fresh keyboard of the model: its mode lists, default lights, a new random serial number.
    static SimState defaults(const dravik::SupportedModel& model);
    static std::string newSerial();
    static LightSetting defaultKbLight();
    static LightSetting defaultSideLight(bool hasSideLight);

    // The state file: every field, plus a decoded view of the onboard memory for readers.
    std::string toJson(bool compact = false) const;
    // Fields missing from the text keep their current value; false on malformed JSON or a
    // malformed field (then nothing is changed).
    bool fromJson(const std::string& text, std::string* error = nullptr);

    bool load(const std::string& path, std::string* error = nullptr);
    // Temporary file in the same folder, fsync, rename.
    bool save(const std::string& path, std::string* error = nullptr) const;
};

} // namespace simkbd
