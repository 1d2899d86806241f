#include "FirmwareUpgradeRun.h"

#include "DUpdateFirmwareDia.h"
#include "FirmwareFormat.h"
#include "dravik_sdk.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>

#include <list>
#include <memory>
#include <string>
#include <thread>

std::atomic<FirmwareUpgradeRun*> FirmwareUpgradeRun::s_current{nullptr};
std::atomic<int> FirmwareUpgradeRun::s_writesInFlight{0};

namespace {

// The keyboard leaves for its update mode within these (the first pause is the time it needs to
// take the report; the wait ends early when its removal is seen).
constexpr int kJlFirstPauseMs = 500;
constexpr int kJlLeaveWaitMs = 5000;
constexpr int kProbeIntervalMs = 500;
constexpr int kSearchIntervalMs = 1000;
constexpr int kMaxRetries = 3;
// After a failed write a bootloader that stays is found at once; one not seen again within this
// went away with the keyboard.
constexpr int kGoneAfterMs = 1000;
constexpr int kRetrySearchIntervalMs = 200;

QString probeErrorText(int code) {
    static const int listed[] = {-26, -25, -24, -23, -22, -21, -20, -18, -9, -6, -5, -3};
    for (int c : listed)
        if (c == code)
            return QStringLiteral("Error %1").arg(code);
    return QStringLiteral("Error -1");
}

QString upgradeErrorText(int code) {
    static const int listed[] = {-26, -25, -24, -23, -22, -21, -20, -18, -10, -9, -6, -5, -3, 0};
    for (int c : listed)
        if (c == code)
            return QStringLiteral("Error %1").arg(code);
    return QStringLiteral("Error -1");
}

// One worker in flight for as long as it lives.
struct WriteInFlight {
    std::atomic<int>& count;
    explicit WriteInFlight(std::atomic<int>& c) : count(c) { ++count; }
    ~WriteInFlight() { --count; }
    WriteInFlight(const WriteInFlight&) = delete;
    WriteInFlight& operator=(const WriteInFlight&) = delete;
};

QString disconnectedText() {
    return FirmwareUpgradeRun::tr("Update failed: the keyboard was disconnected during the update.");
}

QString tooSlowText() {
    return FirmwareUpgradeRun::tr("Update failed: the keyboard did not finish the update in time.");
}

QString notTakenText() {
    return FirmwareUpgradeRun::tr("Update failed: the keyboard did not take the firmware image.");
}

// What the user is told about a result of the chip-vendor library.
QString chipVendorFailureText(int code) {
    switch (code) {
    case dravik::fw::kJlDeviceGone:
        return disconnectedText();
    case dravik::fw::kJlNameTaken:
        return FirmwareUpgradeRun::tr(
            "Update failed: a link or special file is in the way on the keyboard's update drive.");
    case dravik::fw::kJlNoVerdict:
        return tooSlowText();
    case dravik::fw::kJlDamaged:
    case dravik::fw::kJlWriteFailed:
        return notTakenText();
    default:
        return QString();
    }
}

} // namespace

FirmwareUpgradeRun::FirmwareUpgradeRun(QObject* parent) : QObject(parent) {
    FirmwareImageCheck::ensureImagesLoaded();
    m_tick.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_phase == Phase::WaitingBootloader || m_phase == Phase::ProbingJl || m_phase == Phase::LeavingJl)
            fail(QStringLiteral("the keyboard did not come back in its update mode"),
                 tr("Update failed: the keyboard did not come back in its update mode."));
        else if (m_phase == Phase::Writing)
            // The worker may still be stuck inside the write; its result, should it come, is dropped.
            fail(QStringLiteral("the write did not end within %1 ms").arg(m_writeTimeoutMs), tooSlowText());
    });
}

FirmwareUpgradeRun::~FirmwareUpgradeRun() {
    FirmwareUpgradeRun* self = this;
    s_current.compare_exchange_strong(self, nullptr);
}

