#pragma once

#include <QString>

class QSettings;

// The auto-start setting: the key "AutoStart/isAutoStart" in the user settings together with the
// desktop session's autostart entry, which starts the program hidden ("--AutoUp").
class DAutoStartSetting {
public:
    // Writes the key and writes (on) or removes (off) the entry for `programPath`. True when the
    // entry is in the wanted state afterwards.
    static bool apply(QSettings& userSettings, bool on, const QString& programPath);
};
