// The one thread that talks to one opened keyboard: a write turn (one queued report out) and a
// read turn (one report in) alternate, each followed by the SDK's short pause. Reports to send
// arrive from the GUI thread in two queues: the ordinary queue, and the light-frame queue that
// the colour stream fills in whole batches. Reports read go through the keyboard's inbox
// (DeviceReportInbox: bounded, and only the latest report of each kind that states a setting
// waits) and leave as signals on the GUI thread, a short turn of them at a time, so a keyboard
// that floods the program neither grows its memory nor keeps the window or other keyboards waiting.
// When a read turn found nothing and neither queue has a report ready, the thread sleeps in the
// transport's wait until the keyboard has a report or a report is queued (queuing wakes it), so
// an idle keyboard costs a few wake-ups a second: the heartbeat and its answer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <vector>

#include "DHidReport.h"
#include "DeviceReportInbox.h"
#include "HidTransport.h"

class QTimer;

class MainHidInterFace : public QThread {
    Q_OBJECT
public:
    // Talks to the keyboard through the maker SDK.
    MainHidInterFace(int threadIndex, QString strHidName, QObject* parent = nullptr);
    // Talks through the given transport (not owned; it must outlive the worker).
    MainHidInterFace(HidTransport* transport, int threadIndex, QString strHidName, QObject* parent = nullptr);
    ~MainHidInterFace() override;

    // GUI thread. 0 opened (serial-number inquiry queued, heartbeat running), -1 failed.
    int openPath(QString path);
    // GUI thread or the light engine's clock thread (as sendLightHidBuff). Copies the 64 bytes into
    // the ordinary queue: 0 queued, -1 not open.
    int sendHidBuff(const unsigned char* report);
    // GUI thread or the light engine's clock thread. Offers one colour-stream packet to the
    // light-frame queue: -1 not open, else 0 (also when the packet was dropped because the queue is
    // off or a batch is still draining).
    int sendLightHidBuff(const unsigned char* report);
    void setLightQueueEnabled(bool enabled);
    // Reports queued so far that change the keyboard's light: an answer to a light inquiry queued
    // before one of them tells a light the keyboard no longer has.
    quint64 lightChanges() const { return m_lightChanges.load(); }
    // What the program last told one light target (0 keyboard, 1 side): writes counts the reports
    // queued so far that change that target's light (custom LEDs and a reset count for the
    // keyboard light); setting holds bytes 6-17 of the last setting written, as the keyboard
    // reports a setting, and is empty when no setting was written or a reset made it unknown.
    struct LightWrite {
        quint64 writes = 0;
        QByteArray setting;
    };
    LightWrite lastLightWrite(int target) const;
    // GUI thread. Ends the loop, waits for it, then closes the handle; 0.
    int hidApi_Close(int fromNum);

    bool isOpen() const { return m_isOpen.load(); }
    QString hidName() const { return m_strHidName; }
    QString hidPath() const { return m_strHidPath; }
    int shakeHandsRunNum() const { return m_ShakeHandsRunNum; }
    // Packets in one light-frame batch for this worker's model.
    int lightBatchSize() const { return m_lightBatchLimit + 1; }
    // Ordinary reports not yet written to the keyboard (one being written still counts).
    int sendQueueSize() const;
    int lightQueueSize() const;
    // Reports read and not yet handed to the GUI thread, and those dropped for the bound.
    int inboxSize() const { return m_inbox.size(); }
    long inboxDropped() const { return m_inbox.dropped(); }

signals:
    void sigOpenHidSuccessful();
    // Emitted first thing in the destructor, on the destroying thread: a sender on another thread
    // (the light engine's clock) connects it directly and lets go of the worker before it goes.
    void sigGoingAway(MainHidInterFace* worker);
    // Both report signals are emitted on the GUI thread, in the order the reports were read; a
    // handler that turns the event loop gets the later reports inside that loop.
    // data: a copy of the 64-byte report; length: what the read returned.
    void sigHidDataArrived(QByteArray data, int length, int threadIndex);
    // The keyboard's serial-number answer (command 0x15), sent here and nowhere else.
    void sigHidSnGetOver(QByteArray data, QString strHidName);

public slots:
    void onShakeHandsRuning();

protected:
    void run() override;

private:
    void writeTurn();
    // Under m_sendMutex: a queued report that changes the light (DHidReport::changesLight).
    void noteLightWrite(const unsigned char* report);
    // True when a report was read.
    bool readTurn();
    // A report the next write turn would send.
    bool hasWork() const;
    // Sleeps until a report is queued, the keyboard may have one or the idle limit; what is left
    // of a pause of the given units.
    int sleepThroughPause(int units);
    void wakeLoop();
    // Worker thread: a report read goes into the inbox; the GUI thread is woken when needed.
    void handOver(const QByteArray& block, int length);
    // GUI thread: hands out waiting reports for a short turn, then lets other events run.
    void deliverReports();
    // Either thread: a call of deliverReports from the GUI thread's event loop.
    void postDelivery();

    HidTransport* m_transport;
    highPrecisionTimerStu m_timerStu{};
    int m_threadIndex;
    QString m_strHidName;
    std::atomic<int> m_handle{0};
    std::atomic<bool> m_isOpen{false};
    QString m_strHidPath;
    QByteArray m_hidPathLatin1;
    QTimer* m_shakeHandsTimer;
    int m_ShakeHandsRunNum = 0;
    std::atomic<bool> m_lightQueueEnabled{false};
    bool m_readTurn = false;      // worker thread only
    bool m_mayHaveReport = true;  // worker thread only
    bool m_lightGateOpen = false; // under m_lightMutex, with the queue length
    int m_lightBatchLimit;
    mutable QMutex m_sendMutex;
    mutable QMutex m_lightMutex;
    QList<QByteArray> m_sendQueue;
    // The light-frame queue holds one batch at most, in slots made once: packets are added only
    // while the gate is open and taken only while it is shut, so it fills and drains from the front
    // and a frame's packets cost no allocation on either side.
    std::vector<std::array<unsigned char, DHidReport::size>> m_lightSlots;
    int m_lightFilled = 0; // under m_lightMutex
    int m_lightTaken = 0;  // under m_lightMutex
    DeviceReportInbox m_inbox;
    std::atomic<bool> m_dropTold{false};
    std::atomic<quint64> m_lightChanges{0};
    LightWrite m_lightWrites[2]; // under m_sendMutex
};
