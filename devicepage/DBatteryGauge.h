// The battery gauge on the device page's tool bar: it shows the battery state (icon, gauge and
// connection) and runs the clock of the charging sweep while the state says the gauge sweeps.
#pragma once

#include <QObject>
#include <QString>

class DBatteryState;
class QTimer;
class Ui_DDevicePage;

class DBatteryGauge : public QObject {
    Q_OBJECT
public:
    // The form and the state belong to the page and outlive the gauge.
    DBatteryGauge(Ui_DDevicePage& form, DBatteryState& battery, QObject* parent);

    bool isSweepRunning() const;
    // A keyboard reported its charging status and level; only the plugged keyboards' states are
    // kept, and the tool bar shows the one of the shown keyboard.
    void onStatus(const QStringList& plugged, int chargingStatus, int level, int keyboardMode, int is24GValid,
                  const QString& reportingSN, const QString& shownSN);
    // The shown keyboard changed: its own last status, or none.
    void showKeyboard(const QString& serialNumber);
    void show();
    // One step of the charging sweep.
    void tick();

private:
    Ui_DDevicePage& ui;
    DBatteryState& battery;
    // The charging sweep's clock; the battery state says when it runs.
    QTimer* sweepTimer = nullptr;
};
