// The shown keyboard's battery and connection as the tool bar shows them: the gauge's level and
// whether it shows its percentage, the charging icon, the charging sweep and "USB" or "2.4G". The
// keyboard links' status reports go in; receiver reports without a keyboard behind the receiver
// change nothing. Every plugged keyboard's last report is remembered, so a switch shows the new
// keyboard's own status at once (or none until its first report), never the previous keyboard's.
// A plain class: the page shows it.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class DBatteryState {
public:
    // chargingStatus 0 not charging, 1 charging, 2 full; electricity in percent; keyboardMode 0
    // wired, 1 through the receiver; is24GValid 1 when the receiver has no keyboard behind it.
    // False when the tool bar does not change (reportSn differs from shownSn, or such a receiver);
    // a report of another keyboard is still remembered for when that keyboard is shown.
    bool onStatus(int chargingStatus, int electricity, int keyboardMode, int is24GValid,
                  const QString& reportSn, const QString& shownSn);
    // Another keyboard is shown (empty: none): its last known status, or no status at all. The
    // sweep of the previous keyboard stops; a charging keyboard's sweep starts again from 0.
    void showKeyboard(const QString& sn);
    // One step of the charging sweep (every 50 ms while sweeping): the level to show now; the
    // sweep then climbs by one and wraps from 100 to 0.
    int tick();
    // The shown keyboard went: the sweep stops, and the next charging report starts it from 0.
    void stopSweep() { m_sweeping = false; }
    // Forgets the reports of every serial number but these (the plugged keyboards'): a keyboard
    // that reports a new serial number again and again must not leave an entry behind for each.
    void keepOnly(const QStringList& serialNumbers);
    // How many keyboards' reports are remembered.
    int rememberedCount() const { return m_lastReports.size(); }

    // False while the shown keyboard has not reported yet: the tool bar shows no status then.
    bool hasStatus() const { return m_hasStatus; }
    // The level the gauge shows while not sweeping.
    int level() const { return m_level; }
    bool showPercent() const { return m_showPercent; }
    bool chargingIcon() const { return m_chargingIcon; }
    bool sweeping() const { return m_sweeping; }
    int sweepLevel() const { return m_sweepLevel; }
    QString connection() const { return m_hasStatus ? m_connection : QString(); }

private:
    struct Report {
        int chargingStatus;
        int electricity;
        int keyboardMode;
    };
    void apply(const Report& report);

    QMap<QString, Report> m_lastReports; // by serial number
    bool m_hasStatus = true;             // the gauge's 60 and "USB" until a keyboard is shown
    int m_level = 60;
    bool m_showPercent = true;
    bool m_chargingIcon = false;
    bool m_sweeping = false;
    int m_sweepLevel = 0;
    QString m_connection = QStringLiteral("USB");
};
