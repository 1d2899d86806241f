// The keys held on the keyboard as the computer sees them, and the profile's four key locks
// applied to the report sent back. The keyboard reports its keys (8-byte boot report: modifier
// bits, reserved byte, six key codes); each press and release found against the previous report
// updates the outgoing report, from which the locks remove what they forbid.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>

#include <cstdint>

#include "dravik_sdk.h"

class DKeyReportFilter {
public:
    struct Transition {
        int code;
        bool pressed;
        bool operator==(const Transition& o) const { return code == o.code && pressed == o.pressed; }
    };

    static constexpr int kTab = 43;
    static constexpr int kF4 = 61;

    DKeyReportFilter();

    // The presses and releases from the last report to this one (8 bytes; missing bytes read as
    // 0), in order: modifier presses, key presses, modifier releases, key releases. The report
    // becomes the last one.
    QList<Transition> takeReport(const QByteArray& current);
    // Adds a held key to or removes every occurrence of it from the outgoing report; a key is
    // held at most once.
    void updateKeyReport(int code, bool pressed);
    // Removes from the outgoing report what the switched-on locks forbid.
    void applyLocks(const profileFunctionInfo& locks);

    // 1, 2, 4, ... 128 give 224 ... 231; anything else (no bit, several bits) -1.
    static int modifierBitToCode(unsigned bit);

    QByteArray outKeyReport() const;
    QByteArray lastKeyReport() const;
    int outKeyCount() const;

private:
    void altRule(bool altTab, bool altF4);
    void shiftRule(bool shiftTab);

    QList<int> m_modifierCodes;
    uint8_t m_lastKeyReport[8] = {};
    uint8_t m_outKeyReport[8] = {};
    int m_outKeyCount = 2; // next free key slot, 2-8
    mutable QMutex m_outKeyMutex;
};