void FirmwareUpgradeRun::start(const QString& hidPath, const QString& serial, const QString& modelCode,
                               int hidUsbOrDongle) {
    qDebug().noquote() << "----------------------------------------- strHidPath:" << hidPath
                       << "  strSN:" << serial << "  strHidName:" << modelCode;
    if (m_phase != Phase::Idle) {
        qWarning() << "[Firmware] an upgrade is already running; the new start is refused";
        return;
    }
    if (s_writesInFlight.load() > 0) {
        fail(QStringLiteral("the write of an earlier upgrade has not returned"),
             tr("Update failed: the previous update has not ended yet."));
        return;
    }
    m_retryCount = 0;
    m_attempts = 0;
    m_keyboardRemoved = false;
    m_model = modelCode;
    m_usbOrDongle = hidUsbOrDongle;
    m_tick.disconnect(this);
    switch (FirmwareImageCheck::routeFor(modelCode)) {
    case FirmwareImageCheck::Route::ChipVendor:
        if (!m_jl.complete()) {
            fail(QStringLiteral("the chip-vendor library is not available"));
            return;
        }
        m_phase = Phase::LeavingJl;
        m_sinceStart.start();
        m_deadline.start(m_timeoutMs);
        // First the pause the keyboard needs, then until it is seen leaving (at most 5 s).
        connect(&m_tick, &QTimer::timeout, this, [this] {
            if (m_phase != Phase::LeavingJl)
                return;
            if (m_keyboardRemoved || m_sinceStart.elapsed() >= kJlFirstPauseMs + kJlLeaveWaitMs) {
                m_phase = Phase::ProbingJl;
                probeDrives();
            } else {
                m_tick.start(50);
            }
        });
        m_tick.start(kJlFirstPauseMs);
        break;
    case FirmwareImageCheck::Route::Sdk: {
        const QString image = FirmwareImageCheck::imageName(modelCode, hidUsbOrDongle);
        if (!QFile::exists(m_imageFolder + image)) {
            fail(QStringLiteral("no image ") + image);
            return;
        }
        m_phase = Phase::WaitingBootloader;
        m_deadline.start(m_timeoutMs);
        // The arrival starts the search; looking again now and then covers an arrival that came
        // before the start or a bootloader that could not be opened at first.
        connect(&m_tick, &QTimer::timeout, this, [this] {
            if (m_phase == Phase::WaitingBootloader)
                searchBootloader();
        });
        m_tick.start(kSearchIntervalMs);
        break;
    }
    case FirmwareImageCheck::Route::None:
        fail(QStringLiteral("no upgrade route for ") + modelCode);
        break;
    }
}

void FirmwareUpgradeRun::keyboardRemoved() {
    m_keyboardRemoved = true;
}

void FirmwareUpgradeRun::bootloaderArrived() {
    if (m_phase != Phase::WaitingBootloader) {
        // Nobody asked for an upgrade: a keyboard that starts in its update mode is left alone.
        qInfo() << "---------- *** [Firmware] keyboard in update mode: no upgrade pending *** ----------";
        return;
    }
    searchBootloader();
}

void FirmwareUpgradeRun::probeDrives() {
    if (m_phase != Phase::ProbingJl)
        return;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        m_driveText = QString(QLatin1Char(letter)) + QLatin1Char(':');
        qDebug().noquote()
            << "--------------------------------------- ************************* JL try deviceLetterStr:"
            << m_driveText;
        char pidVid[16] = {};
        char version[8] = {};
        const int result = m_jl.JL_queryDevicePidVid(letter, pidVid, 16, version, 8);
        if (result == 0) {
            m_phase = Phase::Writing;
            m_tick.stop();
            m_deadline.start(m_writeTimeoutMs);
            const int attempt = ++m_attempts;
            s_current = this;
            const auto upgrade = m_jl.JL_upgradeDevice;
            QPointer<FirmwareUpgradeRun> self(this);
            auto inFlight = std::make_shared<WriteInFlight>(s_writesInFlight);
            std::thread([self, upgrade, letter, attempt, inFlight] {
                const int r = upgrade(letter, 1, 1, &FirmwareUpgradeRun::jlProgressCallback);
                if (self)
                    QMetaObject::invokeMethod(
                        self.data(),
                        [self, r, attempt] {
                            if (self && self->resultStillAwaited(attempt))
                                self->onJlWriteDone(r);
                        },
                        Qt::QueuedConnection);
            }).detach();
            return;
        }
        if (result != -5) {
            qDebug().noquote() << probeErrorText(result);
            fail(probeErrorText(result));
            return;
        }
    }
    // No volume yet: a drive can take a moment to appear; look again until the limit.
    if (m_deadline.isActive()) {
        m_tick.disconnect(this);
        connect(&m_tick, &QTimer::timeout, this, &FirmwareUpgradeRun::probeDrives);
        m_tick.start(kProbeIntervalMs);
        return;
    }
    qDebug().noquote() << probeErrorText(-5);
    fail(probeErrorText(-5));
}

