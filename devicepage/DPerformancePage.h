// The "Performance" tab: the four key locks that apply while Win Lock is on, the light and keyboard
// sleep times, "Reset current profile" and "Keyboard properties". It reads and writes the current
// profile through the store with the path and index the device page hands it, and sends the locks
// and the sleep times to the shown keyboard. The sleep times reach the profile only after the
// keyboard acknowledged them. GUI thread only.
#pragma once

#include "DDeviceReportParser.h"
#include "DKeyboardSettingsLauncher.h"
#include "PumpedWait.h"
#include "dravik_sdk.h"

#include <QWidget>

#include <array>

class CbNoticeInterface;
class DKeyboardCommands;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class DPerformancePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int ackTimeoutMs = 1400;
    static constexpr int lightSleepMax = DDeviceReportParser::kSleepSecondsMax;
    static constexpr int keyboardSleepMin = DDeviceReportParser::kKeyboardSleepSecondsMin;
    static constexpr int keyboardSleepMax = DDeviceReportParser::kSleepSecondsMax;

    enum class SleepTimeOutcome {
        LightLongerThanKeyboard,
        KeyboardTooShort,
        LightOutOfRange,
        KeyboardOutOfRange,
        Busy, // a submit is still waiting for the keyboard
        NotAcknowledged,
        NotStored, // the keyboard took the times, the profile write failed
        Set,
    };

    explicit DPerformancePage(QWidget* parent = nullptr);
    ~DPerformancePage() override;

    // A path that does not fit DRAVIK_FILE_PATH_SIZE bytes is refused (logged) and leaves the page without a
    // file.
    void setProfilePath(const char* path);
    void setProfileIndex(int index);
    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    int profileIndex() const { return m_profileIndex; }

    // None owned; null means no keyboard / no notice.
    void setKeyboardCommands(DKeyboardCommands* commands);
    void setNotice(CbNoticeInterface* notice) { m_notice = notice; }
    // Decides whether "Keyboard properties" is offered.
    void setKeyboardSettingsLauncher(const DKeyboardSettingsLauncher& launcher);

    void loadPerformanceSettings();
    // The shown keyboard's own sleep times (keyboard in minutes), just stored in the profile.
    void showStoredSleepTimes(int lightSeconds, int keyboardMinutes);
    void savePerformanceSettings();
    void updateLanguage();

    // The checks, the write, the wait for the acknowledgement and the profile update of one submit;
    // both times in seconds.
    SleepTimeOutcome applySleepTime(int lightSeconds, int keyboardSeconds);

signals:
    void sigResetoreCurrentProfile();
    void sigLockWinKeyAbout(int feature1, int feature2, int feature3, int feature4);
    void sigLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);

public slots:
    void onLightAndKeyboardSleepTime(int lightSleepTime, int keyboardSleepTime);
    void onLockWinKeyAbout(int winKey, int shiftTab, int altTab, int altF4);
    // Reached by the keyboard link's sigSleepTimeSetSuccessful.
    void onSleepTimeSetSuccessful();

private slots:
    void on_checkBox_disableALT_TAB_clicked();
    void on_checkBox_disableALT_F4_clicked();
    void on_checkBox_disableSHIFT_TAB_clicked();
    void on_checkBox_disableWindowsKey_clicked();
    void on_pushButton_Restore_clicked();
    void on_pushButton_keyboardProperties_clicked();
    void on_pushButton_SubmitSleepTime_clicked();

private:
    void buildForm();
    void retranslateForm();
    void notice(const QString& text);

    QFrame* frame_Left = nullptr;
    QFrame* frame_Center = nullptr;
    QFrame* frame_Right = nullptr;
    QLabel* label_WinLock = nullptr;
    QCheckBox* checkBox_disableWindowsKey = nullptr;
    QCheckBox* checkBox_disableSHIFT_TAB = nullptr;
    QCheckBox* checkBox_disableALT_TAB = nullptr;
    QCheckBox* checkBox_disableALT_F4 = nullptr;
    QLabel* label_LightSleep = nullptr;
    QLineEdit* lineEdit_LightSleep = nullptr;
    QLabel* label_LightUnit = nullptr;
    QLabel* label_KeyboardSleep = nullptr;
    QLineEdit* lineEdit_KeyboardSleep = nullptr;
    QLabel* label_KeyboardUnit = nullptr;
    QPushButton* pushButton_SubmitSleepTime = nullptr;
    QPushButton* pushButton_Restore = nullptr;
    QPushButton* pushButton_keyboardProperties = nullptr;

    std::array<char, DRAVIK_FILE_PATH_SIZE> m_profilePath{};
    int m_profileIndex = 1;
    DKeyboardCommands* m_commands = nullptr;
    CbNoticeInterface* m_notice = nullptr;
    DKeyboardSettingsLauncher m_launcher;
    bool m_sleepTimeAcked = false;
    // The sleep-time texts as last filled from the profile.
    QString m_loadedLightSleep;
    QString m_loadedKeyboardSleep;
    // Counts keyboard changes, so a wait can tell that the keyboard it waits for is not shown any more.
    int m_commandsGeneration = 0;
    PumpedWait m_ackWait;
};
