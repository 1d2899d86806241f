#pragma once
#include <cstdint>
#include <vector>

// The physical keys of a PC keyboard as the X server numbers them (evdev key code + 8), with the
// Windows virtual-key code of the US layout, the set-1 scan code and the extended-key flag. The
// program maps virtual-key codes to keyboard key codes through the US soft-keyboard layout, so the
// key's position decides its code, not the keyboard layout the desktop has loaded.
class X11KeyTable {
public:
    struct Entry {
        std::uint8_t keycode;      // X keycode
        std::uint8_t vk;           // virtual-key code (keypad keys: with Num Lock on)
        std::uint8_t vkNumLockOff; // keypad keys with Num Lock off; 0 where Num Lock does not matter
        std::uint8_t scan;         // set-1 scan code without the E0 prefix
        bool extended;             // E0-prefixed key: flag 0x01
    };

    struct Key {
        int vk = 0;
        int scan = 0;
        bool extended = false;
    };

    // Every known key, in keycode order.
    static const std::vector<Entry>& entries();
    // False for a keycode no PC key sends (the event is then not reported).
    static bool lookup(unsigned keycode, bool numLockOn, Key* out);
    static bool isNumLockKey(unsigned keycode);
    static bool isAltKey(unsigned keycode);
};
