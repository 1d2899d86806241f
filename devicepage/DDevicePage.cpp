#include "DDevicePage.h"

#include "ArrowWidget.h"
#include "BatteryItem.h"
#include "CbNotice.h"
#include "DBatteryGauge.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDeviceListTiles.h"
#include "DLightOwner.h"
#include "DLightRoutingTargets.h"
#include "DLightsConfigPage.h"
#include "DOnboardDownload.h"
#include "DPagePopup.h"
#include "DPerformancePage.h"
#include "DProfileMenuToolWidget.h"
#include "DProfileOperations.h"
#include "DevicePageImages.h"
#include "MainHidInterFace.h"
#include "NameFieldValidator.h"
#include "OpenPopups.h"
#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "lightDealMain.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <cstring>

namespace {

QString recordKey(const hidStructInfoAll& record) {
    return DDeviceListTiles::keyOf(record);
}

} // namespace

DDevicePage::DDevicePage(QWidget* parent) : QWidget(parent), listLogic(enumerationSource, *this) {
    DevicePageImages::ensureLoaded();
    registerHidStructInfoAll();
    qRegisterMetaType<colorInfoData>("colorInfoData");
    ui.setupUi(this);
    ui.lineEdit_profileName->setValidator(
        new NameFieldValidator(DProfileOperations::maxNameBytes, ui.lineEdit_profileName));

    ui.pushButton_Test->hide();
    ui.pushButton_ChangModeTest->hide();
    ui.label_ChangModeTest->hide();
    ui.label_Multiple->hide();

    desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    companyLink = Ui_DDevicePage::defaultCompanyLink();
    retranslateTexts();
    connect(ui.label_Url, &QLabel::linkActivated, this, &DDevicePage::onLickActivited, Qt::DirectConnection);

    ui.label_ElectricityNum->setValue(battery.level());
    notice = new CbNotice(this);
    notice->setFontPixelSize(14);
    ui.stackedWidget_3->setCurrentWidget(ui.page_TipShow);
    lightEngine = new lightDealMain(nullptr);
    // Musical Rhythm without a reachable sound server: said once per failing spell (the engine
    // signals once); the rest of the light tab keeps working.
    connect(lightEngine, &lightDealMain::sigMusicCaptureFailed, this, [this] {
        showNotice(
            QObject::tr("Musical Rhythm needs the desktop's sound server, which could not be reached"));
    });
    // The sound server went away while the mode was on: told once too; the bars come back by
    // themselves with the server.
    connect(lightEngine, &lightDealMain::sigMusicCaptureLost, this, [this] {
        showNotice(
            QObject::tr("The desktop's sound server went away; Musical Rhythm starts again when it is back"));
    });
    // Past the toasts, the lighting page says so for as long as the mode cannot run.
    connect(lightEngine, &lightDealMain::sigMusicUnavailableChanged, this,
            [this](bool unavailable) { lightsConfigPage->setMusicUnavailable(unavailable); });

    customKeysPage = new DCustomKeysPage(ui.page_CustomKeys);
    ui.page_CustomKeys->layout()->addWidget(customKeysPage);
    connect(customKeysPage, &DCustomKeysPage::sigDefaultLayerAndFnLayerSwitch, this,
            &DDevicePage::onDefaultLayerAndFnLayerSwitch);
    connect(customKeysPage, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(customKeysPage, &DCustomKeysPage::sigTheKeyboardIntoDownloading, this,
            &DDevicePage::onTheKeyboardIntoDownloading);
    connect(customKeysPage, &DCustomKeysPage::sigAutoIntoCustomKeysPage, this,
            &DDevicePage::onAutoIntoCustomKeysPage);
    connect(customKeysPage, &DCustomKeysPage::sigInteractLightsPointXY, this,
            &DDevicePage::onInteractLightsPointXY);

    lightsConfigPage = new DLightsConfigPage(ui.page_LightsConfig);
    ui.page_LightsConfig->layout()->addWidget(lightsConfigPage);
    connect(lightsConfigPage, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage, this,
            &DDevicePage::onEveryPageBackTip);
    connect(lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_KB);
    connect(lightsConfigPage, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side, this,
            &DDevicePage::onSelectCurrentLightTypeIndex_Side);
    connect(lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged, this,
            &DDevicePage::onLightConfigHaveChanged);
    connect(lightsConfigPage, &DLightsConfigPage::sigCustomLightItemHaveChanged, this,
            &DDevicePage::onCustomLightItemHaveChanged);
    connect(lightsConfigPage, &DLightsConfigPage::sigLightConfigHaveChanged_Custom, this,
            &DDevicePage::onLightConfigHaveChanged_Custom);

    lightEngineTarget = std::make_unique<DLightEngineOf<lightDealMain>>(lightEngine);
    lightsPageTarget = std::make_unique<DLightingPageOf<DLightsConfigPage>>(lightsConfigPage);
    keyHookTarget = std::make_unique<DKeyHookOf<DCustomKeysPage>>(customKeysPage);
    lightRouting =
        std::make_unique<DLightRouting>(*lightEngineTarget, *lightsPageTarget, *keyHookTarget, viewState);

    partsNotice = std::make_unique<DPageNotice>(notice, [this] { return noticePosition(); });
    performancePage = new DPerformancePage(ui.page_Performance);
    ui.page_Performance->layout()->addWidget(performancePage);
    performancePage->setNotice(partsNotice.get());
    // The page decides what reaches the keyboard: the performance page's own handling of its
    // signals would send the times and the locks a second time.
    disconnect(performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, performancePage,
               &DPerformancePage::onLightAndKeyboardSleepTime);
    disconnect(performancePage, &DPerformancePage::sigLockWinKeyAbout, performancePage,
               &DPerformancePage::onLockWinKeyAbout);
    connect(performancePage, &DPerformancePage::sigResetoreCurrentProfile, this,
            &DDevicePage::onResetoreCurrentProfile);
    connect(performancePage, &DPerformancePage::sigLightAndKeyboardSleepTime, this,
            &DDevicePage::onLightAndKeyboardSleepTime);
    connect(performancePage, &DPerformancePage::sigLockWinKeyAbout, this, &DDevicePage::onLockWinKeyAbout);

    profileOps = new DProfileOperations(DDataManager::getInstance()->getUserConfigDir(), this);
    profileDialogs = &qtDialogs;
    profileOps->setDialogs(profileDialogs);
    profileOps->setNotice(partsNotice.get());
    profileOps->setDesktopPath(desktopPath);
    connect(profileOps, &DProfileOperations::sigProfileApplied, this, &DDevicePage::onProfileApplied);
    connect(profileOps, &DProfileOperations::sigProfileRewritten, this, [this] {
        if (currentLink)
            lightsConfigPage->sendProfileLight();
    });
    connect(profileOps, &DProfileOperations::sigProfileListChanged, this,
            [this] { profileOps->fillProfileCombo(ui.comboBox_profileList); });
    onboardDownload = new DOnboardDownload(this);

    pagePopup = new DPagePopup(this, {ui.toolButton_CustomKey, ui.toolButton_LightConfig,
                                      ui.toolButton_MacroDialog, ui.toolButton_Performance});
    tiles = new DDeviceListTiles(ui.scrollAreaWidgetContents_2, ui.deviceListLayout, this);
    connect(tiles, &DDeviceListTiles::sigTileClicked, this, &DDevicePage::onTileClicked);
    tabGroup = new QButtonGroup(this);
    tabGroup->addButton(ui.toolButton_CustomKey, 0);
    tabGroup->addButton(ui.toolButton_LightConfig, 1);
    tabGroup->addButton(ui.toolButton_Performance, 2);
    ui.toolButton_CustomKey->setChecked(true);
    connect(tabGroup, &QButtonGroup::idClicked, this, &DDevicePage::onCurIndexChangedMainPage);

    ui.label_Charging->hide();
    batteryGauge = new DBatteryGauge(ui, battery, this);

    // Enter in the name field saves the name, as the save button beside it does.
    connect(ui.lineEdit_profileName, &QLineEdit::returnPressed, this,
            &DDevicePage::on_pushButton_Save_clicked);

    QMetaObject::connectSlotsByName(this);
    QTimer::singleShot(200, this, &DDevicePage::onLoadDeviceList);
}

DDevicePage::~DDevicePage() {
    // The links' workers run threads of their own: they are closed before anything else goes.
    currentLink = nullptr;
    links.deleteAll();
    delete lightEngine;
}

void DDevicePage::retranslateTexts() {
    ui.retranslateUi(companyLink);
}

void DDevicePage::updateLanguage() {
    retranslateTexts();
    if (currentItem != nullptr) {
        customKeysPage->updateLanguage();
        lightsConfigPage->updateLightModeLabel();
        performancePage->updateLanguage();
    }
}

void DDevicePage::setDeviceListVisible(bool visible) {
    ui.frame_left->setVisible(visible);
}

void DDevicePage::stopLightEngineIfRunning() {
    lightRouting->stopEngineIfRunning();
}

void DDevicePage::updateHidDeviceList(int kind, QString path) {
    listLogic.updateHidDeviceList(kind, path);
}

QPoint DDevicePage::noticePosition() const {
    return QPoint(rect().center().x(), 40);
}

QList<DDeviceListItem*> DDevicePage::listItems() const {
    return tiles->inOrder(listLogic.entries());
}

ArrowWidget* DDevicePage::currentPopup() const {
    return pagePopup->popup();
}

bool DDevicePage::isBatteryTimerRunning() const {
    return batteryGauge->isSweepRunning();
}

bool DDevicePage::isTipPageShown() const {
    return ui.stackedWidget_3->currentWidget() == ui.page_TipShow;
}

// ---------------------------------------------------------------------------------------------
// The device list logic's requests
// ---------------------------------------------------------------------------------------------

void DDevicePage::listChanged() {
    tiles->update(listLogic.entries(), listLogic.currentItemId());
    if (!tiles->holds(currentItem))
        currentItem = nullptr;
    refreshTileTips();
}

void DDevicePage::refreshTileTips() {
    tiles->setTips(listLogic.entries(), [this](const QString& key) {
        const DDeviceKeyboardLink* link = links.link(key);
        return link ? link->getSerialNumber() : QString();
    });
}

void DDevicePage::showTipPage() {
    ui.stackedWidget_3->setCurrentWidget(ui.page_TipShow);
}

void DDevicePage::showDevicePage() {
    ui.stackedWidget_3->setCurrentWidget(ui.page_HaveDevice);
}

void DDevicePage::announceNames(const QString& productName, const QString& likeName) {
    emit sigReturnHidLikeName(productName, likeName);
}

void DDevicePage::showNotice(const QString& text) {
    notice->showNoticeAt(text, noticePosition());
}

void DDevicePage::createLink(const hidStructInfoAll& record) {
    DDeviceKeyboardLink* link = links.add(recordKey(record));
    connect(link, &DDeviceKeyboardLink::sigCustomEventChangProfile, this,
            &DDevicePage::onCustomEventChangProfile);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, this, &DDevicePage::onRuningOnboard0x19Cmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, this, &DDevicePage::onRuningOnboard0x18Cmd);
    connect(link, &DDeviceKeyboardLink::sigQN9080Recv0x0bCmd, this, &DDevicePage::onQN9080Recv0x0bCmd);
    connect(link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, this,
            &DDevicePage::onRuningOnboardDownloadStatus);
    connect(link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity, this,
            &DDevicePage::onSendChargingStatusAndElectricity);
    connect(link, &DDeviceKeyboardLink::sigDongleStatus, this, &DDevicePage::onDongleStatus);
    connect(link, &DDeviceKeyboardLink::sigWaitForDataReturn_0x0d, this,
            &DDevicePage::onWaitForDataReturn_0x0d);
    connect(link, &DDeviceKeyboardLink::sigSleepTimeSetSuccessful, this,
            &DDevicePage::onSleepTimeSetSuccessful);
    connect(link, &DDeviceKeyboardLink::sigSleepTimesStored, this, &DDevicePage::onSleepTimesStored);
    connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, this,
            &DDevicePage::onLightConfigHaveChanged_HidSend);
    connect(link, &DDeviceKeyboardLink::sigCustomLight_ConfigHaveChanged_HidSend0x09, this,
            &DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09);
    connect(link, &DDeviceKeyboardLink::sigProfileWriteFailed, this, [this] {
        showNotice(tr("The keyboard's settings could not be saved in its profile. Free some disk space or "
                      "make the data folder writable."));
    });
    link->initHid(record);
    if (!link->isOpen()) {
        // Nothing will ever answer: the keyboard is given up at once, and the list goes on.
        qWarning() << "device page: the keyboard" << recordKey(record)
                   << "could not be opened; its tile stays, without a link to wait for";
        return;
    }
    // No wait here: each keyboard comes up side by side with the others, and a silent one holds
    // back neither the list nor them. The receiver states are heeded once the keyboard has told its
    // modes, or after the time it is given for that (its statuses before then are not recorded).
    const auto heedReceiverStates = [link] { link->setDongleStatusEnabled(true); };
    connect(link, &DDeviceKeyboardLink::sigLinkReady, this, [this, heedReceiverStates] {
        heedReceiverStates();
        // Its tile names the keyboard by the serial number it has told by now.
        refreshTileTips();
    });
    QTimer::singleShot(linkReadyWaitMs, link, heedReceiverStates);
}

