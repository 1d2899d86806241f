#pragma once

#include <QString>

class QSettings;

// The auto-start setting: the key "AutoStart/isAutoStart" in the user settings together with the
// desktop session's autostart entry, which starts the program hidden ("--AutoUp").
class DAutoStartSetting {
public:
    // Writes (on) or removes (off) the entry for `programPath`, then the key. True only when both
    // are in the wanted state on disk afterwards; when the key cannot be stored, the entry is put
    // back as it was, so the two never disagree. Nothing is changed when the entry fails.
    static bool apply(QSettings& userSettings, bool on, const QString& programPath);
};
