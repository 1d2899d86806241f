#include "devlist_TableSource.h"

#include "DeviceRecord.h"

#include <cstring>

TableSource::TableSource() : modelCodes{"VD49RGB", "T41RGB", "Q28MVBTRGB"} {}

void TableSource::unplug(const QString& path) {
    for (int i = devices.size() - 1; i >= 0; --i) {
        if (devices.at(i).path == path)
            devices.removeAt(i);
    }
}

std::list<std::string> TableSource::paths() {
    std::list<std::string> list;
    for (const TableDevice& d : devices)
        list.push_back(d.path.toStdString());
    return list;
}

std::map<std::string, hidInfoStu> TableSource::models() {
    std::map<std::string, hidInfoStu> map;
    int keys = 60;
    for (const QString& code : modelCodes) {
        hidInfoStu model;
        std::memset(&model, 0, sizeof model);
        DeviceRecord::setText(model.deviceType, "keyboard");
        DeviceRecord::setText(model.hidName, code.toLatin1());
        const QPair<QString, QString> named = names.value(code, {"Product " + code, "Like " + code});
        DeviceRecord::setText(model.productName, named.first.toUtf8());
        DeviceRecord::setText(model.likeName, named.second.toUtf8());
        model.layoutKeyCount = keys++;
        map[code.toStdString()] = model;
    }
    return map;
}

bool TableSource::device(const std::string& path, hidStu* hid, firmwareStu* firmware) {
    for (const TableDevice& d : devices) {
        if (d.path.toStdString() != path)
            continue;
        if (!d.readable)
            return false;
        std::memset(hid, 0, sizeof *hid);
        std::memset(firmware, 0, sizeof *firmware);
        DeviceRecord::setText(hid->hidPath, d.path.toLatin1());
        DeviceRecord::setText(hid->hidName, d.model.toLatin1());
        hid->hidUsbOrDongle = d.dongle;
        DeviceRecord::setText(firmware->chip, "CHIP");
        DeviceRecord::setText(firmware->number, "N1");
        DeviceRecord::setText(firmware->code, "C9");
        DeviceRecord::setText(firmware->version, ("V-" + d.path).toLatin1());
        return true;
    }
    return false;
}