void DDevicePage::closeLink(const QString& hidPath, bool shown) {
    Q_UNUSED(shown)
    DDeviceKeyboardLink* link = links.link(hidPath);
    if (link == nullptr)
        return;
    // The keyboard a download writes to went away: the download ends with its failure notice.
    if (link == downloadLink)
        endDownloadForGoneKeyboard();
    links.retire(hidPath);
    if (link == currentLink) {
        currentLink = nullptr;
        currentHidInterface = nullptr;
    }
}

void DDevicePage::releaseShownKeyboard(ReleaseCause cause) {
    if (currentLink != nullptr && currentLink == downloadLink)
        endDownloadForGoneKeyboard();
    // Until the next keyboard's profile is applied (the wait for its link runs the event loop) or
    // for good, no part holds the released keyboard's file, and nothing opened for it stays open.
    closeProfilePopups();
    profileOps->releaseKeyboard();
    std::memset(profilePath, 0, sizeof(profilePath));
    profileIndex = -1;
    viewState.setProfile(QByteArray(), profileIndex, currentLayer);
    handProfileToPages();
    if (hidDeviceJoinFrame* view = viewState.view())
        view->setLightView(false);
    lightRouting->releaseKeyboard(cause == ReleaseCause::Unplugged);
    if (cause != ReleaseCause::Switch) {
        batteryGauge->showKeyboard(QString());
        clearKeyboardView();
    }
    currentItem = nullptr;
    currentLink = nullptr;
    currentHidInterface = nullptr;
    setKeyboardCommands(nullptr);
}

