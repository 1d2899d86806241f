#pragma once

#include <QDialog>

class CbNotice;
class QKeyEvent;
class QPaintEvent;
class QPushButton;

// The settings dialog: a frameless tool window of its own size that the main window opens over a
// dimming overlay and that deletes itself when closed. It starts from the values of the user
// settings file.
class DSettingsDia : public QDialog {
    Q_OBJECT

public:
    explicit DSettingsDia(QWidget* parent = nullptr);
    ~DSettingsDia() override;

    // Values read at construction (absent: false, false, the system language, 0).
    bool autoStart() const { return m_autoStart; }
    bool closeToTray() const { return m_closeToTray; }
    int languageIndex() const { return m_languageIndex; }
    int themeIndex() const { return m_themeIndex; }
    // Whether the theme "Other" is offered.
    bool offersOtherTheme() const { return m_offersOtherTheme; }
    CbNotice* notice() const { return m_notice; }

    void showNoUpgradeableDevices();

signals:
    void sigSettingsWindowClose();
    void sigUpdataAllUI();
    void sigUpdateApp();
    void sigChangAppTheme(int index);
    void sigFirmwareUpgradeCheck();

public slots:
    void on_pushButton_Close_clicked();
    void on_pushButton_FirmwareUpgrade_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void closeDialog();

    bool m_autoStart = false;
    bool m_closeToTray = false;
    int m_languageIndex = -1;
    int m_themeIndex = 0;
    bool m_offersOtherTheme = false;
    bool m_closing = false;
    CbNotice* m_notice = nullptr;
};
