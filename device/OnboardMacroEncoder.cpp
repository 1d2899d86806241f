#include "OnboardMacroEncoder.h"

#include "OnboardKeyEncoder.h"

#include <QDebug>

#include <cstring>

namespace {

constexpr int kFirstPacketData = 50;
constexpr int kMiddlePacketData = 58;
constexpr int kLastPacketData = 24;

bool fieldContains(const char (&field)[16], const char* word) {
    char text[17] = {};
    std::memcpy(text, field, 16);
    return std::strstr(text, word) != nullptr;
}

int mouseButtonCode(int message) {
    switch (message) {
    case 513: // left press, release
    case 514:
        return 1;
    case 516: // right
    case 517:
        return 2;
    case 519: // middle
    case 520:
        return 4;
    default:
        return 0;
    }
}

QByteArray header(int slot, int packet) {
    QByteArray report(64, '\0');
    report[0] = 1;
    report[1] = 0x18;
    report[2] = char(slot);
    report[4] = char(packet);
    report[5] = char(packet < 4 ? kMiddlePacketData : kLastPacketData);
    return report;
}

} // namespace

bool OnboardMacroEncoder::encodeEvent(const keyOrMouseEventInfo& event, std::array<quint8, 4>* out) {
    const int keyCode = OnboardKeyEncoder::fieldNumber(event.keyCode);
    int code = 0;
    int flags = 0;
    if (fieldContains(event.type, "key")) {
        if (keyCode <= 0 || keyCode > 0xFF)
            return false; // a key the recorder could not name
        code = keyCode;
    } else if (fieldContains(event.type, "mouse")) {
        code = mouseButtonCode(keyCode);
        if (code == 0)
            return false;
        flags = 0x01;
    } else {
        return false;
    }
    if (qstrncmp(event.operateExplain, "down", sizeof event.operateExplain) == 0)
        flags |= 0x10;
    const int delay = qBound(0, OnboardKeyEncoder::fieldNumber(event.delay), 0xFFFF);
    *out = {quint8(code), quint8(flags), quint8(delay >> 8), quint8(delay & 0xFF)};
    return true;
}

OnboardMacroEncoder::Block OnboardMacroEncoder::buildBlock(const std::list<keyOrMouseEventInfo>& events) {
    Block block;
    block.bytes = QByteArray(kBlockSize, '\0');
    for (const keyOrMouseEventInfo& event : events) {
        std::array<quint8, 4> bytes;
        if (!encodeEvent(event, &bytes)) {
            ++block.skipped;
            continue;
        }
        if (block.eventCount == kMaxEvents) {
            ++block.dropped;
            continue;
        }
        for (int i = 0; i < 4; ++i)
            block.bytes[block.eventCount * 4 + i] = char(bytes[size_t(i)]);
        ++block.eventCount;
    }
    if (block.skipped > 0)
        qWarning() << "Onboard macro: skipped" << block.skipped
                   << "event(s) that are no known key or mouse button";
    if (block.dropped > 0)
        qWarning() << "Onboard macro: the keyboard holds" << kMaxEvents << "events; dropped the last"
                   << block.dropped;
    return block;
}

QList<QByteArray> OnboardMacroEncoder::packets(int slot, const Block& block, int playMode, int playCount) {
    QList<QByteArray> reports;
    // The keyboard knows four play modes; anything else plays once.
    const int mode = playMode >= 1 && playMode <= 4 ? playMode : 1;
    QByteArray first = header(slot, 0);
    first[7] = char(mode - 1);
    first[9] = char(block.eventCount * 4);
    first[11] = char(qBound(0, playCount, 0xFF));
    std::memcpy(first.data() + 14, block.bytes.constData(), kFirstPacketData);
    reports.append(first);
    for (int packet = 1; packet < kPacketsPerSlot; ++packet) {
        QByteArray report = header(slot, packet);
        const int from = kFirstPacketData + kMiddlePacketData * (packet - 1);
        const int length = packet < 4 ? kMiddlePacketData : kLastPacketData;
        std::memcpy(report.data() + 6, block.bytes.constData() + from, size_t(length));
        reports.append(report);
    }
    return reports;
}

QList<QByteArray> OnboardMacroEncoder::clearingPackets(int slot) {
    QList<QByteArray> reports;
    for (int packet = 0; packet < kPacketsPerSlot; ++packet)
        reports.append(header(slot, packet));
    return reports;
}
