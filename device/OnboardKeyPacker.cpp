#include "OnboardKeyPacker.h"

OnboardKeyPacker::OnboardKeyPacker(int layerByte, int keyCount)
    : m_layerByte(layerByte), m_keyCount(keyCount) {}

bool OnboardKeyPacker::add(const OnboardKeyEncoder::Entry& entry, QByteArray* report) {
    for (quint8 byte : entry)
        m_entries.append(char(byte));
    ++m_added;
    const bool full = m_entries.size() == kKeysPerReport * 4;
    const bool last = m_added >= m_keyCount;
    if (!full && !last)
        return false;
    *report = build(m_layerByte, m_packetNumber, m_entries);
    ++m_packetNumber;
    m_entries.clear();
    return true;
}

QByteArray OnboardKeyPacker::build(int layerByte, int packetNumber, const QByteArray& entries) {
    QByteArray report(64, '\0');
    const int length = int(qMin(entries.size(), kKeysPerReport * 4));
    report[0] = 1;
    report[1] = 0x17;
    report[2] = char(layerByte);
    report[4] = char(packetNumber);
    report[5] = char(length);
    for (int i = 0; i < length; ++i)
        report[6 + i] = entries[i];
    return report;
}
