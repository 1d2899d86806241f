// Carries out one firmware upgrade after a row's Update: waits for the keyboard to come back in
// its update mode, writes the image on a worker thread, retries the SDK route, and reports
// progress and the result to the dialog. Every step but the write runs on the GUI thread, and a
// start waits for the last write to have returned, so an image is never written twice at once;
// every wait, the write included, has a limit, so the dialog never hangs. What decides the result
// is what the keyboard reports once it is back: an upgrade succeeded when it runs the image's
// version, whatever the update device said or left unsaid. A keyboard that goes away fails the
// upgrade at once, and a failure tells the user what happened.
#pragma once

#include "DChipVendorLibrary.h"
#include "FirmwareImageCheck.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <list>
#include <optional>
#include <string>

class DDeviceKeyboardLink;
class DUpdateFirmwareDia;

class FirmwareUpgradeRun : public QObject {
    Q_OBJECT
public:
    explicit FirmwareUpgradeRun(QObject* parent = nullptr);
    // The failure told when the keyboard comes back on a version other than the image's.
    static QString stillReportsText(const QString& reported, const QString& expected);
    ~FirmwareUpgradeRun() override;

    void setChipVendorLibrary(const DChipVendorLibrary::EntryPoints& entries) { m_jl = entries; }
    // The images' folder (tests point it elsewhere).
    void setImageFolder(const QString& folder) { m_imageFolder = folder; }
    // How long the keyboard may take to come back in its update mode, and after the write to come
    // back as a keyboard while its update device is still there.
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    // How long one write may take, the keyboard's verdict included.
    void setWriteTimeoutMs(int ms) { m_writeTimeoutMs = ms; }
    void setDialog(DUpdateFirmwareDia* dialog) { m_dialog = dialog; }
    // The links of the plugged keyboards by path, as the device page holds them: what a keyboard
    // answered when its link asked for its serial number tells the upgraded keyboard from another
    // one of its model. The run never opens a keyboard of its own for that.
    using KeyboardLinks = std::function<QMap<QString, DDeviceKeyboardLink*>()>;
    void setKeyboardLinks(KeyboardLinks links) { m_links = std::move(links); }

    // A row's Update: `hidUsbOrDongle` 0 wired, else receiver.
    void start(const QString& hidPath, const QString& serial, const QString& modelCode, int hidUsbOrDongle);
    // A device with an update-mode id arrived.
    void bootloaderArrived();
    // A keyboard went away: look at once instead of at the next turn.
    void keyboardRemoved();

    bool running() const { return m_phase != Phase::Idle; }
    int attempts() const { return m_attempts; }
    QString driveText() const { return m_driveText; }
    // The firmware version the keyboard must report after the upgrade (the image's own).
    QString expectedVersion() const { return m_expectedVersion; }
    // Whether a write is still inside the SDK or the library, also one whose upgrade has ended.
    static bool writeInFlight() { return s_writesInFlight.load() > 0; }
    // How often the run has looked at the plugged keyboards for the upgraded one so far.
    int looks() const { return m_looks; }

    // How long after the write the keyboard may be neither in its update mode nor back before it
    // counts as gone.
    static constexpr int kGoneAfterMs = 1000;
    // How long after it left the keyboard may take to show up in its update mode. It is given five
    // seconds to leave and its update device is there as it goes (a drive is looked for right after
    // the keyboard went); an update device, a drive above all, may take a moment longer to appear
    // on a busy machine. One that has not come by then was pulled out or will not come.
    static constexpr int kBackInUpdateModeMs = 8000;
    // How long a keyboard of the upgraded one's model and connection may be plugged with no answer
    // to its link's serial-number inquiry, once the image is written, before it is judged by model
    // and connection alone.
    static constexpr int kSerialReplyMs = 3000;

signals:
    // Once per start; and once more, true, when a keyboard given up for gone comes back later on
    // the new firmware after all.
    void finished(bool succeeded);

private:
    enum class Phase { Idle, ProbingJl, WaitingBootloader, Writing, AwaitingReturn };

