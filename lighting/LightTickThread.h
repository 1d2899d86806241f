// A thread that only keeps time for the light engine: while running it emits its tick every period
// (the first at once), read from the monotonic clock. A tick the receiver has not yet taken is not
// sent again, so ticks coalesce instead of piling up behind a busy GUI thread. Stopped, the thread
// sleeps until it is started again or destroyed: a stop followed at once by a start simply goes on.
#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class LightTickThread : public QThread {
    Q_OBJECT
public:
    LightTickThread(int periodMs, int minPeriodMs, int maxPeriodMs, QObject* parent);
    ~LightTickThread() override;

    // On: the first tick comes at once. Off: no tick after the call returns to the receiver's thread
    // (a tick already queued is still delivered; the receiver checks its own flags).
    void setRunning(bool on);
    bool isTicking() const { return running.load(); }
    // Clamped to the thread's range; the new period applies from the next tick.
    void setPeriod(int periodMs);
    int period() const { return periodMs.load(); }
    // The receiver took the last tick; the next may be sent.
    void tickTaken() { pending.store(false); }
    // Ticks not sent because the last one had not been taken yet.
    quint64 coalescedTicks() const { return coalesced.load(); }

protected:
    void run() override;
    virtual void emitTick() = 0;
    // Ends and joins the thread. Every subclass calls it in its own destructor: the thread calls
    // emitTick, which must not outlive the subclass.
    void shutdown();

private:
    const int minPeriod;
    const int maxPeriod;
    std::atomic<int> periodMs;
    std::atomic<bool> running{false};
    std::atomic<bool> quitting{false};
    std::atomic<bool> pending{false};
    std::atomic<bool> restarted{false};
    std::atomic<quint64> coalesced{0};
    std::mutex mutex;
    std::condition_variable wake;
};

// The four clocks of the light engine, each with the signal its receiver is connected to.
class updateLightMainThread : public LightTickThread {
    Q_OBJECT
public:
    explicit updateLightMainThread(QObject* parent) : LightTickThread(12, 8, 28, parent) {}
    ~updateLightMainThread() override { shutdown(); }
signals:
    void sigDviceUpdateAllKeyColor();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColor(); }
};

class updateLightMainThreadSide : public LightTickThread {
    Q_OBJECT
public:
    explicit updateLightMainThreadSide(QObject* parent) : LightTickThread(15, 8, 28, parent) {}
    ~updateLightMainThreadSide() override { shutdown(); }
signals:
    void sigDviceUpdateAllKeyColorSide();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSide(); }
};

class updateLightMainThreadUI : public LightTickThread {
    Q_OBJECT
public:
    explicit updateLightMainThreadUI(QObject* parent) : LightTickThread(30, 30, 30, parent) {}
    ~updateLightMainThreadUI() override { shutdown(); }
signals:
    void sigDviceUpdateAllKeyColorUI();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorUI(); }
};

class sendLightUpdataThread : public LightTickThread {
    Q_OBJECT
public:
    explicit sendLightUpdataThread(QObject* parent) : LightTickThread(30, 30, 30, parent) {}
    ~sendLightUpdataThread() override { shutdown(); }
signals:
    void sigDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    void emitTick() override { emit sigDviceUpdateAllKeyColorSendKeyboardHid(); }
};
