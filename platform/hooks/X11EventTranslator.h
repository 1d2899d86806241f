#pragma once
#include <bitset>

// One keyboard event in the shape of the Windows low-level keyboard record.
struct HookKeyEvent {
    int vk = 0;
    int scan = 0;
    int flags = 0; // 0x01 extended, 0x20 Alt held, 0x80 release
    unsigned long time = 0;
};

// One mouse button or wheel event in the shape of the Windows low-level mouse hook.
struct HookMouseEvent {
    int message = 0;
    int x = 0;
    int y = 0;
    unsigned mouseData = 0;
    unsigned long time = 0;
};

// Turns the raw key and button events the X server records into the Windows shapes: keeps the
// Alt and Num Lock state the flags and the keypad codes depend on, and drops what the program
// must not see (auto-repeat presses, keys no PC keyboard has, wheel releases). Plain state, no X
// connection, so it can be driven by tables in tests.
class X11EventTranslator {
public:
    // Forgets held keys; numLockOn is the lock state at the time of the call.
    void reset(bool numLockOn);
    bool numLockOn() const { return m_numLock; }

    // False when the event is not reported.
    bool translateKey(unsigned keycode, bool press, unsigned long time, HookKeyEvent* out);
    bool translateButton(unsigned button, bool press, int x, int y, unsigned long time, HookMouseEvent* out);

private:
    bool altHeld() const;

    std::bitset<256> m_down;
    bool m_numLock = false;
};
