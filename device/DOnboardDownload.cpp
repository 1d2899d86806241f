#include "DOnboardDownload.h"

#include "DHidReport.h"
#include "MainHidInterFace.h"
#include "OnboardDownloadPlan.h"
#include "PumpedWait.h"

#include <QDebug>
#include <QThread>

namespace {

// One download at a time for the whole program: the waits run the event loop, where a second
// Download press or a keyboard switch could otherwise start over the running one.
bool g_downloadRunning = false;

constexpr unsigned char kKeyReport = 0x17;
constexpr int kMaxResends = 3;
constexpr int kMaxAttempts = 2;
constexpr unsigned long kLayerPauseMs = 400;
// How long the pause may first wait for the worker to write the queued key reports.
constexpr int kLayerDrainLimitMs = 5000;
// The worker's queue has no signal of its own: how often the drain wait looks at it.
constexpr int kDrainPollMs = 1;

} // namespace

DOnboardDownload::DOnboardDownload(QObject* parent) : QObject(parent), lastMacroReport(64, '\0') {}

DOnboardDownload::~DOnboardDownload() = default;

void DOnboardDownload::setHidInterface(MainHidInterFace* hidInterface) {
    currentHidInterface = hidInterface;
}

bool DOnboardDownload::isRunning() {
    return g_downloadRunning;
}

QString DOnboardDownload::resultText(Result result) {
    switch (result) {
    case Result::Successful:
        return tr("Download config successful");
    case Result::TooManyMacroKeys:
        return tr("Download refused: the keyboard holds ten macros, and more than ten keys are bound to "
                  "macros");
    case Result::Busy:
        return tr("A download is already running");
    case Result::Failed:
        break;
    }
    return tr("Download config failed, Please try again");
}

void DOnboardDownload::onRuningOnboard0x19Cmd(int slot, int packet) {
    // From a keyboard that names its answers, only the answer to the report awaited acknowledges it:
    // the answer to a resend's first copy, or to an earlier attempt's report, does not pass for it.
    if (macroAnswers.take(slot, packet) &&
        (!macroAnswers.named() ||
         (slot == quint8(lastMacroReport.at(2)) && packet == quint8(lastMacroReport.at(4))))) {
        onboardMacroAcked = true;
        // The keyboard answers in order: whatever status follows this answer was made after it
        // took the attempt's last macro report.
        if (lastMacroReportOut)
            verdictDue = true;
    }
    emit waitConditionChanged();
}

void DOnboardDownload::onRuningOnboard0x18Cmd(int layer, int packet) {
    keyAnswers.take(layer, packet);
    emit waitConditionChanged();
}

void DOnboardDownload::onRuningOnboardDownloadStatus(int statusNun) {
    qDebug() << "\n";
    qDebug() << "-------------------------- *** Onboard Download Status *** -------------------------- [ 1 "
                "Successful / 2 Failed ] statusNun:"
             << statusNun;
    qDebug() << "\n";
    if (!verdictDue) {
        if (lastMacroReportOut) {
            // Made before the keyboard took the last report (an earlier attempt's word), or in place
            // of an answer to it that was lost: it stands only when nothing follows that answer.
            qDebug() << "Onboard download: a download status before the answer to the attempt's last "
                        "report is kept until the keyboard says more";
            if (heldStatus != 2)
                heldStatus = statusNun;
            return;
        }
        // The keyboard's word on an earlier attempt, success or failure: this one has not sent its
        // last report yet, and the keyboard judges a download only by that report.
        qDebug() << "Onboard download: a download status before the attempt's last report is not its verdict";
        return;
    }
    if (statusNun == 2)
        failedStatusSeen = true;
    onboardStatus = statusNun;
    emit waitConditionChanged();
}

void DOnboardDownload::onKeyboardGone() {
    m_keyboardGone = true;
    emit waitConditionChanged();
}

bool DOnboardDownload::keyboardGone() const {
    return m_keyboardGone || currentHidInterface.isNull();
}

