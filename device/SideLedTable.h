// Side-light LED counts per model code. The colour stream sends ceil(count / 18) side packets after
// the eight key packets, so the light-frame batch of the HID worker is sized from the same table;
// keeping it here keeps the two in step.
#pragma once

#include <QString>

class SideLedTable {
public:
    // LEDs of the side light for the model code (exact text); 33 for every model not listed.
    static int sideLedCount(const QString& modelCode);
    // Side packets of one colour stream: ceil(sideLedCount / 18).
    static int sidePacketCount(const QString& modelCode);
    // Key packets of one colour stream: 132 keys, 18 per packet.
    static constexpr int keyPacketCount = 8;
    // Packets of one whole colour stream, the light-frame batch size of the worker.
    static int lightBatchSize(const QString& modelCode);
};
