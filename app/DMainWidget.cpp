#include "DMainWidget.h"

#include "CbNotice.h"
#include "DAppDataResources.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDevicePage.h"
#include "DFirstRunSettings.h"
#include "DMacroFileCheck.h"
#include "DMacroPage.h"
#include "DMainWidgetForm.h"
#include "DSettingsDia.h"
#include "DUpdateFirmwareDia.h"
#include "DeviceChangeClassifier.h"
#include "DeviceChangeNotifier.h"
#include "ElidedLabel.h"
#include "FirmwareImageCheck.h"
#include "FirmwareUpgradeRun.h"
#include "MainHidInterFace.h"
#include "MainWindowTray.h"
#include "SentenceText.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStyle>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>

static void registerMainWindowImages() {
    Q_INIT_RESOURCE(mainwindow_images);
}

namespace {

DMainWidget* g_mainWidget = nullptr;

DMainWidget::ProcessExit& processExit() {
    static DMainWidget::ProcessExit exit = [](int code) { QCoreApplication::exit(code); };
    return exit;
}

const QString kListHideDef = QStringLiteral(":/images/listCtrlHideDef.png");
const QString kListHideSel = QStringLiteral(":/images/listCtrlHideSel.png");
const QString kListShowDef = QStringLiteral(":/images/listCtrlShowDef.png");
const QString kListShowSel = QStringLiteral(":/images/listCtrlShowSel.png");

std::array<int, 3> startSdkCalls() {
    // All three are called whatever the earlier ones returned.
    const int xml = CDravikXML_Init();
    const int hid = CDravikHid_Init();
    const int light = CDravikLight_Init();
    return {xml, hid, light};
}

DMainWidget::SdkStart& sdkStart() {
    static DMainWidget::SdkStart start = startSdkCalls;
    return start;
}

} // namespace

void DMainWidget::setProcessExit(ProcessExit exit) {
    processExit() = std::move(exit);
}

void DMainWidget::setTrayProbe(TrayProbe probe) {
    MainWindowTray::setProbe(std::move(probe));
}

void DMainWidget::setSdkStart(SdkStart start) {
    sdkStart() = start ? std::move(start) : SdkStart(startSdkCalls);
}

DMainWidget* DMainWidget::instance() {
    return g_mainWidget;
}

