#include "DFirstRunSettings.h"

#include "DAutoStartSetting.h"

#include <QSettings>

QStringList DFirstRunSettings::apply(QSettings& kept, const QString& userSettingsPath,
                                     const QString& programPath) {
    QStringList written;
    const QSettings reader(userSettingsPath, QSettings::IniFormat);
    const QString autoStart = QStringLiteral("AutoStart/isAutoStart");
    if (!reader.contains(autoStart)) {
        DAutoStartSetting::apply(kept, true, programPath);
        written << autoStart;
    }
    for (const QString& key :
         {QStringLiteral("MinimizeToTray/isMinimizeToTray"), QStringLiteral("CloseToTray/isCloseToTray")}) {
        if (!reader.contains(key)) {
            kept.setValue(key, true);
            written << key;
        }
    }
    kept.sync();
    return written;
}
