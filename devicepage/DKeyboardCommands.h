// What the device page's profile work asks of the shown keyboard: the reset, the sleep times and the
// key locks. The keyboard link and the bare report builders both offer these calls; the pages see
// only this interface so tests can hand them a keyboard on a recording transport.
#pragma once

class DKeyboardCommands {
public:
    virtual ~DKeyboardCommands() = default;

    // Report 0x13: the keyboard returns to its factory light and key settings.
    virtual void resetKeyboard() = 0;
    // Asks the keyboard for its sleep times; its answer is stored by the link.
    virtual void checkSleepTime() = 0;
    // Both times in seconds; the keyboard acknowledges with 0x14 (byte 2 = 0).
    virtual void setSleepTime(int lightSeconds, int keyboardSeconds) = 0;
    // Flags in report order: Windows key, Shift+Tab, Alt+Tab, Alt+F4. 0 queued, -1 not open.
    virtual int lockWin(int winKey, int shiftTab, int altTab, int altF4) = 0;
};
