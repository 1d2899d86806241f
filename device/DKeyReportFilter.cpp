#include "DKeyReportFilter.h"

#include <QMutexLocker>

#include <cstring>

namespace {

constexpr int kFirstModifier = 224;
constexpr int kLastModifier = 231;
constexpr int kFirstSlot = 2;
constexpr int kSlotEnd = 8;
constexpr uint8_t kWinBits = 0x08 | 0x80;

bool isOn(const char (&flag)[8]) {
    return std::strncmp(flag, "1", sizeof flag) == 0;
}

bool holds(const uint8_t* report, uint8_t code) {
    for (int i = kFirstSlot; i < kSlotEnd; ++i) {
        if (report[i] == code)
            return true;
    }
    return false;
}

} // namespace

DKeyReportFilter::DKeyReportFilter() : m_modifierCodes{224, 225, 226, 227, 228, 229, 230, 231} {}

QList<DKeyReportFilter::Transition> DKeyReportFilter::takeReport(const QByteArray& current) {
    uint8_t now[8] = {};
    for (int i = 0; i < 8 && i < current.size(); ++i)
        now[i] = static_cast<uint8_t>(current.at(i));

    QList<Transition> out;
    for (int b = 0; b < 8; ++b) {
        if ((now[0] & (1u << b)) && !(m_lastKeyReport[0] & (1u << b)))
            out.append({kFirstModifier + b, true});
    }
    for (int i = kFirstSlot; i < kSlotEnd; ++i) {
        if (now[i] != 0 && !holds(m_lastKeyReport, now[i]))
            out.append({now[i], true});
    }
    for (int b = 0; b < 8; ++b) {
        if (!(now[0] & (1u << b)) && (m_lastKeyReport[0] & (1u << b)))
            out.append({kFirstModifier + b, false});
    }
    for (int i = kFirstSlot; i < kSlotEnd; ++i) {
        if (m_lastKeyReport[i] != 0 && !holds(now, m_lastKeyReport[i]))
            out.append({m_lastKeyReport[i], false});
    }
    std::memcpy(m_lastKeyReport, now, sizeof now);
    return out;
}

void DKeyReportFilter::updateKeyReport(int code, bool pressed) {
    QMutexLocker lock(&m_outKeyMutex);
    if (code >= kFirstModifier && code <= kLastModifier) {
        const uint8_t bit = uint8_t(1u << (code - kFirstModifier));
        if (pressed)
            m_outKeyReport[0] |= bit;
        else
            m_outKeyReport[0] &= uint8_t(~bit);
        return;
    }
    if (code <= 0 || code > 255)
        return;
    if (pressed) {
        // A key already held is not held twice: a repeated press would fill the six slots.
        for (int i = kFirstSlot; i < m_outKeyCount; ++i) {
            if (m_outKeyReport[i] == code)
                return;
        }
        if (m_outKeyCount < kSlotEnd)
            m_outKeyReport[m_outKeyCount++] = uint8_t(code);
        return;
    }
    int i = kFirstSlot;
    while (i < m_outKeyCount) {
        if (m_outKeyReport[i] == code) {
            for (int j = i; j < kSlotEnd - 1; ++j)
                m_outKeyReport[j] = m_outKeyReport[j + 1];
            m_outKeyReport[kSlotEnd - 1] = 0;
            --m_outKeyCount;
            continue; // the next key moved into slot i
        }
        ++i;
    }
}

void DKeyReportFilter::applyLocks(const profileFunctionInfo& locks) {
    const bool altTab = isOn(locks.altTab);
    const bool altF4 = isOn(locks.altF4);
    const bool shiftTab = isOn(locks.shiftTab);
    const bool winKey = isOn(locks.winKey);

    uint8_t modifiers = 0;
    {
        QMutexLocker lock(&m_outKeyMutex);
        modifiers = m_outKeyReport[0];
        if (modifiers & kWinBits) {
            // With a Windows key held only that lock counts.
            if (winKey)
                m_outKeyReport[0] &= uint8_t(~kWinBits);
            return;
        }
    }
    const int m = modifierBitToCode(modifiers);
    if (m == 226 || m == 230) {
        altRule(altTab, altF4);
    } else if (m == 225 || m == 229) {
        shiftRule(shiftTab);
    } else if (m == -1) {
        for (int b = 0; b < 8; ++b) {
            if (!(modifiers & (1u << b)))
                continue;
            const int code = m_modifierCodes.at(b);
            if (code == 226 || code == 230)
                altRule(altTab, altF4);
            else if (code == 225 || code == 229)
                shiftRule(shiftTab);
        }
    }
}

void DKeyReportFilter::altRule(bool altTab, bool altF4) {
    if (altTab)
        updateKeyReport(kTab, false);
    if (altF4)
        updateKeyReport(kF4, false);
}

void DKeyReportFilter::shiftRule(bool shiftTab) {
    if (shiftTab)
        updateKeyReport(kTab, false);
}

int DKeyReportFilter::modifierBitToCode(unsigned bit) {
    for (int b = 0; b < 8; ++b) {
        if (bit == (1u << b))
            return kFirstModifier + b;
    }
    return -1;
}

QByteArray DKeyReportFilter::outKeyReport() const {
    QMutexLocker lock(&m_outKeyMutex);
    return QByteArray(reinterpret_cast<const char*>(m_outKeyReport), 8);
}

QByteArray DKeyReportFilter::lastKeyReport() const {
    return QByteArray(reinterpret_cast<const char*>(m_lastKeyReport), 8);
}

int DKeyReportFilter::outKeyCount() const {
    QMutexLocker lock(&m_outKeyMutex);
    return m_outKeyCount;
}
