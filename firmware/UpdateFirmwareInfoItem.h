// One keyboard of the firmware upgrade dialog: names, current and new version, progress, and the
// Update button that sends the keyboard into its update mode.
#pragma once

#include "ElidedLabel.h"
#include "hidStructInfoAll.h"

#include <QPointer>
#include <QWidget>

#include "MainHidInterFace.h"
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;

class UpdateFirmwareInfoItem : public QWidget {
    Q_OBJECT
public:
    explicit UpdateFirmwareInfoItem(QWidget* parent = nullptr);

    void setInfo(hidStructInfoAll record, MainHidInterFace* hidInterface, QString serialNumber);
    // The keyboard of this row as it is plugged now (after a replug: another path and worker);
    // a null worker when it is not plugged.
    void setKeyboard(const QString& hidPath, MainHidInterFace* hidInterface, const QString& serialNumber);
    // Whether the row's keyboard is plugged and open, so that an Update can reach it.
    bool keyboardPresent() const;
    void setUpdateEnabled(bool enabled);
    void setProgress(int percent);
    void showCompletePage();
    void showUpdatePage();
    // An upgrade starts: the bar at nothing, no earlier result.
    void showStarting();
    // A failed upgrade: said where the bar was, the reason in its tip, until the next start.
    void showFailure(const QString& reason);
    // The version the keyboard reports now as its current one; nothing changes for an empty one.
    void showReportedVersion(const QString& version);
    // The failure shown on the row, empty when none.
    QString shownFailure() const;

    MainHidInterFace* hidInterface() const { return m_hidInterface; }
    QString hidPath() const { return m_hidPath; }
    QString serialNumber() const { return m_serialNumber; }
    QString hidName() const { return m_hidName; }
    int usbOrDongle() const { return m_usbOrDongle; }
    bool started() const { return m_started; }
    // Whether the keyboard took the into-firmware report of the last click.
    bool lastReportQueued() const { return m_lastReportQueued; }

    // The 64-byte "into firmware" report.
    static QByteArray intoFirmwareReport();

    // The widgets, for the dialog's tests and looks.
    QPushButton* updateButton() const { return m_update; }
    ElidedLabel* nameLabel() const { return m_name; }
    QLabel* oldVersionLabel() const { return m_oldVersion; }
    QLabel* newVersionLabel() const { return m_newVersion; }
    QLabel* progressLabel() const { return m_progressNum; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* failureLabel() const { return m_failure; }
    int shownPage() const;

signals:
    void sigStartUpgradeing();

private slots:
    void on_pushButton_Update_clicked();

private:
    void buildForm();

    QPointer<MainHidInterFace> m_hidInterface;
    QString m_hidPath;
    QString m_serialNumber;
    QString m_hidName;
    int m_usbOrDongle = 0;
    QString m_newFirmwareVersion;
    bool m_started = false;
    bool m_lastReportQueued = false;
    QString m_failureReason;

    ElidedLabel* m_name = nullptr;
    QLabel* m_oldVersion = nullptr;
    QLabel* m_newVersion = nullptr;
    QLabel* m_progressNum = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_failure = nullptr;
    QPushButton* m_update = nullptr;
    QStackedWidget* m_pages = nullptr;
};
