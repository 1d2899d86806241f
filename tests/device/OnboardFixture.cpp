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

} // namespace onboardtest
