#include "OnboardFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

namespace onboardtest {

namespace {

template <size_t N> void setField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::strncpy(field, text.c_str(), N - 1);
}

} // namespace

keyOrMouseEventInfo event(const std::string& type, const std::string& keyCode, const std::string& explain,
                          const std::string& delay) {
    keyOrMouseEventInfo e;
    std::memset(&e, 0, sizeof e);
    setField(e.markNum, "1");
    setField(e.delay, delay);
    setField(e.type, type);
    setField(e.keyCode, keyCode);
    setField(e.codeName, "name");
    setField(e.operateExplain, explain);
    return e;
}

std::list<keyOrMouseEventInfo> keyEvents(int n) {
    std::list<keyOrMouseEventInfo> events;
    for (int i = 0; i < n; ++i)
        events.push_back(
            event("key", std::to_string(4 + (i / 2) % 20), i % 2 ? "up" : "down", std::to_string(i)));
    return events;
}

ProfileFolder::ProfileFolder() : m_dir(QDir::tempPath() + "/corvyn-onboard-XXXXXX") {}

QString ProfileFolder::layerPath(int layer) const {
    return m_dir.path() + (layer == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml");
}

void ProfileFolder::writeLayer(int layer, const std::vector<KeyItem>& items,
                               const std::vector<MacroCopy>& macros) {
    const QByteArray p = QFile::encodeName(layerPath(layer));
    ASSERT_EQ(CDravikXML_CreateXMLFile(p.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0), 0);
    ASSERT_EQ(CDravikXML_ModifyXMLFileProfileIndex(p.constData(), 1), 0);
    for (const KeyItem& item : items) {
        const std::string key = std::to_string(item.key);
        ASSERT_EQ(CDravikXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", key.c_str(), "name",
                                                            item.type.c_str(), item.p1.c_str(),
                                                            item.p2.c_str(), item.value.c_str()),
                  0)
            << "key " << key;
    }
    for (const MacroCopy& macro : macros) {
        const std::string name = "Macro" + macro.index;
        ASSERT_EQ(CDravikXML_AddProFileBindMacroItem(p.constData(), "1", macro.events, macro.index.c_str(),
                                                     name.c_str()),
                  0);
    }
}

QVector<int> layout(const std::vector<std::pair<int, int>>& positionCodes) {
    QVector<int> codes(132);
    for (int i = 0; i < codes.size(); ++i)
        codes[i] = 4 + i;
    for (const auto& [position, code] : positionCodes)
        codes[position] = code;
    return codes;
}

QList<QByteArray> keyReports(int layerByte, const QByteArray& entries) {
    QList<QByteArray> reports;
    for (int packet = 0; packet * 56 < entries.size(); ++packet) {
        const QByteArray part = entries.mid(packet * 56, 56);
        QByteArray report(64, '\0');
        report[0] = 1;
        report[1] = 0x17;
        report[2] = char(layerByte);
        report[4] = char(packet);
        report[5] = char(part.size());
        report.replace(6, part.size(), part);
        reports.append(report);
    }
    return reports;
}

