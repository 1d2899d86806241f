// The device area of the main window: the device list on the left and, on the right, the shown
// keyboard with its tool bar, profile controls and the three setting tabs, or the no-device page.
// It owns the setting pages, the light engine, the toast and every tile and link, and switches
// between the keyboards' links and the setting pages. What the list shows, and which keyboard is
// on screen, the device list logic decides; the page carries it out.
#pragma once

#include "DeviceListController.h"
#include "DeviceListHost.h"
#include "SdkDeviceEnumerationSource.h"
#include "dravik_sdk.h"
#include "hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "ArrowWidget.h"
#include "DBatteryState.h"
#include "DDevicePageForm.h"
#include "DKeyboardCommandsOf.h"
#include "DKeyboardLinks.h"
#include "DKeyboardViewState.h"
#include "DLightRouting.h"
#include "DPageNotice.h"
#include "DProfileQtDialogs.h"

#include <memory>

class BatteryItem;
class DBatteryGauge;
class CbNotice;
class DCustomKeysPage;
class DDeviceKeyboardLink;
class DDeviceListItem;
class DDeviceListTiles;
class DLightsConfigPage;
class DOnboardDownload;
class DPagePopup;
class DPerformancePage;
class DProfileDialogs;
class DProfileOperations;
class MainHidInterFace;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class lightDealMain;

class DDevicePage : public QWidget, private DeviceListHost {
    Q_OBJECT
public:
    // How long a new link is given to tell its modes before its receiver states are heeded (nothing
    // waits for it), and how long the shown keyboard's profile loading waits for its answers.
    static constexpr int linkReadyWaitMs = 1300;
    static constexpr int profileReadyWaitMs = 1500;

    explicit DDevicePage(QWidget* parent = nullptr);
    ~DDevicePage() override;

    void updateLanguage();
    void setDeviceListVisible(bool visible);
    void stopLightEngineIfRunning();
    void updateHidDeviceList(int kind, QString path);
    QMap<QString, DDeviceKeyboardLink*> getHidLinkMap() const { return links.map(); }
    QMap<QString, hidStructInfoAll> getHidInfoMap() const { return listLogic.hidInfoMap(); }
    QPoint noticePosition() const;

    // Read-only views for the main window and tests.
    const DeviceListController& deviceList() const { return listLogic; }
    QList<DDeviceListItem*> listItems() const; // in display order
    DDeviceListItem* getCurrentItem() const { return currentItem; }
    DDeviceKeyboardLink* getCurrentLink() const { return currentLink; }
    QString getCurrentSN() const { return currentSN; }
    float getZoomScale() const { return viewState.zoom(); }
    int getChargingLevel() const { return battery.sweepLevel(); }
    const DBatteryState& batteryState() const { return battery; }
    int getCurrentMainPage() const { return lightRouting->mainPage(); }
    bool isBatteryTimerRunning() const;
    CbNotice* pageNotice() const { return notice; }
    ArrowWidget* currentPopup() const;
    DCustomKeysPage* keysPage() const { return customKeysPage; }
    DLightsConfigPage* lightsPage() const { return lightsConfigPage; }
    lightDealMain* engine() const { return lightEngine; }
    bool isTipPageShown() const;
    QString companyLinkAddress() const { return companyLink; }
    hidDeviceJoinFrame* keyboardView() const { return viewState.view(); }
    DPerformancePage* perfPage() const { return performancePage; }
    DProfileOperations* profiles() const { return profileOps; }
    DOnboardDownload* onboard() const { return onboardDownload; }
    QComboBox* profileCombo() const { return ui.comboBox_profileList; }
    QLineEdit* profileNameEdit() const { return ui.lineEdit_profileName; }
    QScrollArea* deviceListScrollArea() const { return ui.scrollArea_2; }
    bool isRenamePageShown() const;
    QByteArray currentProfilePath() const { return QByteArray(profilePath); }
    int currentProfileIndex() const { return profileIndex; }
    int getCurrentLayer() const { return currentLayer; }

    // The questions of the profile menu and the reset; null restores the Qt dialogs. Not owned.
    void setProfileDialogs(DProfileDialogs* dialogs);

signals:
    void sigShowMacroPage();
    void sigReturnHidLikeName(QString productName, QString likeName);

public slots:
    void onSendChargingStatusAndElectricity(int ChargingStatus, int Electricity, int KeyboardMode,
                                            int is24GValid, QString strCurrentSN);
    void onTimerChangingBatteryNum();
    void onDongleStatus(int is24GValid, QString strCurrentHidPath, QString strCurrentHidName);
    void onUpdateDeviceListShow();
    void onWaitForDataReturn_0x0d(QString strCurrentHidPath, QString strHidName);
    void onSleepTimeSetSuccessful();
    void onSleepTimesStored(int lightSeconds, int keyboardMinutes);
    void onTheKeyboardIntoDownloading();
    void onRuningOnboard0x19Cmd(int slot, int packet);
    void onRuningOnboard0x18Cmd(int layer, int packet);
    void onRuningOnboardDownloadStatus(int statusNun);
    void onQN9080Recv0x0bCmd(int recvNum);
    void onAutoIntoCustomKeysPage();
    void onInteractLightsPointXY(int indexX, int indexY);
    void onEveryPageBackTip(QString strTip);
    void onSelectCurrentLightTypeIndex_KB(int lightIndex, colorInfoData colorInfoDataStu);
    void onSelectCurrentLightTypeIndex_Side(int lightIndex, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onLightConfigHaveChanged_Custom(int lightConfigChangedFrom, colorInfoData colorInfoDataStu);
    void onCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex, QString strCustomLightName);
    void onLightConfigHaveChanged_HidSend(int hidType, int ledType);
    void onCustomLight_ConfigHaveChanged_HidSend0x09(int hidType, int ledType, int usingCustomIndex);
    void onDragArea_SelectKeys(int startX, int startY, int endX, int endY);
    void onDragShowAreaMouseMovePoint(int moveX, int moveY);
    void onDragAreaMousePressOrRelease(bool isMousePress);
    void onDragAreaMoveOneKey(bool isSelectedOneKey);
    void onCloseMenuWidow();
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    void onProfileModifyName();
    void onLoadDeviceList();
    void onHidItemMouseClicked(hidStructInfoAll hidStuInfo);
    void onDefaultLayerAndFnLayerSwitch(int pageIndex);
    void onResetoreCurrentProfile();
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);
    void onLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void onCustomEventChangProfile(int changeProfileIndex);
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();
    void on_comboBox_profileList_currentIndexChanged(QString arg1);
    void onLickActivited(QString str);
    void onCurIndexChangedMainPage(int selIndex);
    void on_toolButton_MacroDialog_clicked();
    void on_pushButton_ProfileOperate_clicked();
    void on_pushButton_MoreBig_clicked();
    void on_pushButton_MoreSmall_clicked();

    void startLightEngine();
    void stopLightEngine();
    // The colours painted in Custom mode become the lighting page's current custom light of the
    // profile; the keys are those of the shown keyboard's grid, the argument is not used.
    void saveCustomLight(const QList<keyboardButCustom*>& keys);

