#include "DSettingsDia.h"

#include "CbNotice.h"
#include "DAutoStartSetting.h"
#include "DDataManager.h"
#include "DFirwareInfoShow.h"
#include "SeeThroughWindow.h"
#include "SettingsLanguages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QUrl>

namespace {

// The maker's site, when the default configuration names none.
const char* const kDefaultCompanyLink = "https://www.corvyn-keyboards.com";
const char* const kDefaultConfig = ":/images/configDir/DravikDefaultConfig.ini";

// Theme names by index; "Blue" and "Pink" are known but never offered.
const char* const kThemeNames[] = {
    QT_TRANSLATE_NOOP("DSettingsDia", "Dark"), QT_TRANSLATE_NOOP("DSettingsDia", "Light"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Blue"), QT_TRANSLATE_NOOP("DSettingsDia", "Pink"),
    QT_TRANSLATE_NOOP("DSettingsDia", "Other")};
constexpr int kThemeCount = 5;

QString themeName(int index) {
    return QCoreApplication::translate("DSettingsDia",
                                       kThemeNames[index >= 0 && index < kThemeCount ? index : 0]);
}

} // namespace

// Outside the unnamed namespace: the resource's initialiser is declared where this is.
static void loadSettingsImages() {
    Q_INIT_RESOURCE(settings_images);
}

DSettingsDia::DSettingsDia(QWidget* parent) : QDialog(parent) {
    static const bool imagesLoaded = (loadSettingsImages(), true);
    Q_UNUSED(imagesLoaded)
    ui.setupUi(this);

    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(700, 500);
    QPainterPath card;
    card.addRoundedRect(QRectF(0, 0, 700, 500), 12, 12);
    SeeThroughWindow::fitToShape(this, card);

    setCodeTexts();
    ui.frame_15->hide();
    ui.frame_18->hide();
    ui.frame_19->hide();
    ui.checkBox_UsingBgImage->hide();
    ui.frame_6->hide();

    auto* pages = new QButtonGroup(this);
    pages->addButton(ui.pushButton_General, 0);
    pages->addButton(ui.pushButton_About, 1);
    connect(pages, &QButtonGroup::idClicked, this, &DSettingsDia::onCurIndexChanged);

    m_notice = new CbNotice(this);
    m_notice->setFontPixelSize(16);

    DDataManager* data = DDataManager::getInstance();
    m_userSettingsPath = data->getUserConfigDir() + QStringLiteral("/DravikConfig.ini");
    m_settings = new QSettings(m_userSettingsPath, QSettings::IniFormat, this);
    if (m_settings->status() != QSettings::NoError)
        qWarning().noquote() << "---------- *** [Settings] the settings file cannot be read:"
                             << m_userSettingsPath << "*** ----------";
    ui.checkBox_AutoStart->setChecked(
        m_settings->value(QStringLiteral("AutoStart/isAutoStart"), false).toBool());
    // Qt's own answer may name a tray that has left; the main window, which follows the tray, tells.
    m_trayAvailable = false;
    showCloseToTray();

    ui.stackedWidget->setCurrentWidget(ui.page_Settings);
    ui.pushButton_General->setChecked(true);

    {
        const QSignalBlocker languageBlock(ui.comboBox_Language);
        const QSignalBlocker themeBlock(ui.comboBox_Theme);
        ui.comboBox_Language->addItems(SettingsLanguages::itemTexts());
        fillThemes();
        bool isNumber = false;
        int language = m_settings->value(QStringLiteral("Language/selectLanguageIndex"), -1).toInt(&isNumber);
        if (!isNumber)
            language = -1;
        ui.comboBox_Language->setCurrentIndex(SettingsLanguages::positionOf(language));
        int theme = m_settings->value(QStringLiteral("Theme/selectThemeIndex"), 0).toInt(&isNumber);
        // A damaged or out-of-range value is never re-applied later: it reads as the first theme.
        if (!isNumber || theme < 0 || theme >= kThemeCount)
            theme = 0;
        m_themeIndex = theme;
        selectTheme(m_themeIndex);
    }
    ui.checkBox_UsingBgImage->setChecked(false);
    loadAboutInfo();
    connect(ui.label_Link, &QLabel::linkActivated, this, &DSettingsDia::onLickActivited,
            Qt::DirectConnection);
    ui.frame_LogoSet->installEventFilter(this);
}

DSettingsDia::~DSettingsDia() = default;

void DSettingsDia::setCodeTexts() {
    // The window manager and task bar show the window title: the form's, which names the class,
    // gives way to the one the title bar shows, after every language change as at construction.
    setWindowTitle(QObject::tr("Settings"));
    ui.label_Title->setText(QObject::tr("Settings"));
    ui.pushButton_General->setText(QObject::tr("General"));
    ui.pushButton_About->setText(QObject::tr("About"));
    ui.label->setText(QObject::tr("Language"));
    ui.label_2->setText(QObject::tr("Theme"));
    ui.checkBox_UsingBgImage->setText(QObject::tr("Background image"));
    ui.label_3->setText(QObject::tr("Auto start"));
    ui.checkBox_AutoStart->setText(QObject::tr("Launch applications when the system starts (Minimized)"));
    ui.checkBox_Close->setText(QObject::tr("Close startup to tray"));
    ui.label_4->setText(QObject::tr("Upgrade"));
    ui.pushButton_UpgradeCheck->setText(QObject::tr("Firmware upgrade check"));
}

void DSettingsDia::setTrayAvailable(bool available) {
    m_trayAvailable = available;
    showCloseToTray();
}

void DSettingsDia::showCloseToTray() {
    // The box shows what closing will do; nothing is written here.
    ui.checkBox_Close->setEnabled(m_trayAvailable);
    ui.checkBox_Close->setChecked(
        m_trayAvailable && m_settings->value(QStringLiteral("CloseToTray/isCloseToTray"), false).toBool());
    ui.checkBox_Close->setToolTip(m_trayAvailable ? QString()
                                                  : QObject::tr("There is no system tray here: closing the "
                                                                "window quits the program"));
}

void DSettingsDia::fillThemes() {
    ui.comboBox_Theme->clear();
    ui.comboBox_Theme->addItem(themeName(0));
    ui.comboBox_Theme->addItem(themeName(1));
    if (DDataManager::getInstance()->isMyselfConfig())
        ui.comboBox_Theme->addItem(themeName(4));
}

void DSettingsDia::selectTheme(int index) {
    const int found = ui.comboBox_Theme->findText(themeName(index));
    ui.comboBox_Theme->setCurrentIndex(found >= 0 ? found : 0);
}

bool DSettingsDia::store(const char* group, const char* key, const QVariant& value) {
    m_settings->beginGroup(QString::fromLatin1(group));
    m_settings->setValue(QString::fromLatin1(key), value);
    m_settings->endGroup();
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "---------- *** [Settings]" << group << "/" << key << "not stored in"
                         << m_userSettingsPath << "*** ----------";
    return false;
}

void DSettingsDia::showStoreResult(bool stored) {
    showNotice(stored ? QObject::tr("Set config success") : QObject::tr("Set config failed"));
}

void DSettingsDia::showNotice(const QString& text) {
    m_notice->showNoticeAt(text, rect().center());
}

void DSettingsDia::showNoUpgradeableDevices() {
    // Below the button that asked, not over it: a second click would land on the answer and
    // take it off the screen.
    const QPushButton* check = ui.pushButton_UpgradeCheck;
    const int below = check->mapTo(this, QPoint(0, check->height())).y();
    m_notice->showNoticeAt(QObject::tr("No upgradeable devices found"),
                           QPoint(rect().center().x(), below + check->height()));
}

void DSettingsDia::loadAboutInfo() {
    QSettings defaults(QString::fromLatin1(kDefaultConfig), QSettings::IniFormat);
    defaults.setIniCodec("UTF_8");
    ui.label_AppVersion->setText(
        defaults.value(QStringLiteral("AppVersion/Version"), QStringLiteral("V_1.00.00")).toString());
    const QString company =
        defaults.value(QStringLiteral("CompanyName/ComName"), QStringLiteral("CompanyName")).toString();
    ui.label_AppName->setText(company);
    // The copyright line; "*" stands for a comma, which the ini format would split a value at.
    if (defaults.contains(QStringLiteral("Copyright/CopyrightStr"))) {
        const QVariant copyright = defaults.value(QStringLiteral("Copyright/CopyrightStr"));
        const QString text = copyright.type() == QVariant::StringList
                                 ? copyright.toStringList().join(QLatin1Char(','))
                                 : copyright.toString();
        ui.label_Copyright->setText(QString(text).replace(QLatin1Char('*'), QLatin1Char(',')));
    } else {
        ui.label_Copyright->setText(company);
    }
    m_companyLink =
        defaults.value(QStringLiteral("CompanyLink/ComLink"), QString::fromLatin1(kDefaultCompanyLink))
            .toString();
    ui.label_Link->setVisible(defaults.value(QStringLiteral("CompanyLinkFrame/showStatus"), false).toBool());
    m_companyName = company;
    const QString linkText =
        tr("<span style=\"font-family:\"%3\";font-size:12pt; color:#ff6666;\"></span><a "
           "href=\"Company|%1|\"><span "
           "style=\"font-size:12pt; text-decoration:underline; color:rgb(%2);\">%1</span>")
            .arg(m_companyName, QStringLiteral("255,143,31"),
                 DDataManager::getInstance()->getThemeColorInfo().TextFont);
    ui.label_Link->setAlignment(Qt::AlignCenter);
    ui.label_Link->setText(linkText);
}

void DSettingsDia::openFirmwareInfo() {
    auto* info = new DFirwareInfoShow(this);
    info->exec();
}

void DSettingsDia::onCurIndexChanged(int selIndex) {
    if (selIndex == 0) {
        ui.stackedWidget->setCurrentWidget(ui.page_Settings);
        return;
    }
    loadAboutInfo();
    ui.stackedWidget->setCurrentWidget(ui.page_TipInfo);
}

void DSettingsDia::onLickActivited(QString) {
    QDesktopServices::openUrl(QUrl(m_companyLink, QUrl::TolerantMode));
}

void DSettingsDia::on_pushButton_Close_clicked() {
    announceClose();
    close();
}

void DSettingsDia::reject() {
    on_pushButton_Close_clicked();
}

void DSettingsDia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange)
        ui.placeColumnLine(layoutDirection());
    QDialog::changeEvent(event);
}

