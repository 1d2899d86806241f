#pragma once

#include "DChipVendorLibrary.h"
#include "MainWindowFrame.h"
#include "dravik_sdk.h"
#include "hidStructInfoAll.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <list>

class DDevicePage;
class DMacroPage;
class DSettingsDia;
class DUpdateFirmwareDia;
class FirmwareUpgradeRun;
class MainWindowTray;
class QAction;
class QMenu;
class QPushButton;
class QSettings;
class QTimer;
class CbNotice;

namespace Ui {
class DMainWidget;
}

namespace corvyn {
class DeviceChangeNotifier;
} // namespace corvyn

// The program's only top-level window: its own frame, title bar and window buttons, the tray icon
// and menu, the page area with the device page, and the dialogs it opens over a dimming overlay.
// At construction it writes the first-run settings, starts the device-change notifications and the
// maker SDK, and makes sure the macro file is usable.
class DMainWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int pathBufferSize = DRAVIK_FILE_PATH_SIZE;

    // How the window ends the process (close button without close-to-tray, tray Quit). The
    // default ends the event loop with the code; tests put a recorder here.
    using ProcessExit = std::function<void(int)>;
    static void setProcessExit(ProcessExit exit);
    // Whether the desktop offers a tray, asked at construction and each time a tray comes or goes;
    // tests may answer for it (an empty function restores the real question).
    using TrayProbe = std::function<bool()>;
    static void setTrayProbe(TrayProbe probe);
    // The maker SDK's three start-up calls (XML, HID, light), in that order, each 0 on success;
    // tests may answer for them (an empty function restores the real calls).
    using SdkStart = std::function<std::array<int, 3>()>;
    static void setSdkStart(SdkStart start);

    explicit DMainWidget(QWidget* parent = nullptr);
    ~DMainWidget() override;

    // The process-wide window, reached by the firmware upgrade's callbacks.
    static DMainWidget* instance();
    // The notice of a macro file that could not be read and was kept under another name.
    static QString macroFileKeptText(const QString& movedTo);

    // Chip-vendor upgrade entry points, null when the library or an entry is missing.
    DChipVendorLibrary::LoadUfwData JL_loadUfwData = nullptr;
    DChipVendorLibrary::GetUfwCrc JL_getUfwCrc = nullptr;
    DChipVendorLibrary::GetUfwPidVid JL_getUfwPidVid = nullptr;
    DChipVendorLibrary::UpgradeDevice JL_upgradeDevice = nullptr;
    DChipVendorLibrary::QueryDevicePidVid JL_queryDevicePidVid = nullptr;

    // Rebuilds the list of keyboards with a newer built-in firmware; false when there is none,
    // otherwise opens the update dialog (now, or 1300 ms later) and returns true.
    bool firmwareUpgradeCheck(bool openNow);

    // State that tests and later pages read.
    Ui::DMainWidget* form() const { return ui; }
    const std::list<supportInfoStu>& supportedDevices() const { return m_supportInfoList; }
    bool sdkStarted() const { return m_sdkStarted; }
    const char* macroFilePath() const { return m_macroFilePath.data(); }
    QString userSettingsPath() const { return m_userSettingsPath; }
    QString titleText() const { return m_titleText; }
    bool deviceListShown() const { return m_deviceListShown; }
    QPushButton* listToggleButton() const { return m_listButton; }
    QWidget* overlay() const { return m_overlay; }
    DMacroPage* macroPage() const;
    DDevicePage* devicePage() const { return m_devicePage; }
    QSystemTrayIcon* trayIcon() const;
    QMenu* trayMenu() const;
    QList<QAction*> trayActions() const;
    corvyn::DeviceChangeNotifier* deviceNotifier() const { return m_deviceNotifier; }
    MainWindowFrame::Edge resizeEdge() const { return MainWindowFrame::Edge(m_resizeEdge); }
    bool keyboardRemoved() const { return m_keyboardRemoved; }
    DUpdateFirmwareDia* updateDialog() const { return m_updateFirmwareDia; }
    const QList<hidStructInfoAll>& upgradeCandidates() const { return upgradeList; }
    // Every rescan the device-change handling asked of the device page, in order (11 arrival, 12 removal).
    QList<int> deviceRescans() const { return m_deviceRescans; }
    int firmwareModeLookups() const { return m_firmwareModeLookups; }

