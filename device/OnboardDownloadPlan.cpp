#include "OnboardDownloadPlan.h"

#include "OnboardKeyEncoder.h"
#include "OnboardKeyPacker.h"
#include "OnboardMacroEncoder.h"

#include "dravik_sdk.h"

#include <QDebug>
#include <QFile>

#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace {

template <int N> std::string fieldString(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

} // namespace

QString OnboardDownloadPlan::layerFileName(int layer) {
    return layer == 0 ? QStringLiteral("appProfile_Default.xml") : QStringLiteral("appProfile_FN.xml");
}

int OnboardDownloadPlan::keyReportCount() const {
    int count = 0;
    for (const QByteArray& report : m_reports)
        count += report.at(1) == 0x17 ? 1 : 0;
    return count;
}

int OnboardDownloadPlan::macroReportCount() const {
    return m_reports.size() - keyReportCount();
}

OnboardDownloadPlan::Result OnboardDownloadPlan::build(const QString& profileFolder,
                                                       const QVector<int>& keyCodes) {
    m_reports.clear();
    m_macroKeys = 0;
    m_firstClearing = 0;
    for (int layer = 0; layer < 2; ++layer) {
        if (!buildLayer(layer, profileFolder + QLatin1Char('/') + layerFileName(layer), keyCodes)) {
            m_reports.clear();
            return Result::NoCurrentProfile;
        }
    }
    // A slot number above 9 would make the keyboard drop or misplace the macro while the key still
    // names it; refuse the whole download rather than send a profile that cannot work.
    if (m_macroKeys > OnboardMacroEncoder::kSlotCount) {
        qWarning() << "Onboard download refused:" << m_macroKeys << "macro keys, the keyboard has"
                   << OnboardMacroEncoder::kSlotCount << "macro slots";
        m_reports.clear();
        return Result::TooManyMacroKeys;
    }
    m_firstClearing = m_reports.size();
    for (int slot = m_macroKeys; slot < OnboardMacroEncoder::kSlotCount; ++slot)
        m_reports.append(OnboardMacroEncoder::clearingPackets(slot));
    return Result::Ready;
}

bool OnboardDownloadPlan::buildLayer(int layer, const QString& path, const QVector<int>& keyCodes) {
    const QByteArray localPath = QFile::encodeName(path);
    const int profileIndex = CDravikXML_GetCreateXMLFileProfileIndex(localPath.constData());
    if (profileIndex == -1) {
        qWarning() << "Onboard download: no current profile in" << path;
        return false;
    }
    const QByteArray indexText = QByteArray::number(profileIndex);

    auto takeMacroSlot = [&](const keyOperateInfo& info) {
        const int slot = m_macroKeys++;
        if (slot >= OnboardMacroEncoder::kSlotCount)
            return slot; // the plan is refused once both layers are counted
        std::list<keyOrMouseEventInfo> events;
        const std::string macroIndex = fieldString(info.value);
        CDravikXML_ProFileMacroWithKeyInfoSelectAll(localPath.constData(), indexText.constData(),
                                                    macroIndex.c_str(), "", &events);
        const OnboardMacroEncoder::Block block = OnboardMacroEncoder::buildBlock(events);
        m_reports.append(OnboardMacroEncoder::packets(slot, block, OnboardKeyEncoder::fieldNumber(info.p2),
                                                      OnboardKeyEncoder::fieldNumber(info.p1)));
        return slot;
    };

    const int layerByte = layer == 0 ? OnboardKeyPacker::kLayerDefault : OnboardKeyPacker::kLayerFn;
    OnboardKeyPacker packer(layerByte, keyCodes.size());
    // The record is large; one serves every key, only its type is reset before each read.
    auto info = std::make_unique<keyOperateInfo>();
    std::memset(info.get(), 0, sizeof *info);
    for (int key : keyCodes) {
        const keyOperateInfo* item = nullptr;
        if (key != 0) {
            std::strcpy(info->type, "-1");
            const QByteArray keyText = QByteArray::number(key);
            CDravikXML_SelectProFileKeyOperateInfo(localPath.constData(), indexText.constData(),
                                                   keyText.constData(), info.get());
            item = info.get();
        }
        QByteArray report;
        if (packer.add(OnboardKeyEncoder::encode(key, item, takeMacroSlot), &report))
            m_reports.append(report);
    }
    return true;
}
