#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The user settings the main window brings on the first run: auto start (with its autostart
// entry), minimise to tray and close to tray, each true, each written only when absent, so a
// value the user changed is never touched.
class DFirstRunSettings {
public:
    // `kept` is the window's settings object on `userSettingsPath`; presence is read through a
    // fresh object on the file. Returns the keys written.
    static QStringList apply(QSettings& kept, const QString& userSettingsPath, const QString& programPath);
};
