#include "FirmwareUpgradeRun.h"

#include "DDeviceKeyboardLink.h"
#include "DDeviceReportParser.h"
#include "DUpdateFirmwareDia.h"
#include "FirmwareFormat.h"
#include "SentenceText.h"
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

// The update device is looked for this often: a keyboard pulled out while it is there must be
// noticed long before anyone would give up waiting for it.
constexpr int kProbeIntervalMs = 100;
constexpr int kSearchIntervalMs = 200;
constexpr int kReturnIntervalMs = 100;
constexpr int kLateIntervalMs = 250;
constexpr int kMaxRetries = 3;
// A bootloader still there right after a finish that went wrong may be on its way out (a keyboard
// that took the image without a word, or restarts on its old firmware): it is written again only
// once it stayed this long, so a second transfer never runs into a restart.
constexpr int kSettleMs = 1000;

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

QString notBackText() {
    return FirmwareUpgradeRun::tr("Update failed: the keyboard did not come back in its update mode.");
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

QString fieldText(const char* field, size_t size) {
    return QString::fromUtf8(field, static_cast<int>(qstrnlen(field, size)));
}

std::list<std::string> keyboardPaths() {
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    return paths;
}

std::list<std::string> updateModePaths() {
    std::list<std::string> paths;
    CDravikHid_GetUpdateModePathList(&paths);
    return paths;
}

} // namespace

QString FirmwareUpgradeRun::stillReportsText(const QString& reported, const QString& expected) {
    return tr("Update failed: the keyboard still reports %1 (expected %2).")
        .arg(SentenceText::name(reported), SentenceText::name(expected));
}

FirmwareUpgradeRun::FirmwareUpgradeRun(QObject* parent) : QObject(parent) {
    FirmwareImageCheck::ensureImagesLoaded();
    m_tick.setSingleShot(true);
    m_deadline.setSingleShot(true);
    m_lateTick.setSingleShot(true);
    connect(&m_tick, &QTimer::timeout, this, &FirmwareUpgradeRun::onTick);
    connect(&m_lateTick, &QTimer::timeout, this, &FirmwareUpgradeRun::lookLate);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        switch (m_phase) {
        case Phase::WaitingBootloader:
        case Phase::ProbingJl:
            fail(QStringLiteral("the keyboard did not come back in its update mode"), notBackText());
            break;
        case Phase::Writing:
            // The worker may still be stuck inside the write; its result, should it come, is dropped.
            fail(QStringLiteral("the write did not end within %1 ms").arg(m_writeTimeoutMs), tooSlowText());
            break;
        case Phase::AwaitingReturn:
            fail(QStringLiteral("the keyboard did not come back from its update mode within %1 ms")
                     .arg(m_timeoutMs),
                 tooSlowText());
            break;
        case Phase::Idle:
            break;
        }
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
    stopLateWatch();
    if (s_writesInFlight.load() > 0) {
        fail(QStringLiteral("the write of an earlier upgrade has not returned"),
             tr("Update failed: the previous update has not ended yet."));
        return;
    }
    m_retryCount = 0;
    m_attempts = 0;
    m_updateDeviceSeen = false;
    m_leftForUpdateMode = false;
    m_nothingThereFor.invalidate();
    m_hidPath = hidPath;
    m_model = modelCode;
    m_usbOrDongle = hidUsbOrDongle;
    m_expectedVersion.clear();
    // A serial number the keyboard did not give itself (the link wrote a new one) is still the
    // keyboard's now; only one that could never be kept tells nothing.
    m_serial = DDeviceReportParser::isSerialNumberKept(serial) ? serial : QString();
    m_looks = 0;
    m_awaitingSerial.clear();
    m_judgements.clear();
    qInfo().noquote() << "[Firmware] upgrading" << hidPath << modelCode
                      << (m_serial.isEmpty()
                              ? QStringLiteral("with no serial number: its return is judged by "
                                               "model and connection")
                              : QStringLiteral("serial number ") + m_serial);
    m_otherKeyboards.clear();
    for (const std::string& path : keyboardPaths())
        m_otherKeyboards.insert(QString::fromLatin1(path.c_str()));
    m_otherKeyboards.remove(hidPath);
    m_route = FirmwareImageCheck::routeFor(modelCode);
    switch (m_route) {
    case FirmwareImageCheck::Route::ChipVendor: {
        if (!m_jl.complete()) {
            fail(QStringLiteral("the chip-vendor library is not available"));
            return;
        }
        // The library writes the image the check loaded last; that image's version is the one
        // the keyboard must come back with.
        char name[17] = {};
        char version[4] = {};
        if (m_jl.JL_getUfwPidVid(name, 17, version, 4) == 0)
            m_expectedVersion = QString::fromLatin1(version, static_cast<int>(qstrnlen(version, 4)));
        m_phase = Phase::ProbingJl;
        m_deadline.start(m_timeoutMs);
        // The volume is looked for from the start: one that comes and goes again before the run
        // saw it would leave nothing to tell that the keyboard went.
        m_tick.start(kProbeIntervalMs);
        break;
    }
    case FirmwareImageCheck::Route::Sdk: {
        const QString image = FirmwareImageCheck::imageName(modelCode, hidUsbOrDongle);
        QFile file(m_imageFolder + image);
        if (!file.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("no image ") + image);
            return;
        }
        m_expectedVersion =
            FirmwareImageCheck::binIdentityFields(file.read(qint64(dravik::fw::kMaxBinImage))).at(5);
        m_phase = Phase::WaitingBootloader;
        m_deadline.start(m_timeoutMs);
        // The arrival starts the search; looking now and then covers an arrival that came
        // before the start or a bootloader that could not be opened at first.
        m_tick.start(kSearchIntervalMs);
        break;
    }
    case FirmwareImageCheck::Route::None:
        fail(QStringLiteral("no upgrade route for ") + modelCode);
        break;
    }
}

