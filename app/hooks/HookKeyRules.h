#pragma once

// How the hook judges one keyboard record.
namespace HookKeyRules {
// A press is a record whose flags are exactly plain, extended, extended and injected, Alt held, or
// Alt held and extended; every other record counts as a release, including an injected key without
// the extended bit (0x10). The X11 capture never sets the injected bit, so its presses are 0x00,
// 0x01, 0x20 and 0x21 only.
bool isKeyPress(int flags);
// Caps Lock, Num Lock, Scroll Lock and both Ctrl keys always reach the system.
bool isNeverSwallowed(int vk);
// Whether the hook keeps keys from other applications in this mode.
bool modeSwallowsKeys(int mode);
} // namespace HookKeyRules