private:
    // What the device list logic asks of the page.
    void listChanged() override;
    // The tiles' tips name each attached keyboard by the serial number its link holds now.
    void refreshTileTips();
    void showTipPage() override;
    void showDevicePage() override;
    void announceNames(const QString& productName, const QString& likeName) override;
    void showNotice(const QString& text) override;
    void createLink(const hidStructInfoAll& record) override;
    void closeLink(const QString& hidPath, bool shown) override;
    void releaseShownKeyboard(ReleaseCause cause) override;
    void showDevice(const hidStructInfoAll& record) override;
    bool hasCurrentLink() const override { return currentLink != nullptr; }
    void reinquireLightConfig() override;

    void retranslateTexts();
    // A tile of the device list was clicked (the list logic's tile number).
    void onTileClicked(int itemId, const hidStructInfoAll& record);
    void clearKeyboardView();
    // The shown keyboard changed: its own last status, or none.
    void showShownKeyboardStatus();
    void loadDeviceProfiles(const hidStructInfoAll& record);
    // The profile operations made a file and index current: every part that reads or writes the
    // profile gets them.
    void onProfileApplied(const QByteArray& path, int index);
    // The key, lighting and performance pages get the page's file and index.
    void handProfileToPages();
    // What was opened for the profile, layer or keyboard shown until now closes with it, and
    // nothing the user holds or types there afterwards is stored.
    void closeProfilePopups();
    // A signal of a keyboard link other than the shown keyboard's (a background keyboard).
    bool fromOtherLink(const DDeviceKeyboardLink* wanted) const;
    void endDownloadForGoneKeyboard();
    void setKeyboardCommands(DDeviceKeyboardLink* link);

    Ui::DDevicePage ui;
    QString desktopPath;
    CbNotice* notice = nullptr;
    QString companyLink;
    DCustomKeysPage* customKeysPage = nullptr;
    DLightsConfigPage* lightsConfigPage = nullptr;
    DPerformancePage* performancePage = nullptr;
    lightDealMain* lightEngine = nullptr;
    DPagePopup* pagePopup = nullptr;
    bool firstDeviceShow = true;
    // A keyboard is being shown: the profile applied then is its own, not a switch.
    bool showingKeyboard = false;
    int currentLayer = -1;
    bool sleepTimeAcked = false;
    char profilePath[DRAVIK_FILE_PATH_SIZE] = {};
    QString currentSN;
    int profileIndex = 1;
    hidStructInfoAll currentHidInfo;
    DDeviceListItem* currentItem = nullptr;
    DDeviceKeyboardLink* currentLink = nullptr;
    MainHidInterFace* currentHidInterface = nullptr;
    DBatteryState battery;
    // The tool bar's gauge of the battery state, with the charging sweep's clock.
    DBatteryGauge* batteryGauge = nullptr;
    QButtonGroup* tabGroup = nullptr;
    QString profileFolder;

    DProfileOperations* profileOps = nullptr;
    DProfileQtDialogs qtDialogs{this};
    DProfileDialogs* profileDialogs = nullptr;
    std::unique_ptr<DPageNotice> partsNotice;
    // The shown keyboard's link as the profile and performance parts see it; follows currentLink.
    std::unique_ptr<DKeyboardCommandsOf<DDeviceKeyboardLink>> linkCommands;
    DOnboardDownload* onboardDownload = nullptr;
    // The link whose keyboard the running download writes to.
    QPointer<DDeviceKeyboardLink> downloadLink;

    DDeviceListTiles* tiles = nullptr;
    // The plugged keyboards' links, and those whose keyboard went away; they go with the page.
    DKeyboardLinks links;
    // The shown keyboard's view, and the light routing that drives it, the engine, the lighting
    // page and the key page's hook through their adapters.
    DKeyboardViewState viewState;
    std::unique_ptr<DLightRouting::Engine> lightEngineTarget;
    std::unique_ptr<DLightRouting::LightingPage> lightsPageTarget;
    std::unique_ptr<DLightRouting::KeyHook> keyHookTarget;
    std::unique_ptr<DLightRouting> lightRouting;
    SdkDeviceEnumerationSource enumerationSource;
    DeviceListController listLogic;
};
