// The display order of the device list after any change.
#pragma once

#include "DeviceListEntry.h"

#include <QMap>
#include <QString>
#include <QStringList>

class DeviceListOrder {
public:
    // The shown keyboard first; then the other attached wired keyboards; then the attached
    // receivers, whether their keyboard answers or not; then the offline entries. Within a
    // group, key order. Every entry is listed: online keyboards of the shown keyboard's model
    // keep their tiles.
    static QStringList arrange(const QMap<QString, DeviceListEntry>& entries, const QString& currentKey);
};
