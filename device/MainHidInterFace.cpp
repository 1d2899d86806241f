#include "MainHidInterFace.h"

#include "CrashHandler.h"
#include "DHidReport.h"
#include "SdkHidTransport.h"
#include "SideLedTable.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QMutexLocker>
#include <QTimer>

#include <cstring>

namespace {

constexpr int kShakeHandsIntervalMs = 1000;
constexpr int kPauseUnits = 100;
// Queuing and the keyboard wake the idle loop; the limit only bounds a sleep nothing ended.
constexpr int kIdleWaitMs = 1000;
// A turn of handing reports to the GUI thread ends after this many reports or this long, whichever
// comes first; then input, painting and the other keyboards get their turn.
constexpr int kDeliverTurnReports = 64;
constexpr int kDeliverTurnMs = 8;

QByteArray copyReport(const unsigned char* report) {
    return QByteArray(reinterpret_cast<const char*>(report), DHidReport::size);
}

const unsigned char* bytes(const QByteArray& block) {
    return reinterpret_cast<const unsigned char*>(block.constData());
}

} // namespace

MainHidInterFace::MainHidInterFace(int threadIndex, QString strHidName, QObject* parent)
    : MainHidInterFace(SdkHidTransport::instance(), threadIndex, std::move(strHidName), parent) {}

MainHidInterFace::MainHidInterFace(HidTransport* transport, int threadIndex, QString strHidName,
                                   QObject* parent)
    : QThread(parent), m_transport(transport), m_threadIndex(threadIndex),
      m_strHidName(std::move(strHidName)), m_shakeHandsTimer(new QTimer(this)),
      m_lightBatchLimit(SideLedTable::lightBatchSize(m_strHidName) - 1),
      m_lightSlots(size_t(qMax(1, m_lightBatchLimit + 1))) {
    m_shakeHandsTimer->setInterval(kShakeHandsIntervalMs);
    connect(m_shakeHandsTimer, &QTimer::timeout, this, &MainHidInterFace::onShakeHandsRuning);
    m_transport->timerInit(&m_timerStu);
    m_transport->timerStart(m_timerStu);
}

MainHidInterFace::~MainHidInterFace() {
    emit sigGoingAway(this);
    qDebug() << "________________________ MainHidInterFace::~MainHidInterFace() ........";
    // Destroying a running thread aborts the program: end the loop and close the handle first.
    if (m_isOpen.load())
        hidApi_Close(-1);
    if (QThread::currentThread() != this)
        wait();
}

int MainHidInterFace::openPath(QString path) {
    if (m_isOpen.load()) {
        // A second open would leak the first handle under a running loop.
        qDebug().noquote() << "Device already open:" << m_strHidPath;
        return -1;
    }
    m_strHidPath = path;
    m_hidPathLatin1 = path.toLatin1();
    const int handle = m_transport->openPath(m_hidPathLatin1.constData());
    if (handle <= 0) {
        qDebug("Unable to open device\n");
        m_handle = 0;
        m_isOpen = false;
        return -1;
    }
    m_handle = handle;
    qDebug("Open device success\n");
    m_isOpen = true;

    const QByteArray inquiry = DHidReport::serialNumberInquiry();
    if (sendHidBuff(bytes(inquiry)) == 0)
        qDebug() << "---------- *** Inquire [Device SN] Successful *** ----------";
    else
        qDebug() << "---------- *** Inquire [Device SN] Failed *** ----------";

    m_ShakeHandsRunNum = 0;
    m_shakeHandsTimer->start(kShakeHandsIntervalMs);
    m_transport->setNonblocking(handle, 1);
    emit sigOpenHidSuccessful();
    return 0;
}

int MainHidInterFace::sendHidBuff(const unsigned char* report) {
    if (!m_isOpen.load() || report == nullptr)
        return -1;
    QByteArray block = copyReport(report);
    {
        QMutexLocker locker(&m_sendMutex);
        m_sendQueue.append(block);
        if (DHidReport::changesLight(report)) {
            ++m_lightChanges;
            noteLightWrite(report);
        }
    }
    wakeLoop();
    return 0;
}

void MainHidInterFace::noteLightWrite(const unsigned char* report) {
    const unsigned char cmd = report[1];
    if (cmd == DHidReport::CmdKeyboardLight || cmd == DHidReport::CmdSideLight) {
        LightWrite& target = m_lightWrites[cmd == DHidReport::CmdKeyboardLight ? 0 : 1];
        ++target.writes;
        target.setting = DHidReport::lightSetting(reinterpret_cast<const char*>(report));
    } else if (cmd == DHidReport::CmdCustomLeds) {
        ++m_lightWrites[0].writes;
    } else {
        // A reset: the keyboard goes back to a light of its own.
        for (LightWrite& target : m_lightWrites) {
            ++target.writes;
            target.setting.clear();
        }
    }
}

MainHidInterFace::LightWrite MainHidInterFace::lastLightWrite(int target) const {
    QMutexLocker locker(&m_sendMutex);
    return m_lightWrites[target == 0 ? 0 : 1];
}

