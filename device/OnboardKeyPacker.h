// The 0x17 key-data reports of one layer: entries are collected in key-list order and leave in
// reports of fourteen, the layer's last report carrying what is left (none when nothing is left).
#pragma once

#include "OnboardKeyEncoder.h"

#include <QByteArray>

class OnboardKeyPacker {
public:
    static constexpr int kKeysPerReport = 14;
    static constexpr int kLayerDefault = 0;
    static constexpr int kLayerFn = 2; // the keyboard's number for the FN layer, not 1

    // layerByte: kLayerDefault or kLayerFn. keyCount: the number of entries the layer will get.
    OnboardKeyPacker(int layerByte, int keyCount);

    // Adds the next entry; true when it completed a report, which is then in *report.
    bool add(const OnboardKeyEncoder::Entry& entry, QByteArray* report);

    int reportsMade() const { return m_packetNumber; }

    // One 0x17 report: entries (4 bytes each, at most 14) from byte 6 on, byte 5 their length.
    static QByteArray build(int layerByte, int packetNumber, const QByteArray& entries);

private:
    int m_layerByte;
    int m_keyCount;
    int m_added = 0;
    int m_packetNumber = 0;
    QByteArray m_entries;
};
