#include "HidrawMonitor.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <libudev.h>
#include <unistd.h>

namespace corvyn {

namespace {
Q_LOGGING_CATEGORY(lcUdev, "corvyn.hotplug.udev")
}

HidrawMonitor::HidrawMonitor(QObject* parent) : QObject(parent) {
    qRegisterMetaType<corvyn::DeviceChange>();
}

HidrawMonitor::~HidrawMonitor() {
    stop();
}

bool HidrawMonitor::start(const char* netlinkSource) {
    if (isActive())
        return true;
    udev_ = udev_new();
    if (!udev_) {
        qCWarning(lcUdev) << "udev unavailable:" << strerror(errno);
        return false;
    }
    // Without a running udev daemon its event stream stays silent; the kernel's own events still
    // come (devtmpfs makes the node), so listen to those instead.
    if (std::strcmp(netlinkSource, "udev") == 0 && ::access("/run/udev/control", F_OK) != 0) {
        qCInfo(lcUdev) << "udev daemon not running: listening to kernel device events";
        netlinkSource = "kernel";
    }
    monitor_ = udev_monitor_new_from_netlink(udev_, netlinkSource);
    if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0 || udev_monitor_get_fd(monitor_) < 0) {
        qCWarning(lcUdev) << "cannot monitor udev events (" << netlinkSource
                          << "): keyboards plugged while the program runs are not noticed";
        stop();
        return false;
    }
    rememberPresent();
    notifier_ = new QSocketNotifier(udev_monitor_get_fd(monitor_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &HidrawMonitor::onReadable);
    return true;
}

void HidrawMonitor::stop() {
    delete notifier_;
    notifier_ = nullptr;
    if (monitor_)
        udev_monitor_unref(monitor_);
    monitor_ = nullptr;
    if (udev_)
        udev_unref(udev_);
    udev_ = nullptr;
    known_.clear();
}

UdevHidrawEvent HidrawMonitor::eventOf(udev_device* device, const char* action) {
    UdevHidrawEvent event;
    event.action = QString::fromLatin1(action ? action : "");
    event.devnode = QString::fromLocal8Bit(udev_device_get_devnode(device));
    event.devpath = QString::fromLocal8Bit(udev_device_get_syspath(device));
    // The parent is owned by the child: not unreferenced here.
    if (udev_device* hid = udev_device_get_parent_with_subsystem_devtype(device, "hid", nullptr))
        event.parentHidId = QString::fromLatin1(udev_device_get_property_value(hid, "HID_ID"));
    return event;
}

void HidrawMonitor::rememberPresent() {
    udev_enumerate* enumerate = udev_enumerate_new(udev_);
    if (!enumerate)
        return;
    udev_enumerate_add_match_subsystem(enumerate, "hidraw");
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
        udev_device* device = udev_device_new_from_syspath(udev_, udev_list_entry_get_name(entry));
        if (!device)
            continue;
        if (const auto change = DeviceChangeText::fromUdev(eventOf(device, "add")))
            known_.insert(change->path, *change);
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
}

void HidrawMonitor::onReadable() {
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        const UdevHidrawEvent event = eventOf(device, udev_device_get_action(device));
        udev_device_unref(device);
        const auto remembered = known_.value(event.devnode);
        const auto change = DeviceChangeText::fromUdev(
            event, remembered.path.isEmpty() ? std::nullopt : std::optional<DeviceChange>(remembered));
        if (!change)
            continue;
        if (change->kind == DeviceChange::Kind::Arrival)
            known_.insert(change->path, *change);
        else
            known_.remove(change->path);
        emit deviceChanged(*change);
    }
}

} // namespace corvyn
