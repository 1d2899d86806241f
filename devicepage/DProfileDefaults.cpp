#include "DProfileDefaults.h"

#include "CustomLightDefaultFiles.h"
#include "DAppDataResources.h"
#include "dravik_sdk.h"
#include "keyboardButCustom.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <list>

DProfileDefaults::DProfileDefaults(QByteArray profilePath, int layoutKeyCount, bool lightSynchronize)
    : m_profilePath(std::move(profilePath)), m_layoutKeyCount(layoutKeyCount),
      m_lightSynchronize(lightSynchronize) {}

QString DProfileDefaults::defaultCustomLightFile(int layoutKeyCount) {
    return CustomLightDefaultFiles::forKeyCount(layoutKeyCount);
}

bool DProfileDefaults::setDefaultLightItems(int profileIndex) const {
    const QByteArray index = QByteArray::number(profileIndex);
    bool ok = true;
    for (int hidType = 0; hidType <= 2; ++hidType) {
        colorInfoData data{};
        data.hidType = hidType;
        data.ledType = 2;
        data.brightness = 3;
        data.speed = 3;
        data.topR = 255;
        data.fullColor = 1;
        ok =
            CDravikXML_AddProFileLightInfoItem(m_profilePath.constData(), index.constData(), data) == 0 && ok;
    }
    if (m_lightSynchronize)
        ok = CDravikXML_ModifyProFileLightSynchronizeStatus(m_profilePath.constData(), index.constData(),
                                                            1) == 0 &&
             ok;
    return ok;
}

bool DProfileDefaults::setDefaultCustomLightNodes(int profileIndex) const {
    const QByteArray index = QByteArray::number(profileIndex);
    bool ok = true;
    for (int i = 0; i < 5; ++i) {
        QString name;
        QString state = QStringLiteral("UnUsing");
        int usingFlagIndex = -1;
        if (i == 0) {
            name = QStringLiteral("Alphabets");
            state = QStringLiteral("Using");
            usingFlagIndex = 0;
        } else if (i == 1) {
            name = QStringLiteral("WASD+Arrows");
            state = QStringLiteral("Using");
            usingFlagIndex = 1;
        } else {
            name = QStringLiteral("Custom %1").arg(i + 1);
        }
        const QByteArray customIndex = QByteArray::number(i);
        ok = CDravikXML_AddProFileCustomLightNode(m_profilePath.constData(), index.constData(),
                                                  customIndex.constData(), name.toUtf8().constData(),
                                                  state.toUtf8().constData(), usingFlagIndex) == 0 &&
             ok;
        if (i <= 1)
            ok = loadDefaultCustomLightData(profileIndex, i) && ok;
    }
    return ok;
}

bool DProfileDefaults::loadDefaultCustomLightData(int profileIndex, int customIndex) const {
    DAppDataResources::ensureLoaded();
    const QString fileName = defaultCustomLightFile(m_layoutKeyCount);
    // The store reads files, not resources: a private copy that goes with the folder.
    QTemporaryDir dir;
    QString filePath;
    if (dir.isValid()) {
        const QString target = dir.path() + QLatin1Char('/') + fileName;
        if (QFile::copy(QStringLiteral(":/images/configDir/") + fileName, target))
            filePath = target;
    }
    if (filePath.isEmpty()) {
        qDebug() << "Default custom light file could not be read:" << fileName;
        return false;
    }
    const QByteArray customText = QByteArray::number(customIndex);
    std::list<customLightDataInfo> items;
    if (CDravikXML_XmlCustomLightInfoSelectAll(filePath.toLocal8Bit().constData(), customText.constData(),
                                               &items) != 0)
        return false;
    const QByteArray index = QByteArray::number(profileIndex);
    return CDravikXML_ReplaceProFileCustomLightDataInfo(m_profilePath.constData(), index.constData(),
                                                        customText.constData(), &items) == 0;
}

bool DProfileDefaults::writeAll(int profileIndex) const {
    const bool lights = setDefaultLightItems(profileIndex);
    const bool custom = setDefaultCustomLightNodes(profileIndex);
    return lights && custom;
}

bool DProfileDefaults::saveCustomLight(int profileIndex, int customIndex,
                                       keyboardButCustom* const (&keys)[6][22]) const {
    const QByteArray index = QByteArray::number(profileIndex);
    const QByteArray customText = QString::number(customIndex).toUtf8();
    std::list<customLightDataInfo> items;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 22; ++column) {
            const keyboardButCustom* key = keys[row][column];
            if (key == nullptr)
                continue;
            const QColor colour = key->getCustomLightColor();
            if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0)
                continue; // black is "not lit": the light keeps no record of it
            customLightDataInfo item{};
            const QByteArray code = QByteArray::number(key->getKeyCode());
            const QByteArray name = key->getKeyChar().toLatin1();
            std::strncpy(item.keyCode, code.constData(), sizeof(item.keyCode) - 1);
            std::strncpy(item.keyName, name.constData(), sizeof(item.keyName) - 1);
            item.row = key->getRowIndex();
            item.column = key->getColumnIndex();
            item.R = colour.red();
            item.G = colour.green();
            item.B = colour.blue();
            item.transparentNum = 128;
            items.push_back(item);
        }
    }
    // One write for the whole light: a key-by-key store rewrote the file once per lit key.
    return CDravikXML_ReplaceProFileCustomLightDataInfo(m_profilePath.constData(), index.constData(),
                                                        customText.constData(), &items) == 0;
}
