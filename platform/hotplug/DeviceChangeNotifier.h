// Device-change notifications of both kinds of keyboard, real (udev, hidraw) and software
// (their folder), delivered as texts holding "VID_xxxx&PID_xxxx" and the device path.
#pragma once

#include "DeviceChangeText.h"

#include <QObject>
#include <QString>

namespace corvyn {

class HidrawMonitor;
class SimFolderWatch;

class DeviceChangeNotifier : public QObject {
    Q_OBJECT
public:
    // An empty folder means the software keyboards' usual folder.
    explicit DeviceChangeNotifier(const QString& simFolder = QString(), QObject* parent = nullptr);

    // Starts both sources; each that fails says why in the log and the other still runs.
    // True when at least one runs. `udevSource` is the udev event stream ("udev" for events
    // after udev's own rules ran).
    bool start(const char* udevSource = "udev");
    bool udevActive() const;
    bool simActive() const;

    HidrawMonitor* hidrawMonitor() const { return hidraw_; }
    SimFolderWatch* simFolderWatch() const { return sim_; }

signals:
    void deviceArrived(const QString& text);
    void deviceRemoved(const QString& text);

private:
    void deliver(const corvyn::DeviceChange& change);

    HidrawMonitor* hidraw_;
    SimFolderWatch* sim_;
};

} // namespace corvyn