DMainWidget::DMainWidget(QWidget* parent) : QWidget(parent), ui(new Ui::DMainWidget) {
    static const bool imagesLoaded = (registerMainWindowImages(), true);
    Q_UNUSED(imagesLoaded)
    DAppDataResources::ensureLoaded();

    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    g_mainWidget = this;
    m_upgradeRun = new FirmwareUpgradeRun(this);
    m_upgradeRun->setKeyboardLinks([this] {
        return m_devicePage != nullptr ? m_devicePage->getHidLinkMap()
                                       : QMap<QString, DDeviceKeyboardLink*>();
    });

    const QScreen* screen = QGuiApplication::primaryScreen();
    setMinimumSize(
        MainWindowFrame::minimumSizeFor(screen != nullptr ? screen->availableGeometry().size() : QSize()));

    ui->stackedWidget_Main->setCurrentWidget(ui->page_Device);

    for (QWidget* w : {static_cast<QWidget*>(ui->frame_Bg), static_cast<QWidget*>(ui->frame_Title),
                       static_cast<QWidget*>(ui->frame_Main), static_cast<QWidget*>(ui->stackedWidget_Main),
                       static_cast<QWidget*>(this)}) {
        w->setMouseTracking(true);
    }
    m_leftButtonHeld = false;
    m_resizeEdge = MainWindowFrame::None;
    setCursor(Qt::ArrowCursor);
    installEventFilter(this);
    ui->frame_Bg->installEventFilter(this);
    ui->frame_Title->installEventFilter(this);
    ui->frame_Main->installEventFilter(this);

    m_listButton = new QPushButton(this);
    m_listButton->setObjectName(QStringLiteral("pushButton_ListCtrl"));
    m_listButton->setFocusPolicy(Qt::NoFocus);
    m_listButton->setCursor(Qt::PointingHandCursor);
    showListButtonPictures();
    connect(m_listButton, &QPushButton::clicked, this, &DMainWidget::onClickCtrlHidListStatusBut);

    QSettings defaults(QStringLiteral(":/images/configDir/DravikDefaultConfig.ini"), QSettings::IniFormat);
    defaults.setIniCodec("UTF-8");
    DDataManager* data = DDataManager::getInstance();
    data->setUseThemeFont(defaults.contains(QStringLiteral("UseLocalFont/useFontStatus")) &&
                          defaults.value(QStringLiteral("UseLocalFont/useFontStatus")).toBool());
    if (defaults.contains(QStringLiteral("CompanyName/ComName"))) {
        m_titleText = defaults.value(QStringLiteral("CompanyName/ComName")).toString();
    }
    setWindowTitle(m_titleText);

    QFont appNameFont = data->getFont(0);
    appNameFont.setPointSize(16);
    ui->label_AppName->setFont(appNameFont);
    ui->label_AppName->setText(m_titleText);
    ui->appLogo->setStyleSheet(
        QStringLiteral("QPushButton{border-image: url(%1);}").arg(":/images/dravikLogo.png"));
    setWindowIcon(QIcon(QStringLiteral(":/images/dravikLogo.png")));

    m_notice = new CbNotice(this);

    m_userSettingsPath = data->getUserConfigDir() + QStringLiteral("/DravikConfig.ini");
    m_userSettings = new QSettings(m_userSettingsPath, QSettings::IniFormat, this);
    writeFirstRunSettings();

    createTrayIcon();

    registerDeviceNotify();
    initSdk();

    createDevicePage();
    data->setMacroXmlPath(m_macroFilePath.data());

    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Into, this,
            &DMainWidget::onHidDeviceConnectChanging_Into, Qt::DirectConnection);
    connect(this, &DMainWidget::sigHidDeviceConnectChanging_Remove, this,
            &DMainWidget::onHidDeviceConnectChanging_Remove, Qt::DirectConnection);

    const QSettings user(m_userSettingsPath, QSettings::IniFormat);
    onChangAppTheme(user.contains(QStringLiteral("Theme/selectThemeIndex"))
                        ? user.value(QStringLiteral("Theme/selectThemeIndex")).toInt()
                        : 0);
    placeListButton();
}

DMainWidget::~DMainWidget() {
    if (g_mainWidget == this) {
        g_mainWidget = nullptr;
    }
    delete ui;
}

void DMainWidget::writeFirstRunSettings() {
    DFirstRunSettings::apply(*m_userSettings, m_userSettingsPath, QCoreApplication::applicationFilePath());
}

// ---------------------------------------------------------------------------------------------
// Tray
// ---------------------------------------------------------------------------------------------

void DMainWidget::createTrayIcon() {
    m_tray = new MainWindowTray(this);
    nameTrayActions();
    connect(m_tray, &MainWindowTray::minimiseAsked, this, &DMainWidget::onMinApp);
    connect(m_tray, &MainWindowTray::quitAsked, this, &DMainWidget::onQuitApp);
    connect(m_tray, &MainWindowTray::activated, this, &DMainWidget::iconActivated);
    connect(m_tray, &MainWindowTray::iconChanged, this, &DMainWidget::onTrayIconChanged);
    m_tray->start(m_titleText);
}

void DMainWidget::nameTrayActions() {
    const QList<QAction*> actions = m_tray->actions();
    actions.at(0)->setText(tr("Minimize(&N)"));
    actions.at(1)->setText(tr("Maximize(&X)"));
    actions.at(2)->setText(tr("Revert(&R)"));
    actions.at(3)->setText(tr("Quit(&Q)"));
}

void DMainWidget::onSystemTrayChanged() {
    m_tray->onSystemTrayChanged();
}

void DMainWidget::onTrayIconChanged(bool shown) {
    // A window that lived in the tray could no longer be reached.
    if (!shown && isHidden()) {
        showNormal();
        raise();
        activateWindow();
    }
    if (m_settingsDialog != nullptr) {
        m_settingsDialog->setTrayAvailable(shown);
    }
}

QSystemTrayIcon* DMainWidget::trayIcon() const {
    return m_tray->icon();
}

QMenu* DMainWidget::trayMenu() const {
    return m_tray->menu();
}

DMacroPage* DMainWidget::macroPage() const {
    return m_macroPage.data();
}

QList<QAction*> DMainWidget::trayActions() const {
    return m_tray->actions();
}

void DMainWidget::iconActivated(QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) {
        showNormal();
    }
}

