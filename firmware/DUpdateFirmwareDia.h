// The firmware upgrade dialog: one row per upgradeable keyboard, one upgrade at a time, its
// progress on the row and its result as a notice. It cannot be closed while an upgrade runs: a
// keyboard half way through its update must not lose the window that tells how it ended. The rows
// follow the keyboards that are plugged: a row whose keyboard went cannot start an upgrade, and
// gets its keyboard back, at whatever path it now has, when it is plugged in again.
#pragma once

#include "hidStructInfoAll.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>

#include <atomic>

class CbNotice;
class DDeviceKeyboardLink;
class QPushButton;
class QVBoxLayout;
#include "UpdateFirmwareInfoItem.h"

class DUpdateFirmwareDia : public QDialog {
    Q_OBJECT
public:
    explicit DUpdateFirmwareDia(QWidget* parent = nullptr);

    // One row per record that has a link; a record without one (a keyboard that is not
    // connected) is left out, as it could not be sent into its update mode.
    void setUpdateList(QList<hidStructInfoAll> records, QMap<QString, DDeviceKeyboardLink*> links);
    void clearUpdateList();
    // One row for a keyboard, before the trailing spacer.
    UpdateFirmwareInfoItem* addRow(const hidStructInfoAll& record, MainHidInterFace* hidInterface,
                                   const QString& serialNumber);

    // A keyboard plugged now, as the rows know their own: by serial number and model, else by path.
    struct PluggedKeyboard {
        QString path;
        QString model;
        QString serialNumber;
        MainHidInterFace* worker = nullptr;
    };
    static QList<PluggedKeyboard> pluggedKeyboards(const QMap<QString, DDeviceKeyboardLink*>& links);
    // After every change of the plugged keyboards: each row takes its keyboard's present path and
    // worker, or none.
    void followKeyboards(const QList<PluggedKeyboard>& keyboards);
    void followKeyboards(const QMap<QString, DDeviceKeyboardLink*>& links) {
        followKeyboards(pluggedKeyboards(links));
    }

    // Callable from any thread. `reported`: the firmware version the keyboard reports now, empty
    // when it is not back.
    void setUpgradeProgress(int total, int done);
    void notifyUpgradeSucceeded(const QString& reported = QString());
    // `reason`: the whole translated sentence the user is told; the plain failure when empty.
    void notifyUpgradeFailed(const QString& reason = QString(), const QString& reported = QString());

    bool upgrading() const { return m_upgrading; }
    const QList<UpdateFirmwareInfoItem*>& rows() const { return m_rows; }
    UpdateFirmwareInfoItem* currentRow() const { return m_currentRow; }
    CbNotice* notice() const { return m_notice; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sigUpdateFirmwareWindowClose();
    void sigStartHidUpgrade(QString strHidPath, QString strSn, QString strHidName, int hidUsbOrDongle);
    void sigUpgradeProgress(int ProgressNum);
    void sigUpgradeFirmwareSuc();
    void sigUpgradeFirmwareFailed();

public slots:
    void onStartUpgradeing();
    void onUpgradeProgress(int ProgressNum);
    void onUpgradeFirmwareSuc();
    void onUpgradeFirmwareFailed();
    void on_pushButton_Close_clicked();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    // Which Update buttons work: those of plugged keyboards, and only the current row's while an
    // upgrade runs and after it failed.
    void applyEnabling();

    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_listArea = nullptr;
    QPushButton* m_close = nullptr;
    QList<UpdateFirmwareInfoItem*> m_rows;
    QPointer<UpdateFirmwareInfoItem> m_currentRow;
    CbNotice* m_notice = nullptr;
    std::atomic<int> m_bestPercent{-1};
    QMutex m_reasonLock;
    QString m_failureReason;   // of the failure signalled last, taken by its slot
    QString m_reportedVersion; // of the result signalled last, taken by its slot
    bool m_upgrading = false;
    bool m_onlyCurrentRow = false;
    bool m_closeSignalled = false;
};
