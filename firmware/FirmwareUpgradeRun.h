// Carries out one firmware upgrade after a row's Update: waits for the keyboard to come back in
// its update mode, writes the image on a worker thread, retries the SDK route, and reports
// progress and the result to the dialog. Every step but the write runs on the GUI thread, so an
// image is never written twice at once; every wait has a limit, so the dialog never hangs.
#pragma once

#include "DChipVendorLibrary.h"
#include "FirmwareImageCheck.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>

class DUpdateFirmwareDia;

class FirmwareUpgradeRun : public QObject {
    Q_OBJECT
public:
    explicit FirmwareUpgradeRun(QObject* parent = nullptr);
    ~FirmwareUpgradeRun() override;

    void setChipVendorLibrary(const DChipVendorLibrary::EntryPoints& entries) { m_jl = entries; }
    // The images' folder (tests point it elsewhere).
    void setImageFolder(const QString& folder) { m_imageFolder = folder; }
    // How long the keyboard may take to come back in its update mode.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    void setDialog(DUpdateFirmwareDia* dialog) { m_dialog = dialog; }

    // A row's Update: `hidUsbOrDongle` 0 wired, else receiver.
    void start(const QString& hidPath, const QString& serial, const QString& modelCode, int hidUsbOrDongle);
    // A device with an update-mode id arrived.
    void bootloaderArrived();
    // A keyboard went away (ends the chip-vendor route's wait for the keyboard to leave).
    void keyboardRemoved();

    bool running() const { return m_phase != Phase::Idle; }
    int attempts() const { return m_attempts; }
    QString driveText() const { return m_driveText; }

signals:
    void finished(bool succeeded);

private:
    enum class Phase { Idle, LeavingJl, ProbingJl, WaitingBootloader, Writing };

    void fail(const QString& why);
    void succeed();
    void probeDrives();
    void searchBootloader();
    void startBinWrite(int handle);
    void onBinWriteDone(int handle, int result);
    void onJlWriteDone(int result);
    void forwardProgress(int total, int done);
    static void binProgressCallback(int total, int done);
    static void jlProgressCallback(int percent);

    DChipVendorLibrary::EntryPoints m_jl;
    QString m_imageFolder = QString::fromLatin1(FirmwareImageCheck::resourceFolder);
    QPointer<DUpdateFirmwareDia> m_dialog;
    Phase m_phase = Phase::Idle;
    QString m_model;
    int m_usbOrDongle = 0;
    int m_retryCount = 0;
    int m_attempts = 0;
    int m_timeoutMs = 30000;
    QString m_driveText = QStringLiteral("A:");
    bool m_keyboardRemoved = false;
    QElapsedTimer m_sinceStart;
    QTimer m_tick;     // the step timer of the waits
    QTimer m_deadline; // the whole wait for the update mode

    static std::atomic<FirmwareUpgradeRun*> s_current;
};