void FirmwareUpgradeRun::keyboardRemoved() {
    if (m_phase != Phase::Idle || m_lateSince.isValid())
        forgetOthersGone(keyboardPaths());
    if (m_phase == Phase::ProbingJl || m_phase == Phase::AwaitingReturn)
        onTick();
}

void FirmwareUpgradeRun::bootloaderArrived() {
    switch (m_phase) {
    case Phase::WaitingBootloader:
        // Announced: should it be gone by now, the keyboard was pulled out in its update mode.
        m_updateDeviceSeen = true;
        searchBootloader();
        break;
    case Phase::AwaitingReturn:
        lookForReturn();
        break;
    case Phase::Idle:
        // Nobody asked for an upgrade: a keyboard that starts in its update mode is left alone.
        qInfo() << "---------- *** [Firmware] keyboard in update mode: no upgrade pending *** ----------";
        break;
    default:
        break;
    }
}

void FirmwareUpgradeRun::onTick() {
    switch (m_phase) {
    case Phase::ProbingJl:
        probeDrives();
        break;
    case Phase::WaitingBootloader:
        searchBootloader();
        break;
    case Phase::AwaitingReturn:
        lookForReturn();
        break;
    default:
        break;
    }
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
            startJlWrite(letter);
            return;
        }
        if (result != -5) {
            qDebug().noquote() << probeErrorText(result);
            fail(probeErrorText(result), chipVendorFailureText(result));
            return;
        }
    }
    // No volume yet: a drive can take a moment to appear; look again until the limit.
    if (failedAsNotBack())
        return;
    m_tick.start(kProbeIntervalMs);
}

bool FirmwareUpgradeRun::failedAsNotBack() {
    // Only the keyboard being upgraded counts: another one plugged meanwhile is no sign of it.
    bool pending = false;
    const std::optional<QString> reported = returnedVersion(&pending);
    if (reported) {
        if (m_leftForUpdateMode) {
            // Gone and back as a keyboard: it did not take its update mode, or could not offer its
            // update device, and went on as it was.
            fail(QStringLiteral("the keyboard came back without its update mode"), notBackText(), *reported);
            return true;
        }
        // Not on its way yet: the run's own limit holds.
        m_nothingThereFor.invalidate();
        return false;
    }
    // A keyboard that may be this one is there and not judged yet: neither there nor gone so far.
    if (pending)
        return false;
    m_leftForUpdateMode = true;
    if (!m_nothingThereFor.isValid()) {
        m_nothingThereFor.start();
        return false;
    }
    if (m_nothingThereFor.elapsed() < kBackInUpdateModeMs)
        return false;
    fail(QStringLiteral("the keyboard left and was not in its update mode %1 ms later")
             .arg(m_nothingThereFor.elapsed()),
         notBackText());
    return true;
}

