#include "DBatteryState.h"

bool DBatteryState::onStatus(int chargingStatus, int electricity, int keyboardMode, int is24GValid,
                             const QString& reportSn, const QString& shownSn) {
    if (keyboardMode == 1 && is24GValid == 1)
        return false;
    const Report report{chargingStatus, electricity, keyboardMode};
    // A keyboard whose serial number is not known yet cannot be told from another one.
    if (!reportSn.isEmpty())
        m_lastReports.insert(reportSn, report);
    if (reportSn != shownSn)
        return false;
    apply(report);
    return true;
}

void DBatteryState::keepOnly(const QStringList& serialNumbers) {
    for (auto it = m_lastReports.begin(); it != m_lastReports.end();) {
        if (serialNumbers.contains(it.key()))
            ++it;
        else
            it = m_lastReports.erase(it);
    }
}

void DBatteryState::showKeyboard(const QString& sn) {
    m_sweeping = false;
    m_chargingIcon = false;
    m_showPercent = true;
    auto it = m_lastReports.constFind(sn);
    m_hasStatus = !sn.isEmpty() && it != m_lastReports.cend();
    if (m_hasStatus)
        apply(*it);
}

void DBatteryState::apply(const Report& report) {
    m_hasStatus = true;
    if (report.chargingStatus == 1) {
        m_chargingIcon = true;
        m_showPercent = false;
        // A charging report while the sweep runs lets it go on where it is.
        if (!m_sweeping) {
            m_sweepLevel = 0;
            m_sweeping = true;
        }
    } else if (report.chargingStatus == 2) {
        // Full: 100, whatever the level says.
        m_chargingIcon = true;
        m_sweeping = false;
        m_showPercent = true;
        m_level = 100;
    } else {
        m_chargingIcon = false;
        m_showPercent = true;
        m_sweeping = false;
        m_level = report.electricity;
    }
    m_connection = report.keyboardMode == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G");
}

int DBatteryState::tick() {
    const int shown = m_sweepLevel;
    m_sweepLevel = m_sweepLevel + 1 >= 100 ? 0 : m_sweepLevel + 1;
    return shown;
}