void DDevicePage::setKeyboardCommands(DDeviceKeyboardLink* link) {
    // The parts keep a plain pointer: they are handed the new adapter before the old one goes.
    auto commands = link ? std::make_unique<DKeyboardCommandsOf<DDeviceKeyboardLink>>(link) : nullptr;
    profileOps->setKeyboardCommands(commands.get());
    performancePage->setKeyboardCommands(commands.get());
    linkCommands = std::move(commands);
}

void DDevicePage::clearKeyboardView() {
    viewState.clear();
    lightRouting->viewCleared();
}

void DDevicePage::showDevice(const hidStructInfoAll& record) {
    const QString path = recordKey(record);
    currentHidInfo = record;
    currentItem = tiles->tileOf(path);
    currentLink = links.link(path);
    currentHidInterface = currentLink ? currentLink->getHidInterface() : nullptr;
    // Nothing waited for the link when it was made: its modes and serial number, which everything
    // below is set up from, are given their time now. A keyboard gone meanwhile is not shown.
    if (DDeviceKeyboardLink* link = currentLink) {
        if (!links.waitUntilReady(path, link, profileReadyWaitMs,
                                  [this, link] { return currentLink != link; }))
            return;
    }
    currentSN = currentLink ? currentLink->getSerialNumber() : QString();
    showShownKeyboardStatus();
    setKeyboardCommands(currentLink);

    lightsConfigPage->setHidInterface(currentHidInterface);
    lightEngine->setDeviceInfo(record);
    lightEngine->setHidInterface(currentHidInterface);
    if (currentLink) {
        lightsConfigPage->setLightTypeInfo(currentLink->getKbLightTypeInfo(),
                                           currentLink->getSideLightTypeInfo());
        lightEngine->setLightTypeInfo(currentLink->getKbLightTypeInfo(), currentLink->getSideLightTypeInfo());
    }

    // The keyboard view is rebuilt for every shown keyboard, at zoom 1.0.
    clearKeyboardView();
    viewState.build(record, ui.hidDeviceShowFrame);
    ui.label_Multiple->setText(viewState.zoomText());
    connect(viewState.view(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey, this,
            &DDevicePage::onDragAreaMoveOneKey);
    connect(viewState.overlay(), &dragShowArea::sigDragArea, this, &DDevicePage::onDragArea_SelectKeys);
    connect(viewState.overlay(), &dragShowArea::sigDragShowAreaMouseMovePoint, this,
            &DDevicePage::onDragShowAreaMouseMovePoint);
    connect(viewState.overlay(), &dragShowArea::sigDragAreaMousePressOrRelease, this,
            &DDevicePage::onDragAreaMousePressOrRelease);
    firstDeviceShow = false;
    const QPointer<DDeviceKeyboardLink> shownLink(currentLink);
    {
        const QPointer<DDevicePage> self(this);
        showingKeyboard = true;
        loadDeviceProfiles(record);
        if (!self)
            return;
        showingKeyboard = false;
    }
    // The waits for the link run the event loop: a keyboard that went meanwhile is not started.
    if (currentLink != shownLink || viewState.view() == nullptr)
        return;
    startLightEngine();
}

void DDevicePage::reinquireLightConfig() {
    if (currentLink)
        currentLink->reinquireLightConfig();
}

// ---------------------------------------------------------------------------------------------
// List, receivers and links
// ---------------------------------------------------------------------------------------------

void DDevicePage::onLoadDeviceList() {
    listLogic.onLoadDeviceList();
}

void DDevicePage::onHidItemMouseClicked(hidStructInfoAll hidStuInfo) {
    DeviceListEntry entry;
    onTileClicked(listLogic.findEntry(recordKey(hidStuInfo), &entry) ? entry.itemId : 0, hidStuInfo);
}

void DDevicePage::onTileClicked(int itemId, const hidStructInfoAll&) {
    // The download writes to the shown keyboard until it ends; another keyboard must wait.
    if (DOnboardDownload::isRunning()) {
        notice->showNoticeAt(tr("Please wait until the download has finished"), noticePosition());
        return;
    }
    listLogic.onHidItemMouseClicked(itemId);
}

void DDevicePage::onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName) {
    listLogic.onDongleStatus(is24GValid, strCurrentHidPath, strCurrentHidName);
}

