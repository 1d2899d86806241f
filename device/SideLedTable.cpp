#include "SideLedTable.h"

namespace {

struct SideLedEntry {
    const char* modelCode;
    int leds;
};

const SideLedEntry kSideLeds[] = {
    {"TN93RGB", 49},  {"FZ62WSRGB", 45},   {"FZ62GOLUMRGB", 45}, {"Q28BTRGB", 45},
    {"Q37BTRGB", 45}, {"Q28MVBTRGB", 45},  {"XA-C71_NRGB", 41},  {"VD85RGB", 50},
    {"N13RGB", 50},   {"Sperla46RGB", 50}, {"PL215BTRGB", 51},
};

constexpr int kDefaultSideLeds = 33;
constexpr int kLedsPerPacket = 18;

} // namespace

int SideLedTable::sideLedCount(const QString& modelCode) {
    for (const SideLedEntry& entry : kSideLeds) {
        if (modelCode == QLatin1String(entry.modelCode))
            return entry.leds;
    }
    return kDefaultSideLeds;
}

int SideLedTable::sidePacketCount(const QString& modelCode) {
    return (sideLedCount(modelCode) + kLedsPerPacket - 1) / kLedsPerPacket;
}

int SideLedTable::lightBatchSize(const QString& modelCode) {
    return keyPacketCount + sidePacketCount(modelCode);
}