int FirmwareUpgradeRun::beginWrite() {
    // The keyboard being upgraded is its update device now: a keyboard listed as the write begins is
    // another one for as long as it stays, told its serial number or not.
    for (const std::string& path : keyboardPaths())
        m_otherKeyboards.insert(QString::fromLatin1(path.c_str()));
    m_phase = Phase::Writing;
    m_tick.stop();
    m_deadline.start(m_writeTimeoutMs);
    m_progressTotal = 0;
    m_progressDone = 0;
    s_current = this;
    return ++m_attempts;
}

void FirmwareUpgradeRun::startJlWrite(char letter) {
    const int attempt = beginWrite();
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
}

int FirmwareUpgradeRun::openUpdateDevice(bool* listed) {
    const std::list<std::string> paths = updateModePaths();
    if (listed)
        *listed = !paths.empty();
    for (const std::string& path : paths) {
        const int handle = CDravikHid_OpenPath(path.c_str());
        if (handle > 0)
            return handle;
    }
    return 0;
}

void FirmwareUpgradeRun::searchBootloader() {
    if (m_phase != Phase::WaitingBootloader)
        return;
    bool listed = false;
    if (const int handle = openUpdateDevice(&listed)) {
        startBinWrite(handle);
        return;
    }
    if (listed) {
        // There, but not to be opened yet (its access rights may still be on their way).
        m_updateDeviceSeen = true;
        m_nothingThereFor.invalidate();
    } else if (m_updateDeviceSeen) {
        fail(QStringLiteral("the keyboard's update device went away before the write"), disconnectedText());
        return;
    } else if (failedAsNotBack()) {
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
    const int attempt = beginWrite();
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
    m_lastWriteOk = result == 0;
    // A transfer that failed before every block was taken left the old firmware in place; one that
    // failed at the finish (refused, silent, an answer cut short) may have been taken all the same.
    m_transferBrokeOff = !m_lastWriteOk && (m_progressTotal <= 0 || m_progressDone < m_progressTotal);
    if (!m_lastWriteOk)
        qWarning().noquote() << "[Firmware] write attempt" << m_attempts << "failed"
                             << (m_transferBrokeOff ? "during the transfer" : "at the finish");
    awaitReturn();
}

void FirmwareUpgradeRun::onJlWriteDone(int result) {
    if (result != dravik::fw::kJlOk && result != dravik::fw::kJlDeviceGone) {
        // The keyboard refused the image, or the library could not write it: the old firmware stays.
        qDebug().noquote() << upgradeErrorText(result);
        fail(upgradeErrorText(result), chipVendorFailureText(result));
        return;
    }
    if (result != dravik::fw::kJlOk)
        qDebug().noquote() << upgradeErrorText(result);
    m_lastWriteOk = result == dravik::fw::kJlOk;
    // The volume went away before the keyboard's verdict: pulled out, unless the keyboard comes
    // back on the new firmware.
    m_transferBrokeOff = !m_lastWriteOk;
    awaitReturn();
}

void FirmwareUpgradeRun::awaitReturn() {
    m_phase = Phase::AwaitingReturn;
    m_tick.stop();
    m_deadline.start(m_timeoutMs);
    m_nothingThereFor.invalidate();
    m_sinceWrite.start();
    lookForReturn();
}

void FirmwareUpgradeRun::lookForReturn() {
    if (m_phase != Phase::AwaitingReturn)
        return;
    if (m_expectedVersion.isEmpty() && m_lastWriteOk) {
        // An image that names no version: nothing to compare, the write's own result decides.
        succeed(returnedVersion().value_or(QString()));
        return;
    }
    bool pending = false;
    if (const std::optional<QString> version = returnedVersion(&pending)) {
        if (FirmwareImageCheck::compareVersions(version->toUtf8(), m_expectedVersion.toUtf8()) == 0) {
            succeed(*version);
        } else if (m_transferBrokeOff) {
            fail(QStringLiteral("the transfer broke off; the keyboard is back on %1").arg(*version),
                 disconnectedText(), *version);
        } else {
            fail(QStringLiteral("the keyboard is back on %1, not %2").arg(*version, m_expectedVersion),
                 stillReportsText(*version, m_expectedVersion), *version);
        }
        return;
    }
    if (pending) {
        // A keyboard that may be this one, back and not judged yet.
        m_nothingThereFor.invalidate();
    } else if (updateDevicePresent()) {
        m_nothingThereFor.invalidate();
        const bool settled = m_transferBrokeOff || m_sinceWrite.elapsed() >= kSettleMs;
        if (!m_lastWriteOk && m_route == FirmwareImageCheck::Route::Sdk && settled) {
            // Still in its update mode after a failed write: it did not take the image.
            if (m_retryCount >= kMaxRetries) {
                fail(QStringLiteral("the image was refused %1 times").arg(m_attempts), notTakenText());
                return;
            }
            if (const int handle = openUpdateDevice(nullptr)) {
                ++m_retryCount;
                startBinWrite(handle);
                return;
            }
        }
    } else if (!m_nothingThereFor.isValid()) {
        m_nothingThereFor.start();
    } else if (m_nothingThereFor.elapsed() >= kGoneAfterMs) {
        fail(QStringLiteral("neither the keyboard nor its update device is there"), disconnectedText());
        // Given up for gone, though it may only be slow to start: a keyboard that turns up on the
        // new firmware is told as the success it is.
        if (!m_transferBrokeOff && !m_expectedVersion.isEmpty())
            startLateWatch();
        return;
    }
    m_tick.start(kReturnIntervalMs);
}

void FirmwareUpgradeRun::forgetOthersGone(const std::list<std::string>& paths) {
    QSet<QString> listed;
    for (const std::string& path : paths)
        listed.insert(QString::fromLatin1(path.c_str()));
    m_otherKeyboards.intersect(listed);
}

std::optional<QString> FirmwareUpgradeRun::returnedVersion(bool* pending) {
    ++m_looks;
    if (pending)
        *pending = false;
    const std::list<std::string> paths = keyboardPaths();
    forgetOthersGone(paths);
    QSet<QString> listed;
    std::optional<QString> found;
    for (const std::string& p : paths) {
        const QString path = QString::fromLatin1(p.c_str());
        listed.insert(path);
        if (found)
            continue;
        hidStu hid{};
        firmwareStu firmware{};
        if (!CDravikHid_GetHidAndFirmwareInfoStu(p.c_str(), &hid, &firmware))
            continue;
        // Of another model, or of this model on its other connection: another keyboard.
        if (fieldText(hid.hidName, sizeof hid.hidName) != m_model ||
            (hid.hidUsbOrDongle != 0) != (m_usbOrDongle != 0))
            continue;
        switch (judge(path)) {
        case Judged::Upgraded:
            found = fieldText(firmware.version, sizeof firmware.version);
            break;
        case Judged::NotYet:
            if (pending)
                *pending = true;
            break;
        case Judged::Other:
            break;
        }
    }
    // A keyboard that went is judged afresh when it is plugged again: it may be another one.
    for (auto it = m_awaitingSerial.begin(); it != m_awaitingSerial.end();)
        it = listed.contains(it.key()) ? std::next(it) : m_awaitingSerial.erase(it);
    for (auto it = m_judgements.begin(); it != m_judgements.end();)
        it = listed.contains(it.key()) ? std::next(it) : m_judgements.erase(it);
    return found;
}

FirmwareUpgradeRun::Judged FirmwareUpgradeRun::judge(const QString& path) {
    Judged judged = Judged::NotYet;
    QString why;
    const DDeviceKeyboardLink* link =
        m_serial.isEmpty() || !m_links ? nullptr : m_links().value(path, nullptr);
    const DDeviceKeyboardLink::SerialReply reply =
        link != nullptr ? link->serialReply() : DDeviceKeyboardLink::SerialReply::None;
    if (reply == DDeviceKeyboardLink::SerialReply::Own) {
        m_awaitingSerial.remove(path);
        // Its own serial number says which keyboard it is, whether it was there at the start or not.
        if (link->getSerialNumber() == m_serial) {
            judged = Judged::Upgraded;
            why = QStringLiteral("the upgraded keyboard: it reports its serial number");
        } else {
            judged = Judged::Other;
            why = QStringLiteral("another keyboard: it reports serial number ") + link->getSerialNumber();
        }
    } else if (m_otherKeyboards.contains(path)) {
        // Listed without a break since the start, or since the write began: never the keyboard that
        // left.
        judged = Judged::Other;
        why = QStringLiteral("another keyboard: plugged since the start or the write");
    } else {
        if (m_serial.isEmpty()) {
            why = QStringLiteral("the upgrade has no serial number to compare");
        } else if (reply == DDeviceKeyboardLink::SerialReply::NotValid) {
            why = QStringLiteral("it reports no valid serial number");
        } else {
            // Its link may not be there yet, or not have had the answer.
            auto since = m_awaitingSerial.find(path);
            if (since == m_awaitingSerial.end()) {
                since = m_awaitingSerial.insert(path, QElapsedTimer());
                since->start();
            }
            // Before the write, a keyboard taken for this one ends the run as "not back in its update
            // mode" and leaves this one there: one that only answers late waits for its answer, under
            // the run's own limit. After the write, the upgraded keyboard itself may answer no more.
            if (m_phase == Phase::AwaitingReturn && since->elapsed() >= kSerialReplyMs)
                why = QStringLiteral("it told no serial number within %1 ms").arg(kSerialReplyMs);
        }
        if (!why.isEmpty()) {
            judged = Judged::Upgraded;
            why = QStringLiteral("the upgraded keyboard by model and connection: ") + why;
        }
    }
    if (judged != Judged::NotYet && m_judgements.value(path) != why) {
        m_judgements.insert(path, why);
        qInfo().noquote() << "[Firmware]" << path << "judged" << why;
    }
    return judged;
}

bool FirmwareUpgradeRun::updateDevicePresent() const {
    if (m_route == FirmwareImageCheck::Route::Sdk)
        return !updateModePaths().empty();
    if (m_route != FirmwareImageCheck::Route::ChipVendor || !m_jl.JL_queryDevicePidVid ||
        m_driveText.isEmpty())
        return false;
    char pidVid[16] = {};
    char version[8] = {};
    return m_jl.JL_queryDevicePidVid(m_driveText.at(0).toLatin1(), pidVid, 16, version, 8) == 0;
}

void FirmwareUpgradeRun::startLateWatch() {
    m_lateSince.start();
    m_lateTick.start(kLateIntervalMs);
}

void FirmwareUpgradeRun::stopLateWatch() {
    m_lateTick.stop();
    m_lateSince.invalidate();
}

void FirmwareUpgradeRun::lookLate() {
    if (!m_lateSince.isValid() || m_phase != Phase::Idle)
        return;
    if (const std::optional<QString> version = returnedVersion()) {
        stopLateWatch();
        if (FirmwareImageCheck::compareVersions(version->toUtf8(), m_expectedVersion.toUtf8()) != 0)
            return;
        qInfo().noquote() << "[Firmware] the keyboard came back on" << *version << "after all";
        if (m_dialog)
            m_dialog->notifyUpgradeSucceeded(*version);
        emit finished(true);
        return;
    }
    if (m_lateSince.elapsed() >= m_timeoutMs) {
        stopLateWatch();
        return;
    }
    m_lateTick.start(kLateIntervalMs);
}

void FirmwareUpgradeRun::forwardProgress(int total, int done) {
    if (m_phase == Phase::Writing) {
        m_progressTotal = total;
        m_progressDone = done;
    }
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

void FirmwareUpgradeRun::succeed(const QString& reported) {
    m_phase = Phase::Idle;
    m_tick.stop();
    m_deadline.stop();
    s_current = nullptr;
    qInfo().noquote() << "[Firmware] upgrade done: the keyboard runs" << m_expectedVersion;
    if (m_dialog)
        m_dialog->notifyUpgradeSucceeded(reported);
    emit finished(true);
}

void FirmwareUpgradeRun::fail(const QString& why, const QString& told, const QString& reported) {
    m_phase = Phase::Idle;
    m_tick.stop();
    m_deadline.stop();
    s_current = nullptr;
    qWarning().noquote() << "[Firmware] upgrade failed:" << why;
    if (m_dialog)
        m_dialog->notifyUpgradeFailed(told, reported);
    emit finished(false);
}
