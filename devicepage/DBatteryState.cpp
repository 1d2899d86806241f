#include "DBatteryState.h"

bool DBatteryState::onStatus(int chargingStatus, int electricity, int keyboardMode, int is24GValid,
                             const QString& reportSn, const QString& shownSn) {
    if (keyboardMode == 1 && is24GValid == 1)
        return false;
    if (reportSn != shownSn)
        return false;
    if (chargingStatus == 1) {
        m_chargingIcon = true;
        m_showPercent = false;
        // A charging report while the sweep runs lets it go on where it is.
        if (!m_sweeping) {
            m_sweepLevel = 0;
            m_sweeping = true;
        }
    } else if (chargingStatus == 2) {
        // Full: 100, whatever the level says.
        m_chargingIcon = true;
        m_sweeping = false;
        m_showPercent = true;
        m_level = 100;
    } else {
        m_chargingIcon = false;
        m_showPercent = true;
        m_sweeping = false;
        m_level = electricity;
    }
    m_connection = keyboardMode == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G");
    return true;
}

int DBatteryState::tick() {
    const int shown = m_sweepLevel;
    m_sweepLevel = m_sweepLevel + 1 >= 100 ? 0 : m_sweepLevel + 1;
    return shown;
}