void DSettingsDia::closeEvent(QCloseEvent* event) {
    qDebug() << "------------------------- *** closeEvent *** -------------------------";
    // A close by the window system ends the dialog as well: the main window's overlay must go.
    announceClose();
    // Straight to closing: QDialog's own handling would call reject(), which closes again.
    event->accept();
}

void DSettingsDia::announceClose() {
    if (m_closeAnnounced)
        return;
    m_closeAnnounced = true;
    emit sigSettingsWindowClose();
}

void DSettingsDia::on_checkBox_AutoStart_clicked() {
    const bool on = ui.checkBox_AutoStart->isChecked();
    const bool done = DAutoStartSetting::apply(*m_settings, on, QCoreApplication::applicationFilePath());
    // What could not be done is not shown as done.
    if (!done)
        ui.checkBox_AutoStart->setChecked(!on);
    showStoreResult(done);
}

void DSettingsDia::on_checkBox_Close_clicked() {
    const bool on = ui.checkBox_Close->isChecked();
    const bool stored = store("CloseToTray", "isCloseToTray", on);
    if (!stored)
        ui.checkBox_Close->setChecked(!on);
    showStoreResult(stored);
}

void DSettingsDia::on_comboBox_Language_currentIndexChanged(const QString& text) {
    qDebug() << "----------------------------------------Language:" << text;
    const int index = SettingsLanguages::indexForItemText(text);
    if (!store("Language", "selectLanguageIndex", index))
        showStoreResult(false);
    if (!DDataManager::getInstance()->loadLanguage(index))
        return;
    const QSignalBlocker themeBlock(ui.comboBox_Theme);
    ui.retranslateUi(this);
    fillThemes();
    selectTheme(m_themeIndex);
    setCodeTexts();
    showCloseToTray();
    emit sigUpdataAllUI();
}

