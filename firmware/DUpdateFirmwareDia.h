// The firmware upgrade dialog: one row per upgradeable keyboard, one upgrade at a time, its
// progress on the row and its result as a notice. It cannot be closed while an upgrade runs: a
// keyboard half way through its update must not lose the window that tells how it ended.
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

    // Callable from any thread.
    void setUpgradeProgress(int total, int done);
    void notifyUpgradeSucceeded();
    // `reason`: the whole translated sentence the user is told; the plain failure when empty.
    void notifyUpgradeFailed(const QString& reason = QString());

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

    QVBoxLayout* m_rowsLayout = nullptr;
    QWidget* m_listArea = nullptr;
    QPushButton* m_close = nullptr;
    QList<UpdateFirmwareInfoItem*> m_rows;
    QPointer<UpdateFirmwareInfoItem> m_currentRow;
    CbNotice* m_notice = nullptr;
    std::atomic<int> m_bestPercent{-1};
    QMutex m_reasonLock;
    QString m_failureReason; // of the failure signalled last, taken by its slot
    bool m_upgrading = false;
    bool m_closeSignalled = false;
};
