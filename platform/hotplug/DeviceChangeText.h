// The device-change notification text and the pure translations that produce it.
// A notification names the device the way the main window's filter expects: it holds
// "VID_xxxx&PID_xxxx" (upper-case hex) and the device path ("sim:N" or "/dev/hidrawN"),
// because a hidraw path alone carries no ids.
#pragma once

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <optional>

namespace corvyn {

struct DeviceChange {
    enum class Kind { Arrival, Removal };
    Kind kind = Kind::Arrival;
    uint16_t vid = 0;
    uint16_t pid = 0;
    QString path;

    bool operator==(const DeviceChange& o) const {
        return kind == o.kind && vid == o.vid && pid == o.pid && path == o.path;
    }
};

// The fields of one libudev event on the hidraw subsystem that the translation needs.
struct UdevHidrawEvent {
    QString action;      // "add", "remove", "change", "bind", ...
    QString devnode;     // "/dev/hidraw3"
    QString devpath;     // sysfs path of the hidraw device; its parent folder is "BBBB:VVVV:PPPP.NNNN"
    QString parentHidId; // HID_ID of the parent "hid" device when it could still be read, else empty
};

class DeviceChangeText {
public:
    // "HID#VID_3A5C&PID_0101#sim:kb1"
    static QString format(uint16_t vid, uint16_t pid, const QString& path);
    static QString format(const DeviceChange& change) { return format(change.vid, change.pid, change.path); }

    // The inverse of format(): ids and path of a notification text; nullopt for anything else.
    // The kind is not part of the text and is left as Arrival.
    static std::optional<DeviceChange> parse(const QString& text);

    // HID_ID "0003:00003A5C:00000101" (bus:vendor:product, hex) -> vendor and product.
    // Ids beyond 16 bits cannot be USB ids and are refused.
    static std::optional<DeviceChange> parseHidId(const QString& hidId);

    // The ids in a sysfs path holding a HID device folder "0003:3A5C:0101.0005"; the last such
    // component wins. Used when the parent device is already gone at removal.
    static std::optional<DeviceChange> parseSysfsPath(const QString& devpath);

    // One udev event -> a notification, or nullopt for actions that are neither arrival nor
    // removal, events without a device node, and events whose ids cannot be found.
    // `remembered` holds the ids seen for this node at its arrival, used when neither the parent's
    // HID_ID nor the sysfs path yields them.
    static std::optional<DeviceChange> fromUdev(const UdevHidrawEvent& event,
                                                const std::optional<DeviceChange>& remembered = {});
};

} // namespace corvyn

Q_DECLARE_METATYPE(corvyn::DeviceChange)