void DMainWidget::onMinApp() {
    hide();
}

void DMainWidget::onQuitApp() {
    close();
    endProcess(0);
}

void DMainWidget::endProcess(int code) {
    processExit()(code);
}

// ---------------------------------------------------------------------------------------------
// SDK start-up and device changes
// ---------------------------------------------------------------------------------------------

void DMainWidget::registerDeviceNotify() {
    m_deviceNotifier = new corvyn::DeviceChangeNotifier(QString(), this);
    connect(m_deviceNotifier, &corvyn::DeviceChangeNotifier::deviceArrived, this,
            &DMainWidget::onDeviceArrivalText);
    connect(m_deviceNotifier, &corvyn::DeviceChangeNotifier::deviceRemoved, this,
            &DMainWidget::onDeviceRemovalText);
    if (!m_deviceNotifier->start()) {
        qWarning() << "---------- *** [Device notifications] registration failed: no hot-plug *** ----------";
    }
}

void DMainWidget::initSdk() {
    char version[1024];
    std::memset(version, 0, sizeof version);
    CDravikSDK_VersionStr(version);
    ui->label_SdkVer->setText(QString::fromLocal8Bit(version, int(strnlen(version, sizeof version))));
    ui->label_SdkVer->hide();

    const std::array<int, 3> results = sdkStart()();
    if (results != std::array<int, 3>{0, 0, 0}) {
        qWarning() << "---------- *** [SDK] start-up failed, results" << results[0] << results[1]
                   << results[2] << "*** ----------";
        return;
    }

    const QString path = DDataManager::getInstance()->getUserConfigDir() + QStringLiteral("/appMacro.xml");
    const QByteArray local = QFile::encodeName(path);
    if (local.size() >= pathBufferSize) {
        // Cutting the path would point the macro store at another file.
        qWarning().noquote() << "---------- *** [Macro file] path too long, macros unavailable:" << path
                             << "*** ----------";
    } else {
        std::memcpy(m_macroFilePath.data(), local.constData(), std::size_t(local.size()));
        const DMacroFileCheck::Result check = DMacroFileCheck::ensure(path);
        if (check.outcome == DMacroFileCheck::Outcome::ReplacedUnparsable) {
            const QString text = macroFileKeptText(check.movedTo);
            QTimer::singleShot(500, m_notice, [notice = m_notice, text] { notice->showNotice(text); });
        } else if (check.outcome == DMacroFileCheck::Outcome::Failed) {
            const QString text =
                tr("The macro file could not be prepared, so macros are unavailable. Free some "
                   "disk space or make the data folder writable, then start the program again.");
            QTimer::singleShot(500, m_notice, [notice = m_notice, text] { notice->showNotice(text); });
        }
    }

    CDravikHid_GetSupportInfoList(&m_supportInfoList);
    m_sdkStarted = true;

    const DChipVendorLibrary::EntryPoints jl =
        DChipVendorLibrary::load(DChipVendorLibrary::candidates(QCoreApplication::applicationDirPath()));
    JL_loadUfwData = jl.JL_loadUfwData;
    JL_getUfwCrc = jl.JL_getUfwCrc;
    JL_getUfwPidVid = jl.JL_getUfwPidVid;
    JL_upgradeDevice = jl.JL_upgradeDevice;
    JL_queryDevicePidVid = jl.JL_queryDevicePidVid;
    m_upgradeRun->setChipVendorLibrary(jl);
}

bool DMainWidget::nativeEvent(const QByteArray& eventType, void* message, long* result) {
    // Device changes come from the notifier, not from native messages; Qt's own handling goes on.
    return QWidget::nativeEvent(eventType, message, result);
}

void DMainWidget::onDeviceArrivalText(const QString& text) {
    const DeviceChangeDecision decision =
        DeviceChangeClassifier::classify(DeviceChangeClassifier::Event::Arrival, text, m_supportInfoList);
    if (decision.rescanCode != 0) {
        // The pause lets the device settle; a timer keeps the window responsive meanwhile.
        QTimer::singleShot(DeviceChangeClassifier::rescanDelayMs, this,
                           [this, text] { emit sigHidDeviceConnectChanging_Into(text); });
    }
    if (decision.startFirmware) {
        QTimer::singleShot(DeviceChangeClassifier::firmwareDelayMs, this,
                           &DMainWidget::ontheHidIntoFirmwareUpgrade);
    }
}

