#include "DSettingsDia.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DDialogShell.h"
#include "QtLinguist.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>

DSettingsDia::DSettingsDia(QWidget* parent) : QDialog(parent) {
    DDialogShell::setUp(this, QSize(700, 500));

    DDataManager* data = DDataManager::getInstance();
    const QSettings user(data->getUserConfigDir() + QStringLiteral("/DravikConfig.ini"),
                         QSettings::IniFormat);
    const auto read = [&user](const char* key, const QVariant& absent) {
        const QString k = QString::fromLatin1(key);
        return user.contains(k) ? user.value(k) : absent;
    };
    m_autoStart = read("AutoStart/isAutoStart", false).toBool();
    m_closeToTray = read("CloseToTray/isCloseToTray", false).toBool();
    m_languageIndex =
        read("Language/selectLanguageIndex", QtLinguist::languageFor(QLocale::system())).toInt();
    m_themeIndex = read("Theme/selectThemeIndex", 0).toInt();
    m_offersOtherTheme = data->isMyselfConfig();

    auto* firmware = new QPushButton(tr("Firmware upgrade"), this);
    firmware->setObjectName(QStringLiteral("pushButton_FirmwareUpgrade"));
    firmware->setGeometry((width() - 180) / 2, height() - 80, 180, 36);
    firmware->setFocusPolicy(Qt::NoFocus);
    firmware->setStyleSheet(
        QStringLiteral("QPushButton{color: rgb(255, 243, 231); background: rgb(52, 52, 86);"
                       " border: none; border-radius: 6px;}"
                       "QPushButton:hover{background: rgb(255, 143, 31);}"));

    m_notice = new CbNotice(this);
    QMetaObject::connectSlotsByName(this);
}

DSettingsDia::~DSettingsDia() = default;

void DSettingsDia::showNoUpgradeableDevices() {
    m_notice->showNoticeAt(tr("No upgradeable devices found"), rect().center());
}

void DSettingsDia::on_pushButton_Close_clicked() {
    closeDialog();
}

void DSettingsDia::on_pushButton_FirmwareUpgrade_clicked() {
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeDialog();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DSettingsDia::closeDialog() {
    if (m_closing) {
        return;
    }
    m_closing = true;
    emit sigSettingsWindowClose();
    close();
}

void DSettingsDia::paintEvent(QPaintEvent*) {
    DDialogShell::paintPanel(this);
}