signals:
    void sigHidDeviceConnectChanging_Into(QString hidPath);
    void sigHidDeviceConnectChanging_Remove(QString hidPath);
    // The device page's rescan, until the device page exists: code 11 arrival, 12 removal.
    void sigDeviceRescanRequested(int code, QString text);

public slots:
    void onMinApp();
    void onQuitApp();
    void onShowMacroPage();
    void onMacroPageClose();
    void onReturnHidLikeName(QString productName, QString likeName);
    void onSettingsWindowClose();
    void omUpdataAllUI();
    void onUpdateApp();
    void onChangAppTheme(int index);
    void onFirmwareUpgradeCheck();
    void onHidDeviceConnectChanging_Into(QString hidPath);
    void onHidDeviceConnectChanging_Remove(QString hidPath);
    void onClickCtrlHidListStatusBut();
    void onUpdateFirmwareWindowOpen();
    void onUpdateFirmwareWindowClose();
    void onStartHidUpgrade(QString strHidPath, QString strSN, QString strHidName, int hidUsbOrDongle);
    void ontheHidIntoFirmwareUpgrade();
    void on_pushButton_Close_clicked();
    void on_pushButton_Max_clicked();
    void on_pushButton_Min_clicked();
    void on_pushButton_Setting_clicked();
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    // A system tray came or left: the icon follows it, and a window hidden in a tray that left is
    // shown again.
    void onSystemTrayChanged();

    // A device-change notification text (holding "VID_xxxx&PID_xxxx" and the path).
    void onDeviceArrivalText(const QString& text);
    void onDeviceRemovalText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    void registerDeviceNotify();
    void initSdk();
    void writeFirstRunSettings();
    void createTrayIcon();
    void nameTrayActions();
    // The tray icon came or went: a window hidden in a tray that left is shown again.
    void onTrayIconChanged(bool shown);
    void createDevicePage();
    void updateResizeCursor(QPoint globalPos);
    void placeListButton();
    void showListButtonPictures();
    QWidget* createOverlay();
    void placeOverDialog(QWidget* dialog);
    void requestDeviceRescan(int code, const QString& text);
    void endProcess(int code);
    void waitForQueuedReports();

    Ui::DMainWidget* ui = nullptr;
    QPushButton* m_listButton = nullptr;
    bool m_deviceListShown = true;
    // Empty, never missing, while the SDK has not started: no notification can then match.
    std::list<supportInfoStu> m_supportInfoList;
    bool m_sdkStarted = false;
    QPoint m_dragOffset;
    bool m_dragging = false;
    bool m_leftButtonHeld = false;
    int m_resizeEdge = MainWindowFrame::None;
    MainWindowTray* m_tray = nullptr;
    QPointer<DSettingsDia> m_settingsDialog;
    DDevicePage* m_devicePage = nullptr;
    QPointer<DMacroPage> m_macroPage;
    QPointer<QWidget> m_overlay;
    QString m_titleText = QStringLiteral("CompanyName");
    std::array<char, pathBufferSize> m_macroFilePath{};
    QString m_userSettingsPath;
    QSettings* m_userSettings = nullptr;
    QString m_productName = QStringLiteral("HID");
    QString m_deviceName = QStringLiteral("RGB");
    CbNotice* m_notice = nullptr;
    corvyn::DeviceChangeNotifier* m_deviceNotifier = nullptr;
    QList<int> m_deviceRescans;
    int m_firmwareModeLookups = 0;

    // Firmware-upgrade state, used by the update dialog and its workers.
    QList<hidStructInfoAll> upgradeList;
    FirmwareUpgradeRun* m_upgradeRun = nullptr;
    QWidget* m_updateOverlay = nullptr;
    DUpdateFirmwareDia* m_updateFirmwareDia = nullptr;
    QString m_newFirmwareVersion;
    int m_openNow = 0;
    int m_imageBufferSize = 0;
    int m_bootloaderHandle = -1;
    QString m_modelCode;
    int m_hidUsbOrDongle = 0;
    int m_retryCount = 0;
    bool m_upgradeStarted = false;
    QString m_driveText = QStringLiteral("A:");
    QElapsedTimer m_upgradeTimer;
    bool m_keyboardRemoved = false;
};