void DMainWidget::onDeviceRemovalText(const QString& text) {
    const DeviceChangeDecision decision =
        DeviceChangeClassifier::classify(DeviceChangeClassifier::Event::Removal, text, m_supportInfoList);
    if (decision.rescanCode != 0) {
        QTimer::singleShot(DeviceChangeClassifier::rescanDelayMs, this,
                           [this, text] { emit sigHidDeviceConnectChanging_Remove(text); });
    }
}

void DMainWidget::onHidDeviceConnectChanging_Into(QString) {
    requestDeviceRescan(DeviceChangeClassifier::arrivalCode, QStringLiteral("hidPath"));
}

void DMainWidget::onHidDeviceConnectChanging_Remove(QString) {
    // Ends the wait of a running chip-vendor upgrade.
    m_keyboardRemoved = true;
    m_upgradeRun->keyboardRemoved();
    requestDeviceRescan(DeviceChangeClassifier::removalCode, QStringLiteral("hidPath"));
}

void DMainWidget::requestDeviceRescan(int code, const QString& text) {
    qInfo().noquote() << "---------- *** [Device change] rescan" << code << "*** ----------";
    m_deviceRescans << code;
    emit sigDeviceRescanRequested(code, text);
    // The upgrade dialog's rows follow the keyboards as they are plugged now.
    if (m_updateFirmwareDia != nullptr && m_devicePage != nullptr)
        m_updateFirmwareDia->followKeyboards(m_devicePage->getHidLinkMap());
}

// ---------------------------------------------------------------------------------------------
// Firmware upgrade
// ---------------------------------------------------------------------------------------------

bool DMainWidget::firmwareUpgradeCheck(bool openNow) {
    m_openNow = openNow ? 1 : 0;
    upgradeList.clear();
    if (m_devicePage == nullptr)
        return false;
    FirmwareImageCheck::ChipVendorCalls calls;
    if (JL_loadUfwData && JL_getUfwCrc && JL_getUfwPidVid && JL_upgradeDevice && JL_queryDevicePidVid) {
        calls.JL_loadUfwData = JL_loadUfwData;
        calls.JL_getUfwCrc = JL_getUfwCrc;
        calls.JL_getUfwPidVid = JL_getUfwPidVid;
    }
    const FirmwareImageCheck check(calls);
    const QMap<QString, hidStructInfoAll> records = m_devicePage->getHidInfoMap();
    const QMap<QString, DDeviceKeyboardLink*> links = m_devicePage->getHidLinkMap();
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        hidStructInfoAll record = it.value();
        // Only a keyboard with a link can be sent into its update mode; an offline model's entry
        // would give a row whose Update can do nothing.
        const QString path =
            QString::fromUtf8(record.hidPath, int(qstrnlen(record.hidPath, sizeof record.hidPath)));
        if (!links.contains(path))
            continue;
        if (!check.isFirmwareUpgradeable(record, &m_newFirmwareVersion))
            continue;
        const QByteArray version = m_newFirmwareVersion.toLatin1();
        std::memset(record.newFirmwareVersion, 0, sizeof record.newFirmwareVersion);
        std::memcpy(record.newFirmwareVersion, version.constData(),
                    std::min<size_t>(size_t(version.size()), sizeof record.newFirmwareVersion - 1));
        upgradeList.append(record);
    }
    if (upgradeList.isEmpty())
        return false;
    if (openNow)
        onUpdateFirmwareWindowOpen();
    else
        QTimer::singleShot(1300, this, &DMainWidget::onUpdateFirmwareWindowOpen);
    return true;
}

void DMainWidget::ontheHidIntoFirmwareUpgrade() {
    ++m_firmwareModeLookups;
    m_upgradeRun->bootloaderArrived();
}

