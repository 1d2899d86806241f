// The light engine's reports to the keyboard, built as 64-byte buffers: the synchronisation switch
// (0x16), the colour stream of a wired keyboard (0x0E), the synchronisation frame of a keyboard behind
// a receiver (0x28) and the custom colours written to slot 2 (0x08). Nothing here sends.
#pragma once

#include "dravik_sdk.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QVector>

class LightEngineReports {
public:
    static constexpr int kReportSize = 64;
    static constexpr int kLedsPerPacket = 18;
    static constexpr int kKeys = 132;

    // Everything a synchronisation frame tells the keyboard besides the two modes.
    struct SyncFrameState {
        int keyboardMode = 0;
        int sideMode = 0;
        bool hasSideLight = false;
        qint64 nowMs = 0;
        QColor firstKeyColour;  // preview of row 0, column 0
        QColor firstSideColour; // first side preview colour
        bool pressPending = false;
        int interactRow = -1;
        int interactColumn = -1;
        rgbStu interactColour{-1, -1, -1};
        QMap<int, int> speedRespondLevels;
        bool autoRippleStarted = false;
        autoRippleLightConfigStu autoRipple{0, 0, 0, 0, 0};
        sideCollisionLightConfigStu collision{0, 0, 0, 0, 0};
        QVector<int> bandColumns;  // music: columns of each band
        QVector<int> columnLevels; // music: level and cell value of each column
        QVector<int> columnValues;
    };

    static QByteArray syncSwitch(bool on);
    // One 0x0E packet: kind 0 keys, 1 side; three colour bytes per LED.
    static QByteArray colorStreamPacket(int kind, int packet, const QByteArray& colourBytes);
    // The whole stream: 8 key packets (132 keys, 18 a packet) then ceil(sideLeds / 18) side packets.
    // Colours beyond the side list read as black.
    static QList<QByteArray> colorStream(const QVector<QColor>& keyColours,
                                         const QVector<QColor>& sideColours, int sideLeds);
    static QByteArray syncFrame(const SyncFrameState& state);
    // Eight 0x08 packets to slot 2: 54 colour bytes each, 18 in the last.
    static QList<QByteArray> customLedPackets(const QVector<QColor>& keyColours);
    static QByteArray customLedPacket(int slot, int packet, const QByteArray& colourBytes);

    // Whether the keyboard mode sends a pressed key in the synchronisation frame.
    static bool isInteractiveMode(int mode);

private:
    static QByteArray report(int command);
    // Byte 2 the selector (stream kind or slot), byte 4 the packet, byte 5 the length, colours from 6.
    static QByteArray colourPacket(int command, int selector, int packet, const QByteArray& colourBytes);
    static QList<QByteArray> packets(const QVector<QColor>& colours, int count, int kind, bool custom);
    static void writeMusic(QByteArray& r, const SyncFrameState& state);
};
