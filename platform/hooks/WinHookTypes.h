#pragma once
// The shapes in which the program's callers receive global input events: the message numbers,
// flags and records of the Windows low-level hooks, which the rest of the program was written against.
#include <cstdint>

#ifndef CORVYN_WIN_HOOK_TYPES
#define CORVYN_WIN_HOOK_TYPES
typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;

// Low-level mouse record handed to the macro relay; lParam points to one, valid during the call only.
struct MSLLHOOKSTRUCT {
    struct {
        std::int32_t x;
        std::int32_t y;
    } pt;
    std::uint32_t mouseData; // high word: wheel delta or X button number
    std::uint32_t flags;
    std::uint32_t time;
    std::uintptr_t dwExtraInfo;
};
#endif

namespace winhook {
// Keyboard record flags.
constexpr int kFlagExtended = 0x01;
constexpr int kFlagInjected = 0x10;
constexpr int kFlagAltDown = 0x20;
constexpr int kFlagUp = 0x80;

// Mouse messages.
constexpr int kMouseMove = 0x200;
constexpr int kLButtonDown = 0x201; // 513
constexpr int kLButtonUp = 0x202;   // 514
constexpr int kRButtonDown = 0x204; // 516
constexpr int kRButtonUp = 0x205;   // 517
constexpr int kMButtonDown = 0x207; // 519
constexpr int kMButtonUp = 0x208;   // 520
constexpr int kMouseWheel = 0x20A;
constexpr int kXButtonDown = 0x20B;
constexpr int kXButtonUp = 0x20C;
constexpr int kMouseHWheel = 0x20E;
constexpr int kWheelDelta = 120;

// Virtual-key codes the hook layer itself needs to know.
constexpr int kVkCapital = 0x14;
constexpr int kVkNumLock = 0x90;
constexpr int kVkScroll = 0x91;
constexpr int kVkLControl = 0xA2;
constexpr int kVkRControl = 0xA3;
constexpr int kVkLMenu = 0xA4;
constexpr int kVkRMenu = 0xA5;
} // namespace winhook