void DMainWidget::onUpdateFirmwareWindowOpen() {
    if (m_updateFirmwareDia != nullptr)
        return;
    m_updateFirmwareDia = new DUpdateFirmwareDia(this);
    m_updateFirmwareDia->setUpdateList(upgradeList, m_devicePage ? m_devicePage->getHidLinkMap()
                                                                 : QMap<QString, DDeviceKeyboardLink*>());
    connect(m_updateFirmwareDia, &DUpdateFirmwareDia::sigUpdateFirmwareWindowClose, this,
            &DMainWidget::onUpdateFirmwareWindowClose);
    connect(m_updateFirmwareDia, &DUpdateFirmwareDia::sigStartHidUpgrade, this,
            &DMainWidget::onStartHidUpgrade);
    m_upgradeRun->setDialog(m_updateFirmwareDia);
    m_updateFirmwareDia->move(pos().x() + (width() - m_updateFirmwareDia->width()) / 2,
                              pos().y() + (height() - m_updateFirmwareDia->height()) / 2);
    m_updateFirmwareDia->setWindowModality(Qt::NonModal);
    m_updateFirmwareDia->show();
    m_updateFirmwareDia->activateWindow();
}

void DMainWidget::onUpdateFirmwareWindowClose() {
    if (m_updateOverlay != nullptr) {
        m_updateOverlay->deleteLater();
        m_updateOverlay = nullptr;
    }
    if (m_updateFirmwareDia != nullptr) {
        // Deferred: the close comes from inside the dialog's own handler.
        m_updateFirmwareDia->hide();
        m_updateFirmwareDia->deleteLater();
        m_updateFirmwareDia = nullptr;
    }
}

void DMainWidget::onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName,
                                    int hidUsbOrDongle) {
    m_hidUsbOrDongle = hidUsbOrDongle;
    m_modelCode = strHidName;
    m_upgradeRun->start(strHidPath, strSN, strHidName, hidUsbOrDongle);
}