void DDevicePage::onUpdateDeviceListShow() {
    listChanged();
}

void DDevicePage::onWaitForDataReturn_0x0d(QString, QString) {}

void DDevicePage::onSleepTimeSetSuccessful() {
    if (fromOtherLink(currentLink))
        return;
    sleepTimeAcked = true;
    performancePage->onSleepTimeSetSuccessful();
}

void DDevicePage::onSleepTimesStored(int lightSeconds, int keyboardMinutes) {
    // Stored in the profile of the link that reported them: only the shown keyboard's is the
    // performance page's.
    if (fromOtherLink(currentLink) || currentLink == nullptr)
        return;
    performancePage->showStoredSleepTimes(lightSeconds, keyboardMinutes);
}

void DDevicePage::onQN9080Recv0x0bCmd(int) {}

// ---------------------------------------------------------------------------------------------
// Battery, connection label and zoom
// ---------------------------------------------------------------------------------------------

void DDevicePage::onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                                     int is24GValid, QString strCurrentSN) {
    QStringList plugged;
    const QMap<QString, DDeviceKeyboardLink*> listed = links.map();
    for (DDeviceKeyboardLink* link : listed)
        plugged << link->getSerialNumber();
    batteryGauge->onStatus(plugged, ChargingStatus, Electricity, KeyboardMode, is24GValid, strCurrentSN,
                           currentSN);
}