DOnboardDownload::Result DOnboardDownload::onTheKeyboardIntoDownloading(const QString& profileFolder,
                                                                        const QVector<int>& keyCodes) {
    if (g_downloadRunning) {
        qWarning() << "Onboard download: one is running already; this one is refused";
        return Result::Busy;
    }
    g_downloadRunning = true;
    m_keyboardGone = false;
    m_reportsSent = 0;
    m_resends = 0;
    m_attempts = 0;
    keyAnswers.newDownload();
    macroAnswers.newDownload();

    Result result = Result::Failed;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        ++m_attempts;
        const Attempt outcome = runAttempt(profileFolder, keyCodes);
        if (outcome == Attempt::Good) {
            result = Result::Successful;
            break;
        }
        if (outcome == Attempt::Refused) {
            result = Result::TooManyMacroKeys;
            break;
        }
        if (outcome == Attempt::KeyboardGone) {
            qWarning() << "Onboard download: the keyboard went away";
            break;
        }
        if (attempt + 1 < kMaxAttempts) {
            settleKeyAnswers();
            qDebug() << "-------------------------- *** Onboard Download [Try again] *** "
                        "--------------------------";
        }
    }
    g_downloadRunning = false;
    return result;
}

DOnboardDownload::Attempt DOnboardDownload::runAttempt(const QString& profileFolder,
                                                       const QVector<int>& keyCodes) {
    onboardMacroAcked = true;
    onboardDownloadGood = true;
    keyAnswers.newAttempt();
    macroAnswers.newAttempt();
    keyReportsSentInAttempt = 0;
    keyAnswerWaitOver = false;
    lastMacroReportOut = false;
    verdictDue = false;
    heldStatus = -1;
    onboardStatus = -1;
    failedStatusSeen = false;
    lastMacroReport.fill('\0', 64);

    OnboardDownloadPlan plan;
    switch (plan.build(profileFolder, keyCodes)) {
    case OnboardDownloadPlan::Result::Ready:
        break;
    case OnboardDownloadPlan::Result::TooManyMacroKeys:
        return Attempt::Refused;
    case OnboardDownloadPlan::Result::NoCurrentProfile:
        return Attempt::Failed;
    }

    bool sentMacroReport = false;
    const QList<QByteArray>& reports = plan.reports();
    int lastMacroIndex = -1;
    for (int i = 0; i < reports.size(); ++i) {
        if (quint8(reports[i].at(1)) != kKeyReport)
            lastMacroIndex = i;
    }
    for (int i = 0; i < reports.size(); ++i) {
        if (i == plan.firstClearingReport())
            layersSent();
        if (!onboardDownloadGood || keyboardGone())
            break;
        if (quint8(reports[i].at(1)) == kKeyReport) {
            if (send(reports[i])) {
                ++keyReportsSentInAttempt;
                keyAnswers.sent(quint8(reports[i].at(2)), quint8(reports[i].at(4)));
            }
        } else {
            sendOnboardMacroPacket(reports[i], i == lastMacroIndex);
            sentMacroReport = true;
        }
    }
    if (plan.firstClearingReport() >= reports.size())
        layersSent();
    if (lastMacroIndex < 0)
        verdictDue = true;
    if (sentMacroReport && onboardDownloadGood)
        awaitMacroAck();
    // Key reports are not awaited one by one, but each is answered: a report the keyboard did not
    // take leaves its layer with a row of nothing, and the attempt has failed. The answers to the
    // macro reports prove nothing about them (a keyboard can drop one report and answer the next).
    if (onboardDownloadGood && !keyboardGone() && !keyReportsAllAnswered()) {
        waitUntil(m_keyAnswerTimeoutMs, [this] { return keyReportsAllAnswered() || keyboardGone(); });
        keyAnswerWaitOver = true;
        if (!keyReportsAllAnswered() && !keyboardGone()) {
            qWarning() << "Onboard download: the keyboard answered"
                       << keyReportsSentInAttempt - keyAnswers.awaited() << "of" << keyReportsSentInAttempt
                       << "key reports";
            onboardDownloadGood = false;
        }
    }
    qDebug() << "-------------------------- *** End Onboard Download *** --------------------------";
    if (keyboardGone())
        return Attempt::KeyboardGone;
    if (!onboardDownloadGood)
        return Attempt::Failed;

    // The keyboard reports its verdict in the next status report; ask for one now instead of
    // waiting for the heartbeat. A keyboard that never reports is judged by its answers alone.
    if (onboardStatus == -1) {
        send(DHidReport::heartbeat());
        waitUntil(m_statusTimeoutMs, [this] { return onboardStatus != -1 || keyboardGone(); });
    }
    if (keyboardGone())
        return Attempt::KeyboardGone;
    if (onboardStatus == -1 && heldStatus != -1) {
        // Nothing followed the answer to the last report: the status kept from before that answer
        // was the keyboard's word on this attempt, its answer to the first copy having been lost.
        qDebug() << "Onboard download: the keyboard said nothing more; the status kept stands:" << heldStatus;
        onboardStatus = heldStatus;
    }
    if (onboardStatus == 2 || failedStatusSeen) {
        qWarning() << "Onboard download: the keyboard reported the download as failed";
        return Attempt::Failed;
    }
    return Attempt::Good;
}

