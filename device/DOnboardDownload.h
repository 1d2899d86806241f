// The onboard download: writes both key layers of the current profile and the macros their keys
// are bound to into the shown keyboard's memory, clears the macro slots no key uses, and repeats
// a failed attempt once. Runs to its end inside one call on the GUI thread; its waits are pumped
// waits (PumpedWait), so the window stays responsive, the keyboard link's answers arrive in them
// and the keyboard going away ends them at once (all but the 400 ms pause after both layers,
// which blocks).
//
// Every 0x18 macro report goes out only after the keyboard acknowledged the previous one (0x19),
// with up to three resends 100 ms apart; the last one is awaited as well. The 0x17 key reports are
// queued without waiting, but the keyboard answers each (0x18): an attempt is good only once every
// key report it sent was answered, by its end or a short wait after it. The keyboard is then
// asked for its download status: a download the keyboard reports as failed is never shown as a
// success (a keyboard that reports nothing within the wait is judged by its answers).
//
// An answer of an earlier attempt never counts for a later one: answers that name their report
// are matched to it (OnboardAnswers), a repeat begins only once the key reports of the failed
// attempt were answered or their wait has ended, and no more answers count than reports are
// awaited. The keyboard's word on a download, success or failure, carries no attempt: it counts
// for an attempt only once the keyboard has answered that attempt's last macro report, which it
// judges the download by (its answers come in order, so a status ahead of that answer was made
// before the keyboard took the report).
#pragma once

#include "OnboardAnswers.h"
#include "PumpedWait.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <functional>

class MainHidInterFace;

class DOnboardDownload : public QObject {
    Q_OBJECT
public:
    enum class Result {
        Successful,
        Failed,
        TooManyMacroKeys, // refused before anything was sent
        Busy,             // another download is running
    };

    explicit DOnboardDownload(QObject* parent = nullptr);
    ~DOnboardDownload() override;

    // The shown keyboard's worker; not owned. A worker deleted elsewhere reads as a keyboard gone.
    void setHidInterface(MainHidInterFace* hidInterface);

    // profileFolder: the keyboard's folder with its two layer files. keyCodes: the key positions
    // in matrix order (0 blank, -10 Fn), the same list for both layers.
    Result onTheKeyboardIntoDownloading(const QString& profileFolder, const QVector<int>& keyCodes);

    // True while any download of this program runs: keyboard switching and a second download are
    // refused until it ends.
    static bool isRunning();
    // The notice for a result, translated.
    static QString resultText(Result result);

    // Figures of the last download, for the log and the benchmark.
    int reportsSent() const { return m_reportsSent; }
    int resendCount() const { return m_resends; }
    int attemptCount() const { return m_attempts; }

    // Waits, in milliseconds; tests of a slow machine may lengthen them.
    void setAckTimeout(int ms) { m_ackTimeoutMs = ms; }
    void setStatusTimeout(int ms) { m_statusTimeoutMs = ms; }
    // How long the end of an attempt waits for the answers to key reports still unanswered.
    void setKeyAnswerTimeout(int ms) { m_keyAnswerTimeoutMs = ms; }

public slots:
    // The keyboard answered a 0x18 report; bytes 2 and 4 of its answer (-1: not known).
    void onRuningOnboard0x19Cmd(int slot = -1, int packet = -1);
    // The keyboard answered a 0x17 report; bytes 2 and 4 of its answer (-1: not known). Matched or
    // counted, and judged at the end of the attempt.
    void onRuningOnboard0x18Cmd(int layer = -1, int packet = -1);
    // Byte 13 of the keyboard's status: 1 successful, 2 failed.
    void onRuningOnboardDownloadStatus(int statusNun);
    // The shown keyboard went away: the running download ends as failed, without a repeat.
    void onKeyboardGone();

signals:
    // Wakes a wait early; internal.
    void waitConditionChanged();

private:
    enum class Attempt { Good, Failed, KeyboardGone, Refused };
    Attempt runAttempt(const QString& profileFolder, const QVector<int>& keyCodes);
    // Both layers are out: log and give the keyboard its pause before the slot clearing.
    void layersSent();
    // Until the worker has written every queued report, the keyboard is gone, or a generous limit
    // has passed; events keep flowing.
    void waitForKeyReportsWritten();
    // Hands one report to the worker; false when there is no keyboard to hand it to.
    bool send(const QByteArray& report);
    // lastOfAttempt: the attempt's last macro report, after which the keyboard gives its verdict.
    void sendOnboardMacroPacket(const QByteArray& report, bool lastOfAttempt);
    // Sends lastMacroReport (again) and awaits its answer.
    void sendMacroReport();
    // Waits for the acknowledgement of lastMacroReport, resending it; false once abandoned.
    bool awaitMacroAck();
    // A pumped wait for done; the keyboard going away ends it. pollMs: how often done is looked at
    // besides the answers that wake the wait.
    void waitUntil(int ms, const std::function<bool()>& done, int pollMs = PumpedWait::defaultPollMs);
    bool keyboardGone() const;
    bool keyReportsAllAnswered() const { return keyAnswers.awaited() == 0; }
    // Before a repeat: until the failed attempt's key reports are answered or their wait has ended,
    // so that none of their answers arrives during the repeat.
    void settleKeyAnswers();

    QPointer<MainHidInterFace> currentHidInterface;
    bool onboardMacroAcked = true;
    // The key reports and macro reports (resends too) handed to the worker and not yet answered.
    OnboardAnswers keyAnswers;
    OnboardAnswers macroAnswers;
    int keyReportsSentInAttempt = 0;
    // The attempt's last macro report is out, its answer perhaps not yet in.
    bool lastMacroReportOut = false;
    // The keyboard has answered the attempt's last macro report (or the attempt sent none): only
    // now is a download status, success or failure, its word on this attempt (it reports once, in
    // the first status after the last macro report).
    bool verdictDue = false;
    // A status that came while the last macro report was out and not yet answered: an earlier
    // attempt's, or this one's with the answer lost. It stands only when nothing follows the answer.
    int heldStatus = -1;
    // The attempt's wait for its key answers has run.
    bool keyAnswerWaitOver = false;
    int onboardStatus = -1;
    // The keyboard reported this attempt as failed at some point; a later report does not undo it.
    bool failedStatusSeen = false;
    QByteArray lastMacroReport;
    bool onboardDownloadGood = true;
    bool m_keyboardGone = false;
    int m_ackTimeoutMs = 100;
    int m_statusTimeoutMs = 3000;
    int m_keyAnswerTimeoutMs = 500;
    int m_reportsSent = 0;
    int m_resends = 0;
    int m_attempts = 0;
};