void FirmwareUpgradeRun::searchBootloader() {
    if (m_phase != Phase::WaitingBootloader)
        return;
    std::list<std::string> paths;
    CDravikHid_GetUpdateModePathList(&paths);
    for (const std::string& path : paths) {
        const int handle = CDravikHid_OpenPath(path.c_str());
        if (handle != 0) {
            startBinWrite(handle);
            return;
        }
    }
    if (m_retryCount > 0) {
        if (m_sinceFailedWrite.elapsed() >= kGoneAfterMs) {
            fail(QStringLiteral("the bootloader went away during the write"), disconnectedText());
            return;
        }
        m_tick.start(kRetrySearchIntervalMs);
        return;
    }
    m_tick.start(kSearchIntervalMs);
}

void FirmwareUpgradeRun::startBinWrite(int handle) {
    const QString name = FirmwareImageCheck::imageName(m_model, m_usbOrDongle);
    auto folder = std::make_shared<QTemporaryDir>();
    const QString copy = folder->path() + QLatin1Char('/') + name;
    if (!folder->isValid() || !QFile::copy(m_imageFolder + name, copy)) {
        CDravikHid_Close(handle);
        fail(QStringLiteral("the image could not be prepared"));
        return;
    }
    m_phase = Phase::Writing;
    m_tick.stop();
    m_deadline.start(m_writeTimeoutMs);
    const int attempt = ++m_attempts;
    s_current = this;
    const int isDongle = m_usbOrDongle != 0 ? 1 : 0;
    const QByteArray path = QFile::encodeName(copy);
    QPointer<FirmwareUpgradeRun> self(this);
    auto inFlight = std::make_shared<WriteInFlight>(s_writesInFlight);
    std::thread([self, handle, folder, path, isDongle, attempt, inFlight] {
        const int r = CDravikHid_FirmwareUpgrade(handle, path.constData(), 0x80000, 0, isDongle,
                                                 &FirmwareUpgradeRun::binProgressCallback);
        // The handle is the worker's to close once the write returned, also when nobody waits
        // for the result any more.
        if (!self) {
            CDravikHid_Close(handle);
            return;
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, handle, r, attempt] {
                if (self && self->resultStillAwaited(attempt))
                    self->onBinWriteDone(handle, r);
                else
                    CDravikHid_Close(handle);
            },
            Qt::QueuedConnection);
    }).detach();
}

void FirmwareUpgradeRun::onBinWriteDone(int handle, int result) {
    CDravikHid_Close(handle);
    if (result == 0) {
        succeed();
        return;
    }
    if (m_retryCount >= kMaxRetries) {
        fail(QStringLiteral("the image was refused %1 times").arg(m_attempts), notTakenText());
        return;
    }
    ++m_retryCount;
    m_phase = Phase::WaitingBootloader;
    m_deadline.start(m_timeoutMs);
    m_sinceFailedWrite.start();
    searchBootloader();
}

void FirmwareUpgradeRun::onJlWriteDone(int result) {
    if (result == 0) {
        succeed();
        return;
    }
    qDebug().noquote() << upgradeErrorText(result);
    fail(upgradeErrorText(result), chipVendorFailureText(result));
}

void FirmwareUpgradeRun::forwardProgress(int total, int done) {
    if (m_dialog)
        m_dialog->setUpgradeProgress(total, done);
}

void FirmwareUpgradeRun::binProgressCallback(int total, int done) {
    if (FirmwareUpgradeRun* run = s_current.load())
        QMetaObject::invokeMethod(
            run, [run, total, done] { run->forwardProgress(total, done); }, Qt::QueuedConnection);
}

void FirmwareUpgradeRun::jlProgressCallback(int percent) {
    binProgressCallback(100, percent);
}

void FirmwareUpgradeRun::succeed() {
    m_phase = Phase::Idle;
    m_tick.stop();
    m_deadline.stop();
    s_current = nullptr;
    qInfo() << "[Firmware] upgrade written";
    if (m_dialog)
        m_dialog->notifyUpgradeSucceeded();
    emit finished(true);
}

void FirmwareUpgradeRun::fail(const QString& why, const QString& told) {
    m_phase = Phase::Idle;
    m_tick.stop();
    m_deadline.stop();
    s_current = nullptr;
    qWarning().noquote() << "[Firmware] upgrade failed:" << why;
    if (m_dialog)
        m_dialog->notifyUpgradeFailed(told);
    emit finished(false);
}
