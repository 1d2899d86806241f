// A custom light as the keyboard takes it into one of its two device slots: the 132 key colours of
// the 6 x 22 key grid, row by row, in eight 0x08 packets of 18 keys (the last one 6 keys).
#pragma once

#include <QColor>
#include <QList>
#include <QVector>

#include <array>

namespace customlight {

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kKeys = kRows * kColumns;
constexpr int kKeysPerPacket = 18;
constexpr int kPackets = 8;

using Packet = std::array<unsigned char, 64>;

// The grid from the keyboard view's key colours in list order: key r x 22 + c is row r, column c.
// Positions the list does not reach are black; keys beyond 132 are ignored.
QVector<QColor> grid(const QList<QColor>& keyColours);

// The eight packets for a device slot: byte 1 0x08, byte 2 the slot, byte 4 the packet number,
// byte 5 the number of colour bytes (54, or 18 for packet 7), then red, green, blue of each key.
// A grid of other than 132 colours is read as grid() reads a key list.
QVector<Packet> packets(int slot, const QVector<QColor>& keys);

} // namespace customlight
