// The list logic on a table of devices with a recording page: start, plug and unplug.
#pragma once

#include "DeviceListController.h"
#include "devlist_RecordingHost.h"
#include "devlist_TableSource.h"

struct DevlistBench {
    TableSource source;
    RecordingHost host;
    DeviceListController list{source, host};

    void start(const QList<TableDevice>& devices) {
        for (const TableDevice& d : devices)
            source.plug(d);
        list.onLoadDeviceList();
    }
    void plug(const TableDevice& d) {
        source.plug(d);
        list.updateHidDeviceList(11, "hidPath");
    }
    void unplug(const QString& path) {
        source.unplug(path);
        list.updateHidDeviceList(12, "hidPath");
    }
    DeviceListEntry entry(const QString& key) const {
        DeviceListEntry e;
        list.findEntry(key, &e);
        return e;
    }
};