void DOnboardDownload::layersSent() {
    qDebug() << "-------------------- ****** Download Over [ Default & FN ] ****** --------------------";
    qDebug() << "\n";
    // The key reports are not acknowledged; the keyboard is given this long to store both layers
    // before the slots are cleared. The pause itself deliberately blocks: no answer may be handled
    // in between. It counts from the last key report reaching the keyboard, not from its queueing
    // (a worker slowed down by a busy machine would otherwise eat into the keyboard's time); the
    // wait for that write keeps the window alive like every other wait for the keyboard.
    if (onboardDownloadGood && !keyboardGone()) {
        waitForKeyReportsWritten();
        QThread::msleep(kLayerPauseMs);
    }
}

void DOnboardDownload::settleKeyAnswers() {
    // An attempt that failed before its end (a macro report never acknowledged, the keyboard's
    // verdict) has not waited for its key answers yet; a late one would otherwise be counted by the
    // repeat, which sends the same reports again.
    if (keyAnswerWaitOver || keyReportsAllAnswered() || keyboardGone())
        return;
    waitUntil(m_keyAnswerTimeoutMs, [this] { return keyReportsAllAnswered() || keyboardGone(); });
}

void DOnboardDownload::waitForKeyReportsWritten() {
    waitUntil(
        kLayerDrainLimitMs,
        [this] { return !currentHidInterface->isOpen() || currentHidInterface->sendQueueSize() == 0; },
        kDrainPollMs);
}

bool DOnboardDownload::send(const QByteArray& report) {
    if (keyboardGone())
        return false;
    if (currentHidInterface->sendHidBuff(reinterpret_cast<const unsigned char*>(report.constData())) < 0) {
        if (quint8(report.at(1)) == kKeyReport)
            qDebug() << "USB serial port [Write keyboard Onboard-data] Failed ...";
        else
            qDebug() << "USB serial port [Write keyboard Macro-data list Failed ...";
        return false;
    }
    ++m_reportsSent;
    return true;
}

void DOnboardDownload::sendOnboardMacroPacket(const QByteArray& report, bool lastOfAttempt) {
    if (!awaitMacroAck())
        return;
    lastMacroReport = report;
    onboardMacroAcked = false;
    lastMacroReportOut = lastOfAttempt;
    sendMacroReport();
}

void DOnboardDownload::sendMacroReport() {
    if (send(lastMacroReport))
        macroAnswers.sent(quint8(lastMacroReport.at(2)), quint8(lastMacroReport.at(4)));
}

bool DOnboardDownload::awaitMacroAck() {
    int resends = 0;
    while (onboardDownloadGood) {
        waitUntil(m_ackTimeoutMs, [this] { return onboardMacroAcked || keyboardGone(); });
        if (onboardMacroAcked)
            return true;
        if (keyboardGone()) {
            onboardDownloadGood = false;
            break;
        }
        if (++resends > kMaxResends) {
            qDebug()
                << "-------------------------- *** Onboard Download [Failed] *** --------------------------";
            onboardDownloadGood = false;
            break;
        }
        qDebug() << "-------------------------- *** Onboard Download [Retry] *** -------------------------- "
                    "PkgNum:"
                 << int(quint8(lastMacroReport.at(2))) << "  index:" << int(quint8(lastMacroReport.at(4)));
        ++m_resends;
        sendMacroReport();
    }
    return false;
}

void DOnboardDownload::waitUntil(int ms, const std::function<bool()>& done, int pollMs) {
    PumpedWait wait;
    wait.setGone([this] { return keyboardGone(); });
    wait.endWhenDestroyed(currentHidInterface.data());
    wait.setPollInterval(pollMs);
    connect(this, &DOnboardDownload::waitConditionChanged, &wait, &PumpedWait::recheck);
    wait.run(ms, done);
}