void DDevicePage::showShownKeyboardStatus() {
    batteryGauge->showKeyboard(currentSN);
}

void DDevicePage::onTimerChangingBatteryNum() {
    batteryGauge->tick();
}

void DDevicePage::on_pushButton_MoreBig_clicked() {
    if (viewState.zoomIn())
        ui.label_Multiple->setText(viewState.zoomText());
}

void DDevicePage::on_pushButton_MoreSmall_clicked() {
    if (viewState.zoomOut())
        ui.label_Multiple->setText(viewState.zoomText());
}

// ---------------------------------------------------------------------------------------------
// Tabs, tool-tips, link, toast
// ---------------------------------------------------------------------------------------------

void DDevicePage::onCurIndexChangedMainPage(int selIndex) {
    lightRouting->setMainPage(selIndex);
    viewState.setLightTab(selIndex == 1);
    switch (selIndex) {
    case 0:
        ui.stackedWidget->setCurrentWidget(ui.page_CustomKeys);
        customKeysPage->resetForLayer(currentLayer);
        ui.label_ChangModeTest->setText(tr("Keyboard"));
        break;
    case 1:
        ui.stackedWidget->setCurrentWidget(ui.page_LightsConfig);
        lightsConfigPage->loadKeyboardLightMode();
        ui.label_ChangModeTest->setText(tr("Light"));
        break;
    case 2:
        ui.stackedWidget->setCurrentWidget(ui.page_Performance);
        performancePage->loadPerformanceSettings();
        ui.label_ChangModeTest->setText(tr("Keyboard"));
        break;
    case 3:
        emit sigShowMacroPage();
        break;
    default:
        break;
    }
}

void DDevicePage::onAutoIntoCustomKeysPage() {
    ui.toolButton_CustomKey->setChecked(true);
    ui.stackedWidget->setCurrentWidget(ui.page_CustomKeys);
}

void DDevicePage::on_toolButton_MacroDialog_clicked() {
    customKeysPage->setInteractLightsHook(false);
    emit sigShowMacroPage();
}

void DDevicePage::onEveryPageBackTip(QString strTip) {
    notice->showNoticeAt(strTip, noticePosition());
}

void DDevicePage::onLickActivited(QString) {
    QDesktopServices::openUrl(QUrl(companyLink, QUrl::TolerantMode));
}

