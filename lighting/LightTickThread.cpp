#include "LightTickThread.h"

#include <chrono>

namespace {
int clampPeriod(int ms, int low, int high) {
    return ms < low ? low : (ms > high ? high : ms);
}
} // namespace

LightTickThread::LightTickThread(int period, int minPeriodMs, int maxPeriodMs, QObject* parent)
    : QThread(parent), minPeriod(minPeriodMs), maxPeriod(maxPeriodMs),
      periodMs(clampPeriod(period, minPeriodMs, maxPeriodMs)) {}

LightTickThread::~LightTickThread() {
    shutdown();
}

void LightTickThread::shutdown() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        quitting.store(true);
    }
    wake.notify_all();
    wait();
}

void LightTickThread::setRunning(bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        running.store(on);
        if (on) {
            restarted.store(true);
            pending.store(false);
        }
    }
    wake.notify_all();
    if (on && !isRunning())
        start();
}

void LightTickThread::setPeriod(int ms) {
    periodMs.store(clampPeriod(ms, minPeriod, maxPeriod));
}

void LightTickThread::run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    std::unique_lock<std::mutex> lock(mutex);
    while (!quitting.load()) {
        if (!running.load()) {
            wake.wait(lock, [this] { return quitting.load() || running.load(); });
            continue;
        }
        if (restarted.exchange(false))
            next = Clock::now();
        if (wake.wait_until(lock, next,
                            [this] { return quitting.load() || !running.load() || restarted.load(); }))
            continue;
        const Clock::time_point now = Clock::now();
        // After a stall the next tick is one period from now, not a burst of missed ones.
        next = (now - next > std::chrono::milliseconds(periodMs.load())) ? now : next;
        next += std::chrono::milliseconds(periodMs.load());
        if (pending.exchange(true)) {
            ++coalesced;
            continue;
        }
        lock.unlock();
        emitTick();
        lock.lock();
    }
}