    // `why` goes to the log; `told` is what the user reads (translated), the plain failure when empty;
    // `reported` the version the keyboard reports now, empty while it is not back.
    void fail(const QString& why, const QString& told = QString(), const QString& reported = QString());
    void succeed(const QString& reported);
    void onTick();
    void probeDrives();
    void searchBootloader();
    // While the update device is awaited and not there: fails the upgrade once the keyboard has
    // been away for kBackInUpdateModeMs, or is back in its normal mode; true when it did.
    bool failedAsNotBack();
    // The run's side of a write about to start; the attempt's number.
    int beginWrite();
    void startBinWrite(int handle);
    void startJlWrite(char letter);
    void onBinWriteDone(int handle, int result);
    void onJlWriteDone(int result);
    // After a write: the verdict comes from the keyboard once it is back.
    void awaitReturn();
    void lookForReturn();
    // The keyboard being upgraded, there as a keyboard (before it left or back): its firmware
    // version; nothing while it is not. Judged by its serial number, never by a path that merely
    // is new: any other keyboard may be plugged or pulled during the run. `pending`, when given,
    // tells whether a keyboard that may be the upgraded one has not answered its serial number yet.
    std::optional<QString> returnedVersion(bool* pending = nullptr);
    enum class Judged { Upgraded, Other, NotYet };
    // One plugged keyboard of the upgraded one's model and connection; the judgement and its reason
    // go to the log when they change.
    Judged judge(const QString& path);
    // Other keyboards of the start no longer listed are forgotten: their paths are free for the
    // keyboard being upgraded to come back on.
    void forgetOthersGone(const std::list<std::string>& paths);
    bool updateDevicePresent() const;
    // An update-mode device opened, 0 when none is there or none opens.
    static int openUpdateDevice(bool* listed);
    // A keyboard given up for gone: watched a while longer in case it comes back on the new firmware.
    void startLateWatch();
    void stopLateWatch();
    void lookLate();
    // The worker's result, on the GUI thread; dropped when the attempt it belongs to has ended.
    bool resultStillAwaited(int attempt) const { return m_phase == Phase::Writing && attempt == m_attempts; }
    void forwardProgress(int total, int done);
    static void binProgressCallback(int total, int done);
    static void jlProgressCallback(int percent);

    DChipVendorLibrary::EntryPoints m_jl;
    QString m_imageFolder = QString::fromLatin1(FirmwareImageCheck::resourceFolder);
    QPointer<DUpdateFirmwareDia> m_dialog;
    Phase m_phase = Phase::Idle;
    FirmwareImageCheck::Route m_route = FirmwareImageCheck::Route::None;
    QString m_hidPath;
    QString m_model;
    int m_usbOrDongle = 0;
    QString m_expectedVersion;
    // The upgraded keyboard's serial number; empty when it had none that was its own.
    QString m_serial;
    KeyboardLinks m_links;
    int m_looks = 0;
    // Keyboards that may be the upgraded one and have not answered their serial number, since when
    // they are seen; and the last judgement told of each path.
    QHash<QString, QElapsedTimer> m_awaitingSerial;
    QHash<QString, QString> m_judgements;
    // Keyboards plugged when the upgrade started, other than the one upgraded, and those plugged as
    // its write began: unless its serial number says otherwise, none is taken for it while it stays
    // plugged.
    QSet<QString> m_otherKeyboards;
    int m_retryCount = 0;
    int m_attempts = 0;
    int m_timeoutMs = 30000;
    int m_writeTimeoutMs = 120000;
    QString m_driveText = QStringLiteral("A:");
    // An update device was announced or listed while the run waited for one.
    bool m_updateDeviceSeen = false;
    // The keyboard was seen gone while the run waited for its update device.
    bool m_leftForUpdateMode = false;
    // Of the last write: its result, and whether the transfer broke off before the image was whole.
    bool m_lastWriteOk = false;
    bool m_transferBrokeOff = false;
    int m_progressTotal = 0;
    int m_progressDone = 0;
    QElapsedTimer m_nothingThereFor; // neither update device nor keyboard since then
    QElapsedTimer m_sinceWrite;      // the last write's end
    QTimer m_tick;                   // the step timer of the waits
    QTimer m_deadline;               // the whole wait of the current phase
    QTimer m_lateTick;
    QElapsedTimer m_lateSince;

    static std::atomic<FirmwareUpgradeRun*> s_current;
    // Writes still inside the SDK or the library, of this run or one that ended without them.
    static std::atomic<int> s_writesInFlight;
};