void DDevicePage::onCloseMenuWidow() {
    pagePopup->hide();
}

void DDevicePage::on_pushButton_ProfileOperate_clicked() {
    auto* menu = new DProfileMenuToolWidget(this);
    connect(menu, &DProfileMenuToolWidget::sigCloseMenuWidow, this, &DDevicePage::onCloseMenuWidow);
    connect(menu, &DProfileMenuToolWidget::sigProfileCreate, this, &DDevicePage::onProfileCreate);
    connect(menu, &DProfileMenuToolWidget::sigProfileDelete, this, &DDevicePage::onProfileDelete);
    connect(menu, &DProfileMenuToolWidget::sigProfileExport, this, &DDevicePage::onProfileExport);
    connect(menu, &DProfileMenuToolWidget::sigProfileImport, this, &DDevicePage::onProfileImport);
    connect(menu, &DProfileMenuToolWidget::sigProfileModifyName, this, &DDevicePage::onProfileModifyName);
    pagePopup->showProfileMenu(menu, ui.pushButton_ProfileOperate);
}

// ---------------------------------------------------------------------------------------------
// Profiles, layers, sleep times and key locks
// ---------------------------------------------------------------------------------------------

void DDevicePage::setProfileDialogs(DProfileDialogs* dialogs) {
    profileDialogs = dialogs ? dialogs : &qtDialogs;
    profileOps->setDialogs(profileDialogs);
}

bool DDevicePage::isRenamePageShown() const {
    return ui.stackedWidget_2->currentIndex() == 1;
}

void DDevicePage::loadDeviceProfiles(const hidStructInfoAll& record) {
    // The serial number names the keyboard's folder; showDevice gave the link its time to read it.
    if (currentLink && currentLink->getSerialNumber() != currentSN) {
        currentSN = currentLink->getSerialNumber();
        showShownKeyboardStatus();
    }
    currentHidInfo = record;
    currentLayer = 0;
    profileOps->setPageCentre(rect().center());
    if (!profileOps->loadDeviceProfiles(record, currentSN)) {
        // Not a keyboard, or its files could not be made: the page still opens on the keys tab.
        if (std::strcmp(record.deviceType, "keyboard") == 0)
            qWarning() << "device page: the keyboard's profile files could not be prepared";
        profileFolder.clear();
        ui.toolButton_CustomKey->setChecked(true);
        onCurIndexChangedMainPage(0);
        return;
    }
    profileFolder = profileOps->profileFolder();
    if (currentLink) {
        const DLightOwner owner(profileFolder);
        const auto layerFile = [this](int layer) { return profileOps->layerFilePath(layer).toLocal8Bit(); };
        // The keyboard still shows the light the program gave another profile (the FN layer was
        // shown when the program ended): the profile shown now keeps its own light and gives it to
        // the keyboard, after which the link stores nothing of the older report.
        if (currentLink->isKbLightConfigValid() &&
            owner.isAnotherProfilesLight(currentLayer, profileIndex, currentLink->getKbLightConfig(),
                                         layerFile))
            lightsConfigPage->sendProfileLight();
        owner.note(currentLayer, profileIndex);
        currentLink->saveLightInfo(0);
        if (!currentLink->getSideLightTypeInfo().lightTypeList.isEmpty())
            currentLink->saveLightInfo(1);
        currentLink->checkSleepTime();
    }
}

void DDevicePage::onProfileApplied(const QByteArray& path, int index) {
    const bool switched = path != QByteArray(profilePath) || index != profileIndex;
    std::memset(profilePath, 0, sizeof(profilePath));
    std::memcpy(profilePath, path.constData(), size_t(qMin(path.size(), int(sizeof(profilePath)) - 1)));
    profileIndex = index;
    currentLayer = profileOps->currentLayer();
    viewState.setProfile(QByteArray(profilePath), profileIndex, currentLayer);
    closeProfilePopups();

    ui.toolButton_CustomKey->setChecked(true);
    onCurIndexChangedMainPage(0);
    if (currentLink) {
        currentLink->setProfileIndex(profileIndex);
        currentLink->setXmlPath(profilePath);
    }
    handProfileToPages();
    lightsConfigPage->setHidInterface(currentHidInterface);
    if (currentLink)
        lightsConfigPage->setLightTypeInfo(currentLink->getKbLightTypeInfo(),
                                           currentLink->getSideLightTypeInfo());
    lightEngine->setHidInterface(currentHidInterface);
    // Whichever tab is open, the keyboard takes the light of the profile now shown.
    lightRouting->profileApplied();
    // Another profile or layer of the shown keyboard gives the keyboard that profile's light, or
    // the keyboard would go on with the last one's, and a later start would store it in this one.
    // Showing a keyboard sends nothing: its own light is what the profile stores then.
    if (switched && currentLink && !showingKeyboard) {
        lightsConfigPage->sendProfileLight();
        DLightOwner(profileFolder).note(currentLayer, profileIndex);
    }
}

