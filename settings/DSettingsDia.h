#pragma once

#include "DSettingsDiaForm.h"

#include <QDialog>
#include <QString>

class CbNotice;
class QSettings;
class QVariant;

// The program's options window: auto start, close to tray and the interface language on its
// General page (the theme section is built but hidden), a firmware-upgrade check, and the About
// page with the version and the company of the default configuration. A left double-click on the
// title bar's logo opens the firmware information. The main window opens a new one over its dim
// overlay for each Settings click; it deletes itself when closed, and every way of closing it
// announces the close once.
//
// Every change is written to the user settings file at once; the dialog says "Set config
// success" only when the file really took it.
class DSettingsDia : public QDialog {
    Q_OBJECT

public:
    explicit DSettingsDia(QWidget* parent = nullptr);
    ~DSettingsDia() override;

    void showNoUpgradeableDevices();
    // Any other result of the upgrade check, centred in the dialog.
    void showNotice(const QString& text);
    void loadAboutInfo();
    void openFirmwareInfo();
    // Whether a closed main window can live in a system tray. Without one, close-to-tray cannot
    // apply: the box is shown off and disabled with a tip, and the stored choice is kept for a
    // session that has a tray. The main window, which follows the tray, tells; until then there is
    // none.
    void setTrayAvailable(bool available);
    bool trayAvailable() const { return m_trayAvailable; }

    // For tests and the main window.
    Ui::DSettingsDia& form() { return ui; }
    CbNotice* notice() const { return m_notice; }
    int themeIndex() const { return m_themeIndex; }
    QString companyLink() const { return m_companyLink; }

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int index);
    void sigFirmwareUpgradeCheck();

public slots:
    void onCurIndexChanged(int selIndex);
    void onLickActivited(QString str);
    void on_pushButton_Close_clicked();
    void on_checkBox_AutoStart_clicked();
    void on_checkBox_Close_clicked();
    void on_comboBox_Language_currentIndexChanged(const QString& text);
    void on_comboBox_Theme_currentIndexChanged(const QString& text);
    void on_pushButton_UpgradeCheck_clicked();
    void on_checkBox_UsingBgImage_clicked();
    void on_pushButton_CheckAppUpdate_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void setCodeTexts();
    void showCloseToTray();
    void fillThemes();
    void selectTheme(int index);
    // Writes group/key and says whether the file took it.
    bool store(const char* group, const char* key, const QVariant& value);
    void showStoreResult(bool stored);
    void announceClose();

    Ui::DSettingsDia ui;
    CbNotice* m_notice = nullptr;
    QString m_companyLink;
    QString m_companyName;
    QString m_userSettingsPath;
    QSettings* m_settings = nullptr; // child of the dialog
    int m_themeIndex = 0;
    bool m_closeAnnounced = false;
    bool m_trayAvailable = false;
};
