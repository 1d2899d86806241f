#include "DThemeLoader.h"

#include "DAppDataResources.h"

#include <QSettings>

QString DThemeLoader::themeFilePath(int index, bool myselfConfig, const QString& appDirPath) {
    switch (index) {
    case 1:
        return QStringLiteral(":/images/StyleQss/LightThemeConfig.ini");
    case 2:
        return QStringLiteral(":/images/StyleQss/BlueThemeConfig.ini");
    case 3:
        return QStringLiteral(":/images/StyleQss/PinkThemeConfig.ini");
    case 4:
        if (myselfConfig) {
            return appDirPath + QStringLiteral("/configDir/OtherThemeConfig.ini");
        }
        return QStringLiteral(":/images/StyleQss/OtherThemeConfig.ini");
    default:
        return QStringLiteral(":/images/StyleQss/BlackThemeConfig.ini");
    }
}

QString DThemeLoader::filterThemeColor(const QString& colour, bool bgImageUsing) {
    if (bgImageUsing) {
        return colour;
    }
    if (colour.count(QLatin1Char(',')) == 3) {
        return colour.left(colour.lastIndexOf(QLatin1Char(',')));
    }
    return colour;
}

themeColorInfo DThemeLoader::load(const QString& filePath, bool bgImageUsing) {
    DAppDataResources::ensureLoaded();
    themeColorInfo info;
    QSettings file(filePath, QSettings::IniFormat);
    file.setIniCodec("UTF-8");
    for (int i = 0; i < themeColorInfo::colourCount; ++i) {
        const char* key = themeColorInfo::colourFields()[static_cast<std::size_t>(i)].key;
        QString value = file.value(QStringLiteral("ThemeColor/") + QLatin1String(key)).toString();
        value.replace(QLatin1Char('.'), QLatin1Char(','));
        info.colour(i) = filterThemeColor(value, bgImageUsing);
    }
    info.TextFont = file.value(QStringLiteral("ThemeColor/TextFont")).toString();
    return info;
}