void DDevicePage::handProfileToPages() {
    customKeysPage->setProfileIndex(profileIndex);
    customKeysPage->setProfilePath(profilePath);
    lightsConfigPage->setProfileIndex(profileIndex);
    lightsConfigPage->setProfilePath(profilePath);
    performancePage->setProfileIndex(profileIndex);
    performancePage->setProfilePath(profilePath);
}

void DDevicePage::closeProfilePopups() {
    // The pop-ups, lists, menus and dialogs opened over the page: the remap and combination
    // keyboards (their capture ends with them), the profile menu, the profile questions and file
    // dialogs, the launch page's file dialog, the drop-down lists.
    OpenPopups::closeUnder(this);
    // A rename left open names the profile it was opened for; Save must not give that name to the
    // profile, layer or keyboard now current.
    if (isRenamePageShown())
        on_pushButton_Cancel_clicked();
    lightsConfigPage->releaseRecord();
    // The key tip tells what the key does in the profile shown until now.
    if (keySelectFrame* keys = DDataManager::getInstance()->getKeySelectFrame())
        keys->closeTip();
}

void DDevicePage::onProfileCreate() {
    onCloseMenuWidow();
    profileOps->onProfileCreate();
}

void DDevicePage::onProfileDelete() {
    onCloseMenuWidow();
    profileOps->onProfileDelete();
}

void DDevicePage::onProfileExport() {
    onCloseMenuWidow();
    profileOps->onProfileExport();
}

void DDevicePage::onProfileImport() {
    onCloseMenuWidow();
    profileOps->setPageCentre(rect().center());
    profileOps->onProfileImport();
}

void DDevicePage::onProfileModifyName() {
    onCloseMenuWidow();
    const QString name = profileOps->currentProfileName();
    if (name.isEmpty())
        return;
    ui.lineEdit_profileName->setText(name);
    ui.stackedWidget_2->setCurrentIndex(1);
    // The name is typed here, as in the macro and custom-light renames: the field takes the keyboard
    // with the old name selected, ready to be typed over. The profile menu that asked for it held
    // the keyboard until it closed.
    window()->activateWindow();
    ui.lineEdit_profileName->setFocus(Qt::OtherFocusReason);
    ui.lineEdit_profileName->selectAll();
}

void DDevicePage::on_pushButton_Save_clicked() {
    if (profileOps->renameCurrentProfile(ui.lineEdit_profileName->text()))
        ui.stackedWidget_2->setCurrentIndex(0);
}

void DDevicePage::on_pushButton_Cancel_clicked() {
    ui.lineEdit_profileName->clear();
    ui.stackedWidget_2->setCurrentIndex(0);
}

void DDevicePage::on_comboBox_profileList_currentIndexChanged(QString arg1) {
    qDebug() << "----------------------------------------profileName:" << arg1;
    // By the item's index, not its name: two profiles may carry the same name.
    const QVariant index = ui.comboBox_profileList->currentData();
    if (index.isValid())
        profileOps->switchProfile(index.toInt());
}

void DDevicePage::onDefaultLayerAndFnLayerSwitch(int pageIndex) {
    const QList<QPair<int, int>> keys =
        currentLink ? currentLink->getSupportKeyList() : QList<QPair<int, int>>();
    profileOps->onDefaultLayerAndFnLayerSwitch(pageIndex, keys);
    currentLayer = profileOps->currentLayer();
}

void DDevicePage::onResetoreCurrentProfile() {
    profileOps->onResetoreCurrentProfile();
}

void DDevicePage::onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime) {
    sleepTimeAcked = false;
    performancePage->applySleepTime(lightSleepTime, keyboardSleepTime);
}

void DDevicePage::onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4) {
    performancePage->onLockWinKeyAbout(feature1, feature2, feature3, feature4);
}

bool DDevicePage::fromOtherLink(const DDeviceKeyboardLink* wanted) const {
    const auto* link = qobject_cast<const DDeviceKeyboardLink*>(sender());
    return link != nullptr && link != wanted;
}

void DDevicePage::onCustomEventChangProfile(int changeProfileIndex) {
    // A key of another, background keyboard must not switch the shown keyboard's profile.
    if (currentLink == nullptr || fromOtherLink(currentLink))
        return;
    profileOps->onCustomEventChangProfile(changeProfileIndex);
}

