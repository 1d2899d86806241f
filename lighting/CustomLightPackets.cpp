#include "CustomLightPackets.h"

namespace customlight {

QVector<QColor> grid(const QList<QColor>& keyColours) {
    QVector<QColor> out(kKeys, QColor(0, 0, 0));
    for (int i = 0; i < kKeys && i < keyColours.size(); ++i) {
        const QColor& c = keyColours[i];
        out[i] = c.isValid() ? QColor(c.red(), c.green(), c.blue()) : QColor(0, 0, 0);
    }
    return out;
}

QVector<Packet> packets(int slot, const QVector<QColor>& keys) {
    const QVector<QColor> all = grid(QList<QColor>(keys.begin(), keys.end()));
    QVector<Packet> out;
    for (int p = 0; p < kPackets; ++p) {
        Packet packet{};
        const int first = p * kKeysPerPacket;
        const int count = std::min(kKeysPerPacket, kKeys - first);
        packet[0] = 1;
        packet[1] = 0x08;
        packet[2] = static_cast<unsigned char>(slot & 0xFF);
        packet[4] = static_cast<unsigned char>(p);
        packet[5] = static_cast<unsigned char>(count * 3);
        for (int k = 0; k < count; ++k) {
            const QColor& c = all[first + k];
            packet[size_t(6 + 3 * k)] = static_cast<unsigned char>(c.red());
            packet[size_t(7 + 3 * k)] = static_cast<unsigned char>(c.green());
            packet[size_t(8 + 3 * k)] = static_cast<unsigned char>(c.blue());
        }
        out.append(packet);
    }
    return out;
}

} // namespace customlight
