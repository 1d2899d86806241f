// An enumeration source driven by a table: which devices are attached (in list order), which
// models the SDK lists, and devices whose information cannot be read.
#pragma once

#include "DeviceEnumerationSource.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct TableDevice {
    QString path;
    QString model;
    int dongle = 0;       // hidUsbOrDongle
    bool readable = true; // false: the information call fails
};

class TableSource : public DeviceEnumerationSource {
public:
    // Models listed by the SDK: T41RGB (wired), Q28MVBTRGB (receiver), VD49RGB.
    TableSource();

    void plug(const TableDevice& device) { devices.append(device); }
    void unplug(const QString& path);

    std::list<std::string> paths() override;
    std::map<std::string, hidInfoStu> models() override;
    bool device(const std::string& path, hidStu* hid, firmwareStu* firmware) override;

    QList<TableDevice> devices;
    QStringList modelCodes;
    // A model's product and model names as a model table of the user's own may give them (stored
    // as UTF-8); by default "Product <code>" and "Like <code>".
    QMap<QString, QPair<QString, QString>> names;
};
