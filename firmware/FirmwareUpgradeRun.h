// Carries out one firmware upgrade after a row's Update: waits for the keyboard to come back in
// its update mode, writes the image on a worker thread, retries the SDK route, and reports
// progress and the result to the dialog. Every step but the write runs on the GUI thread, and a
// start waits for the last write to have returned, so an image is never written twice at once;
// every wait, the write included, has a limit, so the dialog never hangs. A failure tells the user
// what happened.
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
    // How long one write may take, the keyboard's verdict included.
    void setWriteTimeoutMs(int ms) { m_writeTimeoutMs = ms; }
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
    // Whether a write is still inside the SDK or the library, also one whose upgrade has ended.
    static bool writeInFlight() { return s_writesInFlight.load() > 0; }

signals:
    void finished(bool succeeded);

private:
    enum class Phase { Idle, LeavingJl, ProbingJl, WaitingBootloader, Writing };

    // `why` goes to the log; `told` is what the user reads (translated), the plain failure when empty.
    void fail(const QString& why, const QString& told = QString());
    void succeed();
    void probeDrives();
    void searchBootloader();
    void startBinWrite(int handle);
    void onBinWriteDone(int handle, int result);
    void onJlWriteDone(int result);
    // The worker's result, on the GUI thread; dropped when the attempt it belongs to has ended.
    bool resultStillAwaited(int attempt) const { return m_phase == Phase::Writing && attempt == m_attempts; }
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
    int m_writeTimeoutMs = 120000;
    QString m_driveText = QStringLiteral("A:");
    bool m_keyboardRemoved = false;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceFailedWrite; // a bootloader not back soon after a failed write went away
    QTimer m_tick;                    // the step timer of the waits
    QTimer m_deadline;                // the whole wait for the update mode

    static std::atomic<FirmwareUpgradeRun*> s_current;
    // Writes still inside the SDK or the library, of this run or one that ended without them.
    static std::atomic<int> s_writesInFlight;
};