int MainHidInterFace::sendLightHidBuff(const unsigned char* report) {
    if (!m_isOpen.load() || report == nullptr)
        return -1;
    bool batchComplete = false;
    {
        QMutexLocker locker(&m_lightMutex);
        if (m_lightTaken == m_lightFilled) {
            m_lightTaken = m_lightFilled = 0;
            m_lightGateOpen = true;
        }
        if (!m_lightQueueEnabled.load())
            return 0;
        if (!m_lightGateOpen)
            return 0; // a batch is still draining: this packet is lost, the stream never backs up
        if (m_lightFilled >= m_lightBatchLimit) {
            m_lightGateOpen = false; // this packet completes the batch
            batchComplete = true;
        }
        std::memcpy(m_lightSlots[size_t(m_lightFilled++)].data(), report, DHidReport::size);
    }
    if (batchComplete)
        wakeLoop();
    return 0;
}

void MainHidInterFace::setLightQueueEnabled(bool enabled) {
    m_lightQueueEnabled = enabled;
    if (enabled)
        wakeLoop(); // a batch that waited while sync was off may go now
}

void MainHidInterFace::wakeLoop() {
    const int handle = m_handle.load();
    if (handle > 0)
        m_transport->wakeWaiter(handle);
}

int MainHidInterFace::sendQueueSize() const {
    QMutexLocker locker(&m_sendMutex);
    return m_sendQueue.size();
}

int MainHidInterFace::lightQueueSize() const {
    QMutexLocker locker(&m_lightMutex);
    return m_lightFilled - m_lightTaken;
}

int MainHidInterFace::hidApi_Close(int fromNum) {
    if (!m_isOpen.load())
        return 0;
    qDebug().noquote() << "--------------------------------------------- *** [hidApi_Close] *** 0000 "
                          "--------------------------------------------- fromNum:"
                       << fromNum;
    m_isOpen = false;
    // No transfer may be in flight on the handle when it closes: let the loop finish its turn,
    // waking it first in case it sleeps.
    wakeLoop();
    if (QThread::currentThread() != this)
        wait();
    m_transport->close(m_handle.load());
    m_handle = 0;
    qDebug().noquote() << "--------------------------------------------- *** [hidApi_Close] *** 1111 "
                          "---------------------------------------------";
    if (m_shakeHandsTimer->isActive()) {
        m_shakeHandsTimer->stop();
        m_ShakeHandsRunNum = 0;
    }
    qDebug().noquote() << "--------------------------------------------- *** [hidApi_Close] *** 2222 "
                          "---------------------------------------------";
    m_transport->timerStop(m_timerStu);
    qDebug().noquote() << "--------------------------------------------- *** [hidApi_Close] *** 3333 "
                          "---------------------------------------------";
    if (const long dropped = m_inbox.dropped(); dropped > 0)
        qWarning().noquote() << "Keyboard" << m_strHidName << ":" << dropped
                             << "reports dropped while too many waited to be handled";
    return 0;
}

void MainHidInterFace::onShakeHandsRuning() {
    if (!m_isOpen.load())
        return;
    const QByteArray heartbeat = DHidReport::heartbeat();
    if (sendHidBuff(bytes(heartbeat)) == 0) {
        ++m_ShakeHandsRunNum;
    } else {
        qDebug().noquote()
            << "---------- *** ShakeHands Failed [MainHidInterFace] *** ---------- m_strHidName:"
            << m_strHidName << "  Stop_m_ShakeHandsRunNum:" << m_ShakeHandsRunNum;
    }
}

void MainHidInterFace::run() {
    // A fault on this thread must leave a dump like one on the GUI thread, stack overflow included.
    CrashHandler::prepareThread();
    // A pause follows every turn. The pause after a write turn and the one after the read turn
    // that comes next are made as one wait on the keyboard, two pauses long: the read turn runs as
    // soon as a report arrives (or when the wait is over) and whatever is left of the wait follows
    // it. Reports still leave at most one per two pauses and are read at most one per two, but a
    // stream of reports the keyboard does not answer wakes this thread once per report, not twice.
    // A read turn calls the transport's read only when a report may be waiting: the wait before it
    // or the idle sleep said the keyboard may have one, or the last read found one (a transport
    // whose readiness is only a hint, like hidraw's, says so once for several reports). After a
    // read that found nothing, a wait that ended without a report means there is nothing to read.
    // When there is then nothing to send either (the last packet of a frame has gone), the wait
    // after the write turn is the idle sleep itself, so the thread does not wake at the end of
    // the pause only to go to sleep again; woken before the pause is over, it still waits out the
    // rest of it after the read turn.
    int pauseLeft = 0;
    m_mayHaveReport = true;
    while (m_isOpen.load()) {
        bool idle = false;
        if (!m_readTurn) {
            writeTurn();
            m_readTurn = true;
            pauseLeft = 0;
            if (!m_mayHaveReport && !hasWork()) {
                pauseLeft = sleepThroughPause(2 * kPauseUnits);
            } else {
                const int paused = m_transport->timerRunUntilReport(m_handle.load(), 2 * kPauseUnits,
                                                                    m_timerStu, &pauseLeft);
                if (paused != 0)
                    m_mayHaveReport = true;
                if (paused != 1)
                    pauseLeft = 0;
            }
        } else {
            idle = !(m_mayHaveReport && readTurn());
            m_readTurn = false;
            if (pauseLeft > 0)
                m_transport->timerRun(pauseLeft, m_timerStu);
        }
        // Checked after the queues were looked at: a report queued from here on wakes the wait.
        if (idle && m_isOpen.load() && !hasWork() &&
            m_transport->waitForReport(m_handle.load(), kIdleWaitMs) != 0)
            m_mayHaveReport = true;
    }
}