// ---------------------------------------------------------------------------------------------
// Onboard download
// ---------------------------------------------------------------------------------------------

void DDevicePage::onTheKeyboardIntoDownloading() {
    if (DOnboardDownload::isRunning()) {
        // The running download clears the key page's busy state when it ends.
        notice->showNoticeAt(DOnboardDownload::resultText(DOnboardDownload::Result::Busy), noticePosition());
        return;
    }
    QVector<int> keyCodes;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        keyCodes.append(key ? key->getKeyCode() : 0);

    DOnboardDownload::Result result = DOnboardDownload::Result::Failed;
    if (currentHidInterface != nullptr && currentLink != nullptr && !profileFolder.isEmpty()) {
        downloadLink = currentLink;
        onboardDownload->setHidInterface(currentHidInterface);
        const QPointer<DDevicePage> self(this);
        result = onboardDownload->onTheKeyboardIntoDownloading(profileFolder, keyCodes);
        if (!self)
            return;
        downloadLink = nullptr;
    } else {
        qWarning() << "device page: Download without a shown keyboard";
    }
    customKeysPage->downloadFinished();
    notice->showNoticeAt(DOnboardDownload::resultText(result), noticePosition());
}

void DDevicePage::onRuningOnboard0x19Cmd(int slot, int packet) {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboard0x19Cmd(slot, packet);
}

void DDevicePage::onRuningOnboard0x18Cmd(int layer, int packet) {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboard0x18Cmd(layer, packet);
}

void DDevicePage::onRuningOnboardDownloadStatus(int statusNun) {
    if (!fromOtherLink(downloadLink))
        onboardDownload->onRuningOnboardDownloadStatus(statusNun);
}

void DDevicePage::endDownloadForGoneKeyboard() {
    if (DOnboardDownload::isRunning())
        onboardDownload->onKeyboardGone();
}

// ---------------------------------------------------------------------------------------------
// Routing between the lighting page, the key page, the light engine and the keyboard view
// ---------------------------------------------------------------------------------------------

void DDevicePage::onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu) {
    lightRouting->onSelectCurrentLightTypeIndex_KB(lightIndex, colorInfoDataStu);
}

void DDevicePage::onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu) {
    lightRouting->onSelectCurrentLightTypeIndex_Side(lightIndex, colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu) {
    lightRouting->onLightConfigHaveChanged(lightConfigChangedFrom, colorInfoDataStu);
}

void DDevicePage::onLightConfigHaveChanged_Custom(int lightConfigChangedFrom,
                                                  colorInfoData colorInfoDataStu) {
    lightRouting->onLightConfigHaveChanged_Custom(lightConfigChangedFrom, colorInfoDataStu);
}

void DDevicePage::saveCustomLight(const QList<keyboardButCustom*>&) {
    viewState.storeCustomLight(lightsConfigPage->currentCustomLightIndex());
}

void DDevicePage::onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString) {
    lightRouting->onCustomLightItemHaveChanged(flagIndex, strCustomLightIndex);
}

void DDevicePage::onLightConfigHaveChanged_HidSend(int hidType, int ledType) {
    // A keyboard in the background stored its report in its own profile; the page, the engine
    // and the shown keyboard are not its.
    if (fromOtherLink(currentLink))
        return;
    lightRouting->onLightConfigHaveChanged_HidSend(hidType, ledType);
}

void DDevicePage::onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType,
                                                              int usingCustomIndex) {
    if (fromOtherLink(currentLink))
        return;
    lightRouting->onCustomLight_ConfigHaveChanged_HidSend0x09(hidType, ledType, usingCustomIndex);
}

void DDevicePage::onInteractLightsPointXY(int indexX, int indexY) {
    lightRouting->onInteractLightsPointXY(indexX, indexY);
}

void DDevicePage::onDragArea_SelectKeys(int startX, int startY, int endX, int endY) {
    lightRouting->onDragArea_SelectKeys(startX, startY, endX, endY);
}

void DDevicePage::onDragShowAreaMouseMovePoint(int moveX, int moveY) {
    lightRouting->onDragShowAreaMouseMovePoint(moveX, moveY);
}

void DDevicePage::onDragAreaMousePressOrRelease(bool isMousePress) {
    lightRouting->onDragAreaMousePressOrRelease(isMousePress);
}

void DDevicePage::onDragAreaMoveOneKey(bool isSelectedOneKey) {
    lightRouting->onDragAreaMoveOneKey(isSelectedOneKey);
}

void DDevicePage::startLightEngine() {
    lightRouting->startEngine(currentHidInfo.layoutKeyCount);
}

void DDevicePage::stopLightEngine() {
    lightRouting->stopEngine();
}
