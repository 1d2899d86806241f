// A transport that records every call with its thread and time, serves scripted inbound reports,
// and pauses for real (briefly) so the worker loop never spins. Its wait sleeps for real until a
// report is pushed, the waiter is woken or the time is up; a wake-up given while nobody waits
// ends the next wait at once, as the SDK's does.
#pragma once

#include "HidTransport.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

struct TransportEvent {
    enum Kind {
        Open,
        SetNonblocking,
        Read,
        Write,
        Close,
        TimerInit,
        TimerStart,
        Pause,
        // A pause that a report ends early; result: the units asked for.
        PauseUntilReport,
        TimerStop,
        Wait,
        Wake
    };
    Kind kind;
    int handle = 0;
    int result = 0;
    QByteArray data;
    std::thread::id thread;
    std::chrono::steady_clock::time_point at;
};

// A hook the test sets on its own thread and the worker calls on its thread. A hook being set or
// cleared waits for a call in progress, so once the test has cleared it, nothing it captured is
// used again.
template <typename... Args> class WorkerHook {
public:
    template <typename F> WorkerHook& operator=(F&& f) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_function = std::forward<F>(f);
        return *this;
    }
    // The hook as it is set, to wrap it in another.
    std::function<void(Args...)> function() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_function;
    }
    void operator()(Args... args) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_function)
            m_function(args...);
    }

private:
    std::mutex m_mutex;
    std::function<void(Args...)> m_function;
};

class FakeHidTransport : public HidTransport {
public:
    // What openPath hands out (0 = the open fails).
    int openHandle = 7;
    // What every write returns.
    int writeResult = 0;
    // Real length of a pause of 100 units (the worker's): the timer's unit is a hundredth of it
    // (at least 1 µs), set when the worker initialises its timer.
    std::chrono::microseconds pause{100};
    // Readiness as a hint, like hidraw's: reports pushed make the keyboard look ready to the next
    // wait or pause, which uses the hint up however many reports wait. Otherwise the keyboard looks
    // ready while any report waits, like a socket.
    bool readinessIsHint = false;
    // Called on the worker thread after a write was recorded (the report written).
    WorkerHook<const QByteArray&> onWrite;
    // Called on the worker thread when a wait was recorded, before it sleeps.
    WorkerHook<> onWait;

    // Served by later reads, in order; length is what the read returns.
    void pushInbound(const QByteArray& report, int length = 64);

    std::vector<TransportEvent> events() const;
    QList<QByteArray> writes() const;
    int count(TransportEvent::Kind kind) const;
    // Reads, writes, pauses and waits recorded after the handle was closed: each one is a fault.
    int transfersAfterClose() const;
    QString lastPath() const;

    int openPath(const char* path) override;
    int setNonblocking(int handle, int nonblock) override;
    int readReport(int handle, unsigned char* buf) override;
    int writeReport(int handle, const unsigned char* buf, const char* path) override;
    int close(int handle) override;
    // Recorded when the wait begins, with the time limit asked for as its result.
    int waitForReport(int handle, int timeoutMs) override;
    int wakeWaiter(int handle) override;
    int timerInit(highPrecisionTimerStu* timer) override;
    int timerStart(highPrecisionTimerStu timer) override;
    int timerRun(int units, highPrecisionTimerStu timer) override;
    // Sleeps units/100 pauses, or until a report is pushed; ended early, half the units are left.
    int timerRunUntilReport(int handle, int units, highPrecisionTimerStu timer, int* unitsLeft) override;
    int timerStop(highPrecisionTimerStu timer) override;

private:
    void record(TransportEvent::Kind kind, int handle, int result, const QByteArray& data = QByteArray());
    // Under m_mutex.
    bool ready() const { return readinessIsHint ? m_hint : !m_inbound.empty(); }

    mutable std::mutex m_mutex;
    std::vector<TransportEvent> m_events;
    std::deque<std::pair<QByteArray, int>> m_inbound;
    std::condition_variable m_waiter;
    bool m_woken = false;
    bool m_hint = false;
    QString m_lastPath;
};