void DMainWidget::onFirmwareUpgradeCheck() {
    if (!firmwareUpgradeCheck(true)) {
        if (auto* dialog = qobject_cast<DSettingsDia*>(sender())) {
            dialog->showNoUpgradeableDevices();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Pages and dialogs
// ---------------------------------------------------------------------------------------------

void DMainWidget::createDevicePage() {
    m_devicePage = new DDevicePage(ui->page_Device);
    ui->page_DeviceLayout->addWidget(m_devicePage);
    connect(m_devicePage, &DDevicePage::sigShowMacroPage, this, &DMainWidget::onShowMacroPage);
    connect(m_devicePage, &DDevicePage::sigReturnHidLikeName, this, &DMainWidget::onReturnHidLikeName);
    connect(this, &DMainWidget::sigDeviceRescanRequested, m_devicePage, &DDevicePage::updateHidDeviceList);
}

QWidget* DMainWidget::createOverlay() {
    auto* overlay = new QWidget(this, Qt::FramelessWindowHint);
    overlay->setObjectName(QStringLiteral("widget"));
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->setStyleSheet(
        QStringLiteral("#widget {background-color:rgba(10, 10, 10, 100); border-radius:12px;}"));
    overlay->setGeometry(rect());
    overlay->show();
    overlay->raise();
    m_overlay = overlay;
    return overlay;
}

void DMainWidget::placeOverDialog(QWidget* dialog) {
    // The overlay goes with its dialog, however the dialog ends.
    QWidget* overlay = m_overlay;
    connect(dialog, &QObject::destroyed, overlay, &QObject::deleteLater);
    dialog->move(pos().x() + (width() - dialog->width()) / 2, pos().y() + (height() - dialog->height()) / 2);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
    // It takes the keyboard at once, so Escape closes it without a click into it first.
    dialog->activateWindow();
}

void DMainWidget::on_pushButton_Setting_clicked() {
    createOverlay();
    auto* dialog = new DSettingsDia(this);
    m_settingsDialog = dialog;
    // Closing goes to the tray only while this window has its tray icon.
    dialog->setTrayAvailable(trayIcon() != nullptr);
    connect(dialog, &DSettingsDia::sigSettingsWindowClose, this, &DMainWidget::onSettingsWindowClose);
    connect(dialog, &DSettingsDia::sigUpdataAllUI, this, &DMainWidget::omUpdataAllUI);
    connect(dialog, &DSettingsDia::sigUpdateApp, this, &DMainWidget::onUpdateApp);
    connect(dialog, &DSettingsDia::sigChangAppTheme, this, &DMainWidget::onChangAppTheme);
    connect(dialog, &DSettingsDia::sigFirmwareUpgradeCheck, this, &DMainWidget::onFirmwareUpgradeCheck);
    placeOverDialog(dialog);
}

void DMainWidget::onShowMacroPage() {
    createOverlay();
    m_macroPage = new DMacroPage(this);
    connect(m_macroPage, &DMacroPage::sigMacroPageClose, this, &DMainWidget::onMacroPageClose);
    m_macroPage->setMacroFilePath(m_macroFilePath.data());
    placeOverDialog(m_macroPage);
}

QString DMainWidget::macroFileKeptText(const QString& movedTo) {
    const QFileInfo kept(movedTo);
    return tr("The macro file could not be read. It was kept as %1 in the folder %2, and a new one was "
              "created.")
        .arg(SentenceText::path(kept.fileName()),
             SentenceText::path(QDir::toNativeSeparators(kept.absolutePath())));
}

void DMainWidget::onMacroPageClose() {
    if (m_overlay != nullptr) {
        m_overlay->hide();
    }
}

void DMainWidget::onSettingsWindowClose() {
    if (m_overlay != nullptr) {
        m_overlay->hide();
    }
}

void DMainWidget::onReturnHidLikeName(QString productName, QString likeName) {
    m_productName = productName;
    m_deviceName = likeName;
    ui->label_ProductName->setFullText(productName);
    ui->label_DeviceName->setFullText(likeName);
}

void DMainWidget::omUpdataAllUI() {
    ui->retranslateUi(this);
    setWindowTitle(m_titleText);
    ui->label_AppName->setText(m_titleText);
    ui->label_ProductName->setFullText(m_productName);
    ui->label_DeviceName->setFullText(m_deviceName);
    nameTrayActions();
    m_devicePage->updateLanguage();
}

void DMainWidget::onUpdateApp() {}

void DMainWidget::onChangAppTheme(int) {}

// ---------------------------------------------------------------------------------------------
// Window buttons and close
// ---------------------------------------------------------------------------------------------

void DMainWidget::on_pushButton_Max_clicked() {
    if (isMaximized() || isFullScreen()) {
        ui->pushButton_Max->setStyleSheet(
            Ui_DMainWidget::pictureButtonStyle(QStringLiteral(":/images/mainpage/maxWindowDef.png"),
                                               QStringLiteral(":/images/mainpage/maxWindowSel.png")));
        showNormal();
        setCursor(Qt::ArrowCursor);
    } else {
        ui->pushButton_Max->setStyleSheet(
            Ui_DMainWidget::pictureButtonStyle(QStringLiteral(":/images/mainpage/intoMaxWindowDef.png"),
                                               QStringLiteral(":/images/mainpage/intoMaxWindowSel.png")));
        showMaximized();
    }
}

void DMainWidget::on_pushButton_Min_clicked() {
    showMinimized();
}

void DMainWidget::on_pushButton_Close_clicked() {
    const QSettings user(m_userSettingsPath, QSettings::IniFormat);
    const bool closeToTray = user.contains(QStringLiteral("CloseToTray/isCloseToTray")) &&
                             user.value(QStringLiteral("CloseToTray/isCloseToTray")).toBool();
    // Hidden without a tray icon the window could not be brought back: then closing quits. A tray
    // that left a moment ago may not have been taken in yet.
    m_tray->catchUp();
    if (closeToTray && trayIcon() != nullptr) {
        hide();
        return;
    }
    close();
    endProcess(0);
}

void DMainWidget::closeEvent(QCloseEvent* event) {
    m_devicePage->stopLightEngineIfRunning();
    waitForQueuedReports();
    if (trayIcon() != nullptr) {
        trayIcon()->hide();
    }
    event->accept();
}

void DMainWidget::waitForQueuedReports() {
    // The close ends the program, whose links then close at once: the reports it has just queued
    // (the light synchronisation's end) must reach each keyboard first, or the keyboard stays
    // waiting for frames that never come. An ordinary report leaves its worker's queue only once
    // written. A keyboard that takes nothing holds the close up for a second at most.
    const QDeadlineTimer deadline(1000);
    const QMap<QString, DDeviceKeyboardLink*> links = m_devicePage->getHidLinkMap();
    for (DDeviceKeyboardLink* link : links) {
        const MainHidInterFace* worker = link != nullptr ? link->getHidInterface() : nullptr;
        while (worker != nullptr && worker->isOpen() && worker->sendQueueSize() > 0 &&
               !deadline.hasExpired()) {
            QThread::msleep(2);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Frame: dragging, resizing, painting, device-list toggle
// ---------------------------------------------------------------------------------------------

bool DMainWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->frame_Main && event->type() == QEvent::Enter) {
        setCursor(Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

void DMainWidget::mousePressEvent(QMouseEvent* event) {
    m_dragging = false;
    if (event->button() == Qt::LeftButton) {
        m_leftButtonHeld = true;
        // A press in a resize zone resizes, even where the zone lies over the title bar.
        if (m_resizeEdge == MainWindowFrame::None && ui->frame_4->geometry().contains(event->pos())) {
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            event->accept();
            m_dragging = true;
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        return;
    }
    QWidget::mousePressEvent(event);
}

void DMainWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint g = event->globalPos();
    const bool maximised = isMaximized() || isFullScreen();
    if (!m_leftButtonHeld) {
        updateResizeCursor(g);
    } else if (m_dragging || maximised) {
        if (m_dragging && !maximised) {
            move(g - m_dragOffset);
            event->accept();
        }
    } else {
        const QPoint tl = mapToGlobal(rect().topLeft());
        const QPoint br = mapToGlobal(rect().bottomRight());
        const QRect wanted =
            MainWindowFrame::resizedRect(MainWindowFrame::Edge(m_resizeEdge), g, tl, br, minimumSize());
        if (wanted != QRect(tl, br)) {
            setGeometry(wanted);
        }
    }
    QWidget::mouseMoveEvent(event);
}

void DMainWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    m_leftButtonHeld = false;
    m_dragging = false;
    if (m_resizeEdge != MainWindowFrame::None) {
        releaseMouse();
        setCursor(Qt::ArrowCursor);
        m_resizeEdge = MainWindowFrame::None;
    }
}

void DMainWidget::updateResizeCursor(QPoint globalPos) {
    const MainWindowFrame::Edge edge =
        MainWindowFrame::edgeAt(globalPos, mapToGlobal(rect().topLeft()), mapToGlobal(rect().bottomRight()));
    m_resizeEdge = edge;
    setCursor(MainWindowFrame::cursorFor(edge));
}

void DMainWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    const int top = MainWindowFrame::titleBarHeight;
    // The device list is at the leading side: at the right in a right-to-left language.
    const auto mirrored = [this](const QRect& r) { return QStyle::visualRect(layoutDirection(), rect(), r); };
    painter.fillRect(mirrored(QRect(0, top, MainWindowFrame::listStripWidth, h)),
                     MainWindowFrame::listStripColor(m_deviceListShown));
    painter.fillRect(mirrored(QRect(MainWindowFrame::listStripWidth, top, w, h)),
                     MainWindowFrame::pageColor());
    painter.end();
    QWidget::paintEvent(event);
}

void DMainWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_overlay != nullptr) {
        m_overlay->setGeometry(rect());
    }
    placeListButton();
}

void DMainWidget::placeListButton() {
    if (m_listButton == nullptr) {
        return;
    }
    m_listButton->setGeometry(
        QStyle::visualRect(layoutDirection(), rect(),
                           MainWindowFrame::listButtonGeometry(contentsRect().height(), m_deviceListShown)));
    m_listButton->raise();
    if (m_overlay != nullptr) {
        m_overlay->raise(); // an open dialog's overlay stays on top of everything
    }
    update();
}

void DMainWidget::onClickCtrlHidListStatusBut() {
    if (m_deviceListShown) {
        m_deviceListShown = false;
        qDebug() << "----------------------- [ Hide ] --------------------------";
    } else {
        m_deviceListShown = true;
        qDebug() << "----------------------- [ Show ] --------------------------";
    }
    showListButtonPictures();
    m_devicePage->setDeviceListVisible(m_deviceListShown);
    placeListButton();
}

void DMainWidget::showListButtonPictures() {
    // The chevron points the way the list goes: towards the window's leading edge to fold it away,
    // away from it to bring it back; a right-to-left window has that edge at the right.
    const bool pointLeft = m_deviceListShown != (layoutDirection() == Qt::RightToLeft);
    m_listButton->setStyleSheet(pointLeft ? Ui_DMainWidget::pictureButtonStyle(kListHideDef, kListHideSel)
                                          : Ui_DMainWidget::pictureButtonStyle(kListShowDef, kListShowSel));
}

void DMainWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange && m_listButton != nullptr) {
        showListButtonPictures();
        placeListButton();
    }
}
