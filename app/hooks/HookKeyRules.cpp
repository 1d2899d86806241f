#include "HookKeyRules.h"

#include "WinHookTypes.h"

namespace HookKeyRules {
bool isKeyPress(int flags) {
    switch (flags) {
    case 0x00: // plain
    case winhook::kFlagExtended:
    case winhook::kFlagExtended | winhook::kFlagInjected:
    case winhook::kFlagAltDown:
    case winhook::kFlagAltDown | winhook::kFlagExtended:
        return true;
    default:
        return false;
    }
}

bool isNeverSwallowed(int vk) {
    switch (vk) {
    case winhook::kVkCapital:
    case winhook::kVkNumLock:
    case winhook::kVkScroll:
    case winhook::kVkLControl:
    case winhook::kVkRControl:
        return true;
    default:
        return false;
    }
}

bool modeSwallowsKeys(int mode) {
    return mode != 5;
}
} // namespace HookKeyRules
