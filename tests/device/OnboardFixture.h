// Layer files for onboard-download tests, written through the store into a temporary folder, and
// the expected bytes of the keyboard's memory written out from the encoding tables.
#pragma once

#include "dravik_sdk.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <array>
#include <list>
#include <string>
#include <vector>

namespace onboardtest {

// Stands for the key's own code in an expected entry.
constexpr int K = 1000;

struct KeyItem {
    int key;
    std::string type;
    std::string p1;
    std::string p2;
    std::string value;
};

struct MacroCopy {
    std::string index;
    std::list<keyOrMouseEventInfo> events;
};

keyOrMouseEventInfo event(const std::string& type, const std::string& keyCode, const std::string& explain,
                          const std::string& delay);
// n key events alternating press and release of usage 4 + (i / 2) % 20, delay i.
std::list<keyOrMouseEventInfo> keyEvents(int n);

class ProfileFolder {
public:
    ProfileFolder();
    QString path() const { return m_dir.path(); }
    // Creates the layer file (0 Default, 1 FN) with profile 1 current, holding the items and the
    // macro copies.
    void writeLayer(int layer, const std::vector<KeyItem>& items, const std::vector<MacroCopy>& macros = {});
    QString layerPath(int layer) const;

private:
    QTemporaryDir m_dir;
};

// A full layout of six rows of 22 positions: code 4 + i at position i, with the given overrides.
QVector<int> layout(const std::vector<std::pair<int, int>>& positionCodes = {});

// The 0x17 reports a layer of these entries (4 bytes each) must produce: fourteen per report.
QList<QByteArray> keyReports(int layerByte, const QByteArray& entries);
// The five 0x18 reports of a slot from a block written out by hand.
QList<QByteArray> macroReports(int slot, int playModeByte, int lengthByte, int playCount,
                               const QByteArray& block);

QByteArray bytes(std::initializer_list<int> values);

// The golden tables: an expected entry per item, written from the encoding tables.
struct Expected {
    KeyItem item;
    std::array<int, 4> entry; // K: the key's own code; for a macro byte 2 is the slot
};

// The fixture macro (skipped events and out-of-range delays among its events) and its block.
std::list<keyOrMouseEventInfo> fixtureMacroEvents();
QByteArray fixtureMacroBlock();
// One item of every type and table edge; the macro item (index 3) names macro "3" and slot.
std::vector<Expected> everyType(int slot);
// Positions with special codes: a blank, Fn and the four media keys.
extern const std::vector<std::pair<int, int>> kSpecialPositions;
// The entries of a layer: table defaults for keys without an item, the expected entry otherwise.
QByteArray expectedEntries(const QVector<int>& keys, const std::vector<Expected>& items);

} // namespace onboardtest