QList<QByteArray> macroReports(int slot, int playModeByte, int lengthByte, int playCount,
                               const QByteArray& block) {
    QByteArray padded = block;
    padded.append(QByteArray(248 - block.size(), '\0'));
    QList<QByteArray> reports;
    for (int packet = 0; packet < 5; ++packet) {
        QByteArray report(64, '\0');
        report[0] = 1;
        report[1] = 0x18;
        report[2] = char(slot);
        report[4] = char(packet);
        report[5] = char(packet < 4 ? 58 : 24);
        if (packet == 0) {
            report[7] = char(playModeByte);
            report[9] = char(lengthByte);
            report[11] = char(playCount);
            report.replace(14, 50, padded.mid(0, 50));
        } else if (packet < 4) {
            report.replace(6, 58, padded.mid(50 + 58 * (packet - 1), 58));
        } else {
            report.replace(6, 24, padded.mid(224, 24));
        }
        reports.append(report);
    }
    return reports;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// The fixture macro, and its block written out from the event table: skipped events leave no gap,
// delays beyond 16 bits are clamped.
std::list<keyOrMouseEventInfo> fixtureMacroEvents() {
    return {event("key", "4", "down", "0"),       event("key", "4", "up", "100"),
            event("mouse", "513", "down", "256"), event("mouse", "514", "up", "1000"),
            event("mouse", "516", "down", "0"),   event("mouse", "517", "up", "0"),
            event("key", "-1", "down", "5"),      event("mouse", "519", "down", "65535"),
            event("mouse", "520", "up", "70000"), event("mouse", "522", "down", "0"),
            event("pen", "4", "down", "0"),       event("key", "41", "down", "3")};
}

QByteArray fixtureMacroBlock() {
    return bytes({4, 0x10, 0, 0,    4, 0, 0, 100,  1,    0x11, 1, 0,    1,    0x01, 3,  0xE8, 2, 0x11,
                  0, 0,    2, 0x01, 0, 0, 4, 0x11, 0xFF, 0xFF, 4, 0x01, 0xFF, 0xFF, 41, 0x10, 0, 3});
}

// One item of every type and table edge; keys are positions' codes of layout() (4 + position).
std::vector<Expected> everyType(int slot) {
    return {
        {{4, "0", "1", "0", "30"}, {0, 30, 0, 0}},
        {{5, "0", "1", "0", "-20"}, {20, 0, 0, 0}},
        {{6, "0", "1", "0", "-10"}, {1, 0, 0, 0}},
        {{7, "1", "5", "2", "3"}, {16, K, slot, 0}},
        {{8, "2", "1", "0", "5,4"}, {19, 0xE0, 0xE2, 4}},
        {{9, "2", "1", "0", "2,30"}, {19, 0xE1, 30, 0}},
        {{10, "3", "1", "0", "9"}, {7, 0x32, 0, 0}},
        {{11, "4", "1", "0", "4"}, {18, 1, 0xFF, 0}},
        {{127, "5", "1", "0", "0"}, {0, 0, 0, 0}},
        {{12, "6", "1", "0", "typed text"}, {22, 0, 0, K}},
        {{13, "7", "1", "0", "2"}, {22, 0, 0, K}},
        {{14, "8", "1", "0", "/usr/bin/true"}, {22, 0, 0, K}},
        {{15, "9", "1", "0", "7"}, {19, 0xE0, 0x19, 0}},
        {{16, "19", "1", "0", "0"}, {17, 0, 0, 0}},
        {{17, "19", "1", "2", "1"}, {17, 2, 1, 0}},
        {{18, "19", "1", "3", "300"}, {17, 3, 1, 44}},
        {{19, "19", "1", "8", "2"}, {17, 8, 2, 0}},
        {{20, "19", "1", "11", "1,0"}, {17, 11, 1, 0}},
        {{21, "19", "1", "12", "1"}, {0, K, 0, 0}},
        {{22, "20", "1", "0", "3"}, {2, 3, 0, 0}},
        {{23, "21", "1", "0", "1"}, {3, 1, 0, 0}},
        {{24, "22", "1", "0", "0"}, {4, 0, 0, 0}},
        {{25, "23", "1", "0", "2"}, {5, 2, 0, 0}},
        {{26, "24", "1", "0", "1"}, {6, 1, 0, 0}},
        {{27, "25", "1", "0", "1"}, {8, 1, 0, 0}},
        {{28, "26", "1", "0", "1"}, {17, 4, 1, 0}},
        {{29, "26", "1", "1", "0"}, {17, 5, 0, 0}},
        {{30, "26", "1", "2", "0"}, {0, K, 0, 0}},
        {{31, "27", "1", "0", "0"}, {9, 0, 0, 0}},
        {{32, "30", "1", "0", "2"}, {10, 2, 0, 0}},
        {{33, "31", "1", "0", "0"}, {11, 0, 0, 0}},
        {{34, "32", "1", "0", "1"}, {12, 1, 0, 0}},
        {{35, "33", "1", "0", "2"}, {13, 2, 0, 0}},
        {{36, "34", "1", "0", "0"}, {17, 4, 0, 0}},
        {{37, "34", "1", "1", "0"}, {17, 6, 0, 0}},
        {{38, "10", "1", "0", "1"}, {0, K, 0, 0}},
        {{39, "28", "1", "0", "1"}, {0, K, 0, 0}},
        {{0, "0", "1", "0", "30"}, {0, 0, 0, 0}}, // an item for the blank position's code
    };
}

// Positions with special codes in the fixture layout: a blank, Fn, and the four media keys
// (127 carries a disable item above, the others have none).
const std::vector<std::pair<int, int>> kSpecialPositions = {{40, 0},   {41, -10}, {42, 215}, {43, 127},
                                                            {44, 128}, {45, 129}, {131, 0}};

QByteArray expectedEntries(const QVector<int>& keys, const std::vector<Expected>& items) {
    QByteArray entries;
    for (int key : keys) {
        std::array<int, 4> e = {0, key, 0, 0};
        if (key == 0)
            e = {0, 0, 0, 0};
        else if (key == -10)
            e = {1, 0, 0, 0};
        else if (key == 215)
            e = {7, 0x32, 0, 0};
        else if (key == 127)
            e = {7, 0x12, 0, 0};
        else if (key == 128)
            e = {7, 0x10, 0, 0};
        else if (key == 129)
            e = {7, 0x11, 0, 0};
        for (const Expected& x : items) {
            if (x.item.key == key && key != 0)
                e = x.entry;
        }
        for (int b : e)
            entries.append(char(b == K ? key : b));
    }
    return entries;
}

} // namespace onboardtest