int MainHidInterFace::sleepThroughPause(int units) {
    QElapsedTimer slept;
    slept.start();
    // Checked after the queues were looked at: a report queued from here on wakes the wait.
    if (m_transport->waitForReport(m_handle.load(), kIdleWaitMs) != 0)
        m_mayHaveReport = true;
    const qint64 unitNs = 1000 * qBound<qint64>(1, m_timerStu.unitMicroseconds, 1000);
    return int(qMax<qint64>(0, units - slept.nsecsElapsed() / unitNs));
}

bool MainHidInterFace::hasWork() const {
    {
        QMutexLocker locker(&m_sendMutex);
        if (!m_sendQueue.isEmpty())
            return true;
    }
    if (!m_lightQueueEnabled.load())
        return false;
    QMutexLocker locker(&m_lightMutex);
    return !m_lightGateOpen && m_lightTaken < m_lightFilled;
}

void MainHidInterFace::writeTurn() {
    QByteArray block;
    unsigned char light[DHidReport::size];
    bool lightPacket = false;
    {
        // The report stays queued until it is written: an empty queue means every ordinary
        // report has reached the keyboard, which the onboard download's pause relies on. Only
        // this thread removes from the queue, so its head cannot change meanwhile.
        QMutexLocker locker(&m_sendMutex);
        if (!m_sendQueue.isEmpty())
            block = m_sendQueue.first();
    }
    if (block.isEmpty() && m_lightQueueEnabled.load()) {
        QMutexLocker locker(&m_lightMutex);
        if (!m_lightGateOpen && m_lightTaken < m_lightFilled) {
            // Copied out: once the batch is taken, the gate opens and the slots fill again.
            std::memcpy(light, m_lightSlots[size_t(m_lightTaken++)].data(), sizeof light);
            lightPacket = true;
        }
    }
    if ((block.isEmpty() && !lightPacket) || !m_isOpen.load())
        return;
    const int result = m_transport->writeReport(m_handle.load(), lightPacket ? light : bytes(block),
                                                m_hidPathLatin1.constData());
    if (!lightPacket) {
        QMutexLocker locker(&m_sendMutex);
        m_sendQueue.removeFirst();
    }
    if (result < 0 && !lightPacket) {
        qDebug().noquote() << "-----------------------------------------****************** Send error, Cmd:"
                           << int(static_cast<unsigned char>(block[1]));
    }
}

bool MainHidInterFace::readTurn() {
    if (!m_isOpen.load())
        return false;
    unsigned char buffer[DHidReport::size];
    std::memset(buffer, 0, sizeof buffer);
    const int n = m_transport->readReport(m_handle.load(), buffer);
    // A failed read is tried again on every turn, as before; only an empty one ends the search.
    m_mayHaveReport = n != 0;
    if (n <= 0)
        return false;
    handOver(copyReport(buffer), n);
    return true;
}

void MainHidInterFace::handOver(const QByteArray& block, int length) {
    bool wake = false;
    if (m_inbox.put(block, length, &wake) == DeviceReportInbox::Put::Dropped && !m_dropTold.exchange(true))
        qWarning().noquote() << "Keyboard" << m_strHidName << "sends reports faster than they are handled:"
                             << "beyond" << DeviceReportInbox::kMaxEvents
                             << "waiting, reports are dropped (the count follows at the close)";
    if (wake)
        postDelivery();
}

void MainHidInterFace::postDelivery() {
    QMetaObject::invokeMethod(this, &MainHidInterFace::deliverReports, Qt::QueuedConnection);
}

void MainHidInterFace::deliverReports() {
    m_inbox.beginTurn();
    QElapsedTimer turn;
    turn.start();
    DeviceReportInbox::Entry entry;
    bool callAgain = false;
    // One report taken at a time, and while others wait a call is on its way before a report goes
    // out: a handler that turns the event loop (a wait for the keyboard, a dialog) meets the next
    // reports in that loop, in order, and the worker calls for the ones read meanwhile. A call
    // that finds the reports taken by then hands out nothing.
    for (int n = 0;
         n < kDeliverTurnReports && !turn.hasExpired(kDeliverTurnMs) && m_inbox.take(&entry, &callAgain);
         ++n) {
        if (callAgain)
            postDelivery();
        if (static_cast<unsigned char>(entry.report.at(1)) == DHidReport::DeviceSerialNumber)
            emit sigHidSnGetOver(entry.report, m_strHidName);
        else
            emit sigHidDataArrived(entry.report, entry.length, m_threadIndex);
    }
    if (m_inbox.finishTurn())
        postDelivery();
}
