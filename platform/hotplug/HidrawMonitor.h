// Plug and unplug of real keyboards: a libudev monitor on the hidraw subsystem, read on the thread
// that owns this object through a QSocketNotifier. "/dev/hidrawN" carries no ids, so each event is
// named by the ids of its parent HID device (HID_ID), falling back to the sysfs path and to the
// ids remembered at arrival, since the parent may be gone by the time a removal is seen.
#pragma once

#include "DeviceChangeText.h"

#include <QHash>
#include <QObject>

struct udev;
struct udev_device;
struct udev_monitor;
class QSocketNotifier;

namespace corvyn {

class HidrawMonitor : public QObject {
    Q_OBJECT
public:
    explicit HidrawMonitor(QObject* parent = nullptr);
    ~HidrawMonitor() override;

    // Starts listening to the udev daemon's events ("udev"; "kernel" takes the kernel's own events,
    // also chosen when no udev daemon runs) and remembers the hidraw devices already present. False, with the
    // reason in the log, when udev is unavailable: the program then runs without hot-plug of real keyboards.
    bool start(const char* netlinkSource = "udev");
    void stop();
    bool isActive() const { return notifier_ != nullptr; }

    // The event fields of one udev device, as the translation wants them.
    static UdevHidrawEvent eventOf(udev_device* device, const char* action);

signals:
    void deviceChanged(const corvyn::DeviceChange& change);

private:
    void onReadable();
    void rememberPresent();

    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    QHash<QString, DeviceChange> known_; // by device node
};

} // namespace corvyn
