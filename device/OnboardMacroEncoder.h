// A macro as the keyboard's onboard memory holds it: a 248-byte block of 4-byte events (code,
// flags, delay high, delay low) sent into one of the ten slots as five 0x18 reports.
#pragma once

#include "dravik_sdk.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <array>
#include <list>

class OnboardMacroEncoder {
public:
    static constexpr int kBlockSize = 248;
    static constexpr int kMaxEvents = kBlockSize / 4; // 62
    static constexpr int kSlotCount = 10;
    static constexpr int kPacketsPerSlot = 5;

    struct Block {
        QByteArray bytes;   // always kBlockSize bytes
        int eventCount = 0; // events encoded into the block
        int skipped = 0;    // neither a known key nor a known mouse button
        int dropped = 0;    // encodable, but beyond the block's room
    };

    // The 4 bytes of one event; false for an event that is neither a key with a usage code nor
    // one of the six mouse-button messages (such an event would shift the rest of the block).
    static bool encodeEvent(const keyOrMouseEventInfo& event, std::array<quint8, 4>* out);
    static Block buildBlock(const std::list<keyOrMouseEventInfo>& events);
    // The five 0x18 reports of a slot. playMode: the item's p2 (1 to 4); playCount: its p1.
    static QList<QByteArray> packets(int slot, const Block& block, int playMode, int playCount);
    // The five 0x18 reports that empty a slot.
    static QList<QByteArray> clearingPackets(int slot);
};
