// Adapts any object with the keyboard calls (the keyboard link, or the report builders alone) to
// DKeyboardCommands without this folder depending on how the link is put together.
#pragma once

#include "DKeyboardCommands.h"

#include <QPointer>

template <class Target> class DKeyboardCommandsOf : public DKeyboardCommands {
public:
    // Not owned; a target deleted elsewhere turns every call into a refused one.
    explicit DKeyboardCommandsOf(Target* target) : m_target(target) {}

    void resetKeyboard() override {
        if (m_target)
            m_target->resetKeyboard();
    }
    void checkSleepTime() override {
        if (m_target)
            m_target->checkSleepTime();
    }
    void setSleepTime(int lightSeconds, int keyboardSeconds) override {
        if (m_target)
            m_target->setSleepTime(lightSeconds, keyboardSeconds);
    }
    int lockWin(int winKey, int shiftTab, int altTab, int altF4) override {
        return m_target ? m_target->lockWin(winKey, shiftTab, altTab, altF4) : -1;
    }

private:
    QPointer<Target> m_target;
};
