// Whether the desktop shows tray icons over D-Bus (StatusNotifierItem): a panel with no X tray,
// where Qt puts its tray icon on the session bus instead. Asked anew each time, as Qt does when
// its icon lives there.
#pragma once

namespace corvyn {

class StatusNotifierHost {
public:
    // True while a StatusNotifierWatcher on the session bus says a host shows the icons. False
    // without a session bus, a watcher, or an answer within a second.
    static bool isRegistered();
};

} // namespace corvyn
