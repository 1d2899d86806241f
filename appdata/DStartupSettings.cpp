#include "DStartupSettings.h"

#include "DAppDataResources.h"

#include <QSettings>

DStartupValues DStartupSettings::apply(const QString& userFilePath, const QString& defaultConfigFilePath) {
    DAppDataResources::ensureLoaded();
    DStartupValues values;
    QSettings user(userFilePath, QSettings::IniFormat);
    QSettings defaults(defaultConfigFilePath, QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");

    if (user.contains("Theme/selectThemeIndex")) {
        values.themeIndex = user.value("Theme/selectThemeIndex").toInt();
    } else {
        user.setValue("Theme/selectThemeIndex", 0);
    }
    if (user.contains("ThemeBgImage/BgImageIsUsing")) {
        values.bgImageUsing = user.value("ThemeBgImage/BgImageIsUsing").toBool();
    } else {
        user.setValue("ThemeBgImage/BgImageIsUsing", false);
    }

    if (defaults.contains("MyselfConfig/userConfig")) {
        values.myselfConfig = defaults.value("MyselfConfig/userConfig").toBool();
    }
    if (!values.myselfConfig && values.themeIndex == 4) {
        values.themeIndex = 0;
        user.setValue("Theme/selectThemeIndex", 0);
    }

    values.appVersion = defaults.contains("AppVersion/Version")
                            ? defaults.value("AppVersion/Version").toString()
                            : QString::fromLatin1(fallbackVersion);
    if (!user.contains("oldVersion/VersionInfo") ||
        user.value("oldVersion/VersionInfo").toString() != values.appVersion) {
        user.setValue("oldVersion/VersionInfo", values.appVersion);
    }

    if (defaults.contains("LightSynchronize/isSynchronize")) {
        values.lightSynchronize = defaults.value("LightSynchronize/isSynchronize").toBool();
    }
    user.sync();
    return values;
}
