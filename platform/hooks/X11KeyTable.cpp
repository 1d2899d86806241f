#include "X11KeyTable.h"

#include <algorithm>

namespace {
// Compact rows: keycode, vk, vk with Num Lock off, scan, extended.
const std::vector<X11KeyTable::Entry> kEntries = {
    {9, 0x1B, 0, 0x01, false},     // Escape
    {10, 0x31, 0, 0x02, false},    // 1
    {11, 0x32, 0, 0x03, false},    // 2
    {12, 0x33, 0, 0x04, false},    // 3
    {13, 0x34, 0, 0x05, false},    // 4
    {14, 0x35, 0, 0x06, false},    // 5
    {15, 0x36, 0, 0x07, false},    // 6
    {16, 0x37, 0, 0x08, false},    // 7
    {17, 0x38, 0, 0x09, false},    // 8
    {18, 0x39, 0, 0x0A, false},    // 9
    {19, 0x30, 0, 0x0B, false},    // 0
    {20, 0xBD, 0, 0x0C, false},    // minus
    {21, 0xBB, 0, 0x0D, false},    // equal
    {22, 0x08, 0, 0x0E, false},    // Backspace
    {23, 0x09, 0, 0x0F, false},    // Tab
    {24, 'Q', 0, 0x10, false},     //
    {25, 'W', 0, 0x11, false},     //
    {26, 'E', 0, 0x12, false},     //
    {27, 'R', 0, 0x13, false},     //
    {28, 'T', 0, 0x14, false},     //
    {29, 'Y', 0, 0x15, false},     //
    {30, 'U', 0, 0x16, false},     //
    {31, 'I', 0, 0x17, false},     //
    {32, 'O', 0, 0x18, false},     //
    {33, 'P', 0, 0x19, false},     //
    {34, 0xDB, 0, 0x1A, false},    // [
    {35, 0xDD, 0, 0x1B, false},    // ]
    {36, 0x0D, 0, 0x1C, false},    // Return
    {37, 0xA2, 0, 0x1D, false},    // left Ctrl
    {38, 'A', 0, 0x1E, false},     //
    {39, 'S', 0, 0x1F, false},     //
    {40, 'D', 0, 0x20, false},     //
    {41, 'F', 0, 0x21, false},     //
    {42, 'G', 0, 0x22, false},     //
    {43, 'H', 0, 0x23, false},     //
    {44, 'J', 0, 0x24, false},     //
    {45, 'K', 0, 0x25, false},     //
    {46, 'L', 0, 0x26, false},     //
    {47, 0xBA, 0, 0x27, false},    // ;
    {48, 0xDE, 0, 0x28, false},    // '
    {49, 0xC0, 0, 0x29, false},    // `
    {50, 0xA0, 0, 0x2A, false},    // left Shift
    {51, 0xDC, 0, 0x2B, false},    // backslash
    {52, 'Z', 0, 0x2C, false},     //
    {53, 'X', 0, 0x2D, false},     //
    {54, 'C', 0, 0x2E, false},     //
    {55, 'V', 0, 0x2F, false},     //
    {56, 'B', 0, 0x30, false},     //
    {57, 'N', 0, 0x31, false},     //
    {58, 'M', 0, 0x32, false},     //
    {59, 0xBC, 0, 0x33, false},    // ,
    {60, 0xBE, 0, 0x34, false},    // .
    {61, 0xBF, 0, 0x35, false},    // /
    {62, 0xA1, 0, 0x36, false},    // right Shift
    {63, 0x6A, 0, 0x37, false},    // keypad *
    {64, 0xA4, 0, 0x38, false},    // left Alt
    {65, 0x20, 0, 0x39, false},    // Space
    {66, 0x14, 0, 0x3A, false},    // Caps Lock
    {67, 0x70, 0, 0x3B, false},    // F1
    {68, 0x71, 0, 0x3C, false},    // F2
    {69, 0x72, 0, 0x3D, false},    // F3
    {70, 0x73, 0, 0x3E, false},    // F4
    {71, 0x74, 0, 0x3F, false},    // F5
    {72, 0x75, 0, 0x40, false},    // F6
    {73, 0x76, 0, 0x41, false},    // F7
    {74, 0x77, 0, 0x42, false},    // F8
    {75, 0x78, 0, 0x43, false},    // F9
    {76, 0x79, 0, 0x44, false},    // F10
    {77, 0x90, 0, 0x45, true},     // Num Lock
    {78, 0x91, 0, 0x46, false},    // Scroll Lock
    {79, 0x67, 0x24, 0x47, false}, // keypad 7 / Home
    {80, 0x68, 0x26, 0x48, false}, // keypad 8 / Up
    {81, 0x69, 0x21, 0x49, false}, // keypad 9 / Page Up
    {82, 0x6D, 0, 0x4A, false},    // keypad -
    {83, 0x64, 0x25, 0x4B, false}, // keypad 4 / Left
    {84, 0x65, 0x0C, 0x4C, false}, // keypad 5 / Clear
    {85, 0x66, 0x27, 0x4D, false}, // keypad 6 / Right
    {86, 0x6B, 0, 0x4E, false},    // keypad +
    {87, 0x61, 0x23, 0x4F, false}, // keypad 1 / End
    {88, 0x62, 0x28, 0x50, false}, // keypad 2 / Down
    {89, 0x63, 0x22, 0x51, false}, // keypad 3 / Page Down
    {90, 0x60, 0x2D, 0x52, false}, // keypad 0 / Insert
    {91, 0x6E, 0x2E, 0x53, false}, // keypad . / Delete
    {94, 0xE2, 0, 0x56, false},    // the ISO key left of Z
    {95, 0x7A, 0, 0x57, false},    // F11
    {96, 0x7B, 0, 0x58, false},    // F12
    {100, 0x1C, 0, 0x79, false},   // Henkan (convert)
    {102, 0x1D, 0, 0x7B, false},   // Muhenkan (non-convert)
    {104, 0x0D, 0, 0x1C, true},    // keypad Enter
    {105, 0xA3, 0, 0x1D, true},    // right Ctrl
    {106, 0x6F, 0, 0x35, true},    // keypad /
    {107, 0x2C, 0, 0x37, true},    // Print Screen
    {108, 0xA5, 0, 0x38, true},    // right Alt
    {110, 0x24, 0, 0x47, true},    // Home
    {111, 0x26, 0, 0x48, true},    // Up
    {112, 0x21, 0, 0x49, true},    // Page Up
    {113, 0x25, 0, 0x4B, true},    // Left
    {114, 0x27, 0, 0x4D, true},    // Right
    {115, 0x23, 0, 0x4F, true},    // End
    {116, 0x28, 0, 0x50, true},    // Down
    {117, 0x22, 0, 0x51, true},    // Page Down
    {118, 0x2D, 0, 0x52, true},    // Insert
    {119, 0x2E, 0, 0x53, true},    // Delete
    {121, 0xAD, 0, 0x20, true},    // Mute
    {122, 0xAE, 0, 0x2E, true},    // Volume Down
    {123, 0xAF, 0, 0x30, true},    // Volume Up
    {127, 0x13, 0, 0x45, false},   // Pause
    {129, 0x6C, 0, 0x7E, false},   // keypad , (separator)
    {133, 0x5B, 0, 0x5B, true},    // left Windows / Super
    {134, 0x5C, 0, 0x5C, true},    // right Windows / Super
    {135, 0x5D, 0, 0x5D, true},    // Menu
    {148, 0xB7, 0, 0x21, true},    // Calculator
    {163, 0xB4, 0, 0x6C, true},    // Mail
    {164, 0xAB, 0, 0x66, true},    // Favourites
    {165, 0xB6, 0, 0x6B, true},    // My Computer
    {166, 0xA6, 0, 0x6A, true},    // Browser Back
    {167, 0xA7, 0, 0x69, true},    // Browser Forward
    {171, 0xB0, 0, 0x19, true},    // Next Track
    {172, 0xB3, 0, 0x22, true},    // Play/Pause
    {173, 0xB1, 0, 0x10, true},    // Previous Track
    {174, 0xB2, 0, 0x24, true},    // Stop
    {180, 0xAC, 0, 0x32, true},    // Browser Home
    {181, 0xA8, 0, 0x67, true},    // Browser Refresh
    {191, 0x7C, 0, 0x64, false},   // F13
    {192, 0x7D, 0, 0x65, false},   // F14
    {193, 0x7E, 0, 0x66, false},   // F15
    {194, 0x7F, 0, 0x67, false},   // F16
    {195, 0x80, 0, 0x68, false},   // F17
    {196, 0x81, 0, 0x69, false},   // F18
    {197, 0x82, 0, 0x6A, false},   // F19
    {198, 0x83, 0, 0x6B, false},   // F20
    {199, 0x84, 0, 0x6C, false},   // F21
    {200, 0x85, 0, 0x6D, false},   // F22
    {201, 0x86, 0, 0x6E, false},   // F23
    {202, 0x87, 0, 0x76, false},   // F24
    {225, 0xAA, 0, 0x65, true},    // Browser Search
};
} // namespace

const std::vector<X11KeyTable::Entry>& X11KeyTable::entries() {
    return kEntries;
}

bool X11KeyTable::lookup(unsigned keycode, bool numLockOn, Key* out) {
    auto it = std::lower_bound(kEntries.begin(), kEntries.end(), keycode,
                               [](const Entry& e, unsigned code) { return e.keycode < code; });
    if (it == kEntries.end() || it->keycode != keycode) {
        return false;
    }
    out->vk = (!numLockOn && it->vkNumLockOff != 0) ? it->vkNumLockOff : it->vk;
    out->scan = it->scan;
    out->extended = it->extended;
    return true;
}

bool X11KeyTable::isNumLockKey(unsigned keycode) {
    return keycode == 77;
}

bool X11KeyTable::isAltKey(unsigned keycode) {
    return keycode == 64 || keycode == 108;
}
