#include "DeviceChangeText.h"

#include <QRegularExpression>
#include <QStringList>

namespace corvyn {

namespace {

// "HID#VID_3A5C&PID_0101#": everything after it is the path.
constexpr int kHeaderLength = 22;

std::optional<uint16_t> hex16(const QString& text) {
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok || value > 0xFFFF)
        return std::nullopt;
    return uint16_t(value);
}

} // namespace

QString DeviceChangeText::format(uint16_t vid, uint16_t pid, const QString& path) {
    return QString::asprintf("HID#VID_%04X&PID_%04X#", unsigned(vid), unsigned(pid)) + path;
}

std::optional<DeviceChange> DeviceChangeText::parse(const QString& text) {
    static const QRegularExpression header(QStringLiteral("^HID#VID_([0-9A-F]{4})&PID_([0-9A-F]{4})#"));
    const auto m = header.match(text);
    if (!m.hasMatch() || text.size() <= kHeaderLength)
        return std::nullopt;
    DeviceChange change;
    change.vid = *hex16(m.captured(1));
    change.pid = *hex16(m.captured(2));
    change.path = text.mid(kHeaderLength);
    return change;
}

std::optional<DeviceChange> DeviceChangeText::parseHidId(const QString& hidId) {
    static const QRegularExpression re(
        QStringLiteral("^([0-9A-Fa-f]{1,8}):([0-9A-Fa-f]{1,8}):([0-9A-Fa-f]{1,8})$"));
    const auto m = re.match(hidId.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const auto vid = hex16(m.captured(2));
    const auto pid = hex16(m.captured(3));
    if (!vid || !pid)
        return std::nullopt;
    DeviceChange change;
    change.vid = *vid;
    change.pid = *pid;
    return change;
}

std::optional<DeviceChange> DeviceChangeText::parseSysfsPath(const QString& devpath) {
    static const QRegularExpression re(
        QStringLiteral("^[0-9A-Fa-f]{4}:([0-9A-Fa-f]{4}):([0-9A-Fa-f]{4})\\.[0-9A-Fa-f]+$"));
    const QStringList parts = devpath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (auto it = parts.crbegin(); it != parts.crend(); ++it) {
        const auto m = re.match(*it);
        if (!m.hasMatch())
            continue;
        DeviceChange change;
        change.vid = *hex16(m.captured(1));
        change.pid = *hex16(m.captured(2));
        return change;
    }
    return std::nullopt;
}

std::optional<DeviceChange> DeviceChangeText::fromUdev(const UdevHidrawEvent& event,
                                                       const std::optional<DeviceChange>& remembered) {
    DeviceChange::Kind kind;
    if (event.action == QLatin1String("add"))
        kind = DeviceChange::Kind::Arrival;
    else if (event.action == QLatin1String("remove"))
        kind = DeviceChange::Kind::Removal;
    else
        return std::nullopt;
    if (event.devnode.isEmpty())
        return std::nullopt;

    std::optional<DeviceChange> ids = parseHidId(event.parentHidId);
    if (!ids)
        ids = parseSysfsPath(event.devpath);
    if (!ids && remembered && remembered->path == event.devnode)
        ids = remembered;
    if (!ids)
        return std::nullopt;

    DeviceChange change = *ids;
    change.kind = kind;
    change.path = event.devnode;
    return change;
}

} // namespace corvyn
