#include "X11EventTranslator.h"

#include "WinHookTypes.h"
#include "X11KeyTable.h"

void X11EventTranslator::reset(bool numLockOn) {
    m_down.reset();
    m_numLock = numLockOn;
}

bool X11EventTranslator::altHeld() const {
    for (unsigned code = 0; code < m_down.size(); ++code) {
        if (m_down.test(code) && X11KeyTable::isAltKey(code)) {
            return true;
        }
    }
    return false;
}

bool X11EventTranslator::translateKey(unsigned keycode, bool press, unsigned long time, HookKeyEvent* out) {
    if (keycode >= m_down.size()) {
        return false;
    }
    if (press) {
        if (m_down.test(keycode)) {
            return false; // auto-repeat: the key is already down
        }
        m_down.set(keycode);
        // The server toggles the lock on the press; the keypad keys that follow see the new state.
        if (X11KeyTable::isNumLockKey(keycode)) {
            m_numLock = !m_numLock;
        }
    } else {
        m_down.reset(keycode);
    }
    X11KeyTable::Key key;
    if (!X11KeyTable::lookup(keycode, m_numLock, &key)) {
        return false;
    }
    out->vk = key.vk;
    out->scan = key.scan;
    out->flags = (key.extended ? winhook::kFlagExtended : 0) | (altHeld() ? winhook::kFlagAltDown : 0) |
                 (press ? 0 : winhook::kFlagUp);
    out->time = time;
    return true;
}

bool X11EventTranslator::translateButton(unsigned button, bool press, int x, int y, unsigned long time,
                                         HookMouseEvent* out) {
    auto wheel = [](int delta) { return static_cast<unsigned>(static_cast<unsigned short>(delta)) << 16; };
    int message = 0;
    unsigned data = 0;
    switch (button) {
    case 1:
        message = press ? winhook::kLButtonDown : winhook::kLButtonUp;
        break;
    case 2:
        message = press ? winhook::kMButtonDown : winhook::kMButtonUp;
        break;
    case 3:
        message = press ? winhook::kRButtonDown : winhook::kRButtonUp;
        break;
    case 4: // one wheel notch is a press and a release; the press is the notch
    case 5:
        if (!press) {
            return false;
        }
        message = winhook::kMouseWheel;
        data = wheel(button == 4 ? winhook::kWheelDelta : -winhook::kWheelDelta);
        break;
    case 6:
    case 7:
        if (!press) {
            return false;
        }
        message = winhook::kMouseHWheel;
        data = wheel(button == 7 ? winhook::kWheelDelta : -winhook::kWheelDelta);
        break;
    case 8:
    case 9:
        message = press ? winhook::kXButtonDown : winhook::kXButtonUp;
        data = static_cast<unsigned>(button - 7) << 16;
        break;
    default:
        return false;
    }
    out->message = message;
    out->x = x;
    out->y = y;
    out->mouseData = data;
    out->time = time;
    return true;
}
