#include "CustomLightDefaultFiles.h"

QString CustomLightDefaultFiles::forKeyCount(int keyCount) {
    switch (keyCount) {
    case 84:
    case 69:
        return QStringLiteral("customLightDefaultConfig_84.xml");
    case 83:
        return QStringLiteral("customLightDefaultConfig_83.xml");
    case 97:
    case 98:
    case 99:
        return QStringLiteral("customLightDefaultConfig_98.xml");
    case 68:
        return QStringLiteral("customLightDefaultConfig_68.xml");
    case 61:
        return QStringLiteral("customLightDefaultConfig_61.xml");
    case 34:
        return QStringLiteral("customLightDefaultConfig_34.xml");
    case 82:
        return QStringLiteral("customLightDefaultConfig_82.xml");
    default:
        return QStringLiteral("customLightDefaultConfig.xml");
    }
}

QStringList CustomLightDefaultFiles::all() {
    return {
        QStringLiteral("customLightDefaultConfig.xml"),    QStringLiteral("customLightDefaultConfig_84.xml"),
        QStringLiteral("customLightDefaultConfig_83.xml"), QStringLiteral("customLightDefaultConfig_98.xml"),
        QStringLiteral("customLightDefaultConfig_68.xml"), QStringLiteral("customLightDefaultConfig_61.xml"),
        QStringLiteral("customLightDefaultConfig_34.xml"), QStringLiteral("customLightDefaultConfig_82.xml")};
}
