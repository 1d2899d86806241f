// One pass over the attached devices: a record for every device of a supported model, grouped
// the way the device list shows them at start-up.
#pragma once

#include "DeviceEnumerationSource.h"
#include "hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

struct DeviceScan {
    // Start-up display groups: enumeration order inside wired and receivers, offline entries of
    // the models not met in ascending model-code order.
    QList<hidStructInfoAll> wired;
    QList<hidStructInfoAll> receivers;
    QList<hidStructInfoAll> offline;
    // Every attached device of a supported model, keyed by HID path.
    QMap<QString, hidStructInfoAll> attached;
    // Receivers that start in state 1 (no keyboard yet): the first receiver of each model.
    QStringList seededReceivers;

    QList<hidStructInfoAll> displayList() const { return wired + receivers + offline; }
};

class DeviceEnumeration {
public:
    explicit DeviceEnumeration(DeviceEnumerationSource& source) : m_source(source) {}

    DeviceScan scan();

private:
    DeviceEnumerationSource& m_source;
};
