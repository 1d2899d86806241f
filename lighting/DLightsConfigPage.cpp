#include "DLightsConfigPage.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>

#include <cstring>

DLightsConfigPage::DLightsConfigPage(QWidget* parent) : QWidget(parent) {
    qRegisterMetaType<colorInfoData>("colorInfoData");
    setObjectName(QStringLiteral("DLightsConfigPage"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    label_LightMode = new QLabel(this);
    label_LightMode->setObjectName(QStringLiteral("label_LightMode"));
    label_LightMode->setStyleSheet(QStringLiteral(
        "QLabel{color: rgb(255, 143, 31); font-family: \"Microsoft YaHei\"; font-size: 12pt;}"));
    layout->addWidget(label_LightMode, 0, Qt::AlignLeft | Qt::AlignTop);
    updateLightModeLabel();
}

DLightsConfigPage::~DLightsConfigPage() = default;

void DLightsConfigPage::setProfileIndex(int index) {
    m_profileIndex = index;
}

void DLightsConfigPage::setProfilePath(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    if (length >= m_profilePath.size()) {
        qWarning() << "lighting page: profile path too long, refused:" << length << "bytes";
        m_profilePath.fill(0);
        return;
    }
    m_profilePath.fill(0);
    if (length > 0)
        std::memcpy(m_profilePath.data(), path, length);
}

void DLightsConfigPage::setHidInterface(MainHidInterFace* hidInterface) {
    m_hidInterface = hidInterface;
}

void DLightsConfigPage::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    m_kbTypes = keyboard;
    m_sideTypes = side;
}

int DLightsConfigPage::currentCustomLightIndex() const {
    return m_customLightIndex;
}

void DLightsConfigPage::updateLightModeLabel() {
    label_LightMode->setText(m_shownTarget == 0 ? tr("Keyboard light") : tr("Side light"));
}

colorInfoData DLightsConfigPage::profileColorInfo(int hidType, int ledType) const {
    colorInfoData data{};
    data.hidType = hidType;
    data.ledType = ledType;
    if (m_profilePath[0] != 0) {
        const QByteArray index = QByteArray::number(m_profileIndex);
        CDravikXML_SelectProfileColorDataInfo(m_profilePath.data(), index.constData(), hidType, ledType,
                                              &data);
    }
    return data;
}

void DLightsConfigPage::loadKeyboardLightMode() {
    m_shownTarget = 0;
    updateLightModeLabel();
    if (m_profilePath[0] == 0)
        return;
    const QByteArray index = QByteArray::number(m_profileIndex);
    const int mode =
        CDravikXML_SelectProFileMouseLightTypeUsingIndex(m_profilePath.data(), index.constData(), 0);
    if (mode < 0)
        return;
    m_current = profileColorInfo(0, mode);
    emit sigSelectCurrentLightTypeIndex_KB(mode, m_current);
}

void DLightsConfigPage::sendCurrentCustomLight() {
    // Only a custom light that holds a slot of the keyboard is written to it.
    if (m_deviceSlot == -1)
        return;
    qDebug() << "lighting page: current custom light for device slot" << m_deviceSlot;
}

void DLightsConfigPage::showLightTarget(int hidType, int ledType) {
    Q_UNUSED(ledType)
    m_shownTarget = hidType == 1 ? 1 : 0;
    updateLightModeLabel();
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex) {
    Q_UNUSED(ledType)
    m_deviceSlot = usingCustomIndex;
    m_shownTarget = hidType == 1 ? 1 : 0;
    m_current.hidType = hidType;
    m_current.ledType = 10;
    emit sigSelectCurrentLightTypeIndex_KB(10, m_current);
    emit sigLightConfigHaveChanged(-1, m_current);
}