void DSettingsDia::on_comboBox_Theme_currentIndexChanged(const QString& text) {
    int index = 0;
    for (int i = 0; i < kThemeCount; ++i) {
        if (text.contains(themeName(i))) {
            index = i;
            break;
        }
    }
    m_themeIndex = index;
    if (!store("Theme", "selectThemeIndex", index))
        showStoreResult(false);
    DDataManager::getInstance()->setTheme(index);
    emit sigChangAppTheme(index);
}

void DSettingsDia::on_pushButton_UpgradeCheck_clicked() {
    // A click while the answer is still in view (the second of a double click) asks nothing new:
    // the answer stays and is not said again.
    if (m_notice->isVisible() && m_notice->currentText() == QObject::tr("No upgradeable devices found"))
        return;
    emit sigFirmwareUpgradeCheck();
}

void DSettingsDia::on_checkBox_UsingBgImage_clicked() {
    const bool on = ui.checkBox_UsingBgImage->isChecked();
    if (!store("ThemeBgImage", "BgImageIsUsing", on))
        showStoreResult(false);
    DDataManager* data = DDataManager::getInstance();
    data->setBgImageUsing(on);
    data->setTheme(m_themeIndex);
    emit sigChangAppTheme(m_themeIndex);
}

void DSettingsDia::on_pushButton_CheckAppUpdate_clicked() {
    emit sigUpdateApp();
}

bool DSettingsDia::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.frame_LogoSet && event->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openFirmwareInfo();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
