#include "DBatteryGauge.h"

#include "BatteryItem.h"
#include "DBatteryState.h"
#include "DDevicePageForm.h"

#include <QStringList>
#include <QTimer>

DBatteryGauge::DBatteryGauge(Ui_DDevicePage& form, DBatteryState& state, QObject* parent)
    : QObject(parent), ui(form), battery(state) {
    sweepTimer = new QTimer(this);
    sweepTimer->setInterval(50);
    connect(sweepTimer, &QTimer::timeout, this, &DBatteryGauge::tick);
}

bool DBatteryGauge::isSweepRunning() const {
    return sweepTimer->isActive();
}

void DBatteryGauge::onStatus(const QStringList& plugged, int chargingStatus, int level, int keyboardMode,
                             int is24GValid, const QString& reportingSN, const QString& shownSN) {
    battery.keepOnly(plugged);
    if (battery.onStatus(chargingStatus, level, keyboardMode, is24GValid, reportingSN, shownSN))
        show();
}

void DBatteryGauge::showKeyboard(const QString& serialNumber) {
    // The tool bar never shows the previous keyboard's status for the new one.
    battery.showKeyboard(serialNumber);
    show();
}

void DBatteryGauge::show() {
    ui.showBattery(battery);
    // The sweep's clock runs only while the gauge sweeps; a restart would jerk it back.
    if (!battery.sweeping())
        sweepTimer->stop();
    else if (!sweepTimer->isActive())
        sweepTimer->start();
}

void DBatteryGauge::tick() {
    ui.label_ElectricityNum->setValue(battery.tick());
}
