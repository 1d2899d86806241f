#include "LightTickClock.h"

#include <algorithm>

#include <pthread.h>

namespace {
int clampPeriod(int ms, int low, int high) {
    return ms < low ? low : (ms > high ? high : ms);
}
} // namespace

bool LightTickClock::Due::any() const {
    return std::any_of(std::begin(count), std::end(count), [](int n) { return n > 0; });
}

LightTickClock::LightTickClock(QObject* parent) : QObject(parent) {
    for (Tick effect : {KeyboardEffect, SideEffect}) {
        schedules[effect].minMs = 8;
        schedules[effect].maxMs = 28;
    }
    schedules[KeyboardEffect].periodMs = 12;
    schedules[SideEffect].periodMs = 15;
    thread = std::thread([this] { run(); });
}

LightTickClock::~LightTickClock() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        quitting = true;
    }
    wake.notify_all();
    thread.join();
}

void LightTickClock::setRunning(Tick tick, bool on) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        Schedule& s = schedules[tick];
        s.running = on;
        s.restarted = on;
        pending.count[tick] = 0;
    }
    wake.notify_all();
}

bool LightTickClock::isTicking(Tick tick) const {
    std::lock_guard<std::mutex> lock(mutex);
    return schedules[tick].running;
}

void LightTickClock::setPeriod(Tick tick, int ms) {
    Schedule& s = schedules[tick];
    s.periodMs.store(clampPeriod(ms, s.minMs, s.maxMs));
}

int LightTickClock::period(Tick tick) const {
    return schedules[tick].periodMs.load();
}

LightTickClock::Due LightTickClock::take() {
    std::lock_guard<std::mutex> lock(mutex);
    Due due = pending;
    pending = Due();
    posted = false;
    return due;
}

bool LightTickClock::wakesOnItsOwn(Tick tick) const {
    return !((tick == KeyboardEffect || tick == SideEffect) && schedules[Preview].running);
}

int LightTickClock::stepCap(Tick tick) const {
    // What one preview period holds, and one for the jitter of the two clocks.
    const int p = schedules[tick].periodMs.load();
    const int frame = schedules[Preview].periodMs.load();
    return (frame + p - 1) / p + 1;
}

int LightTickClock::advance(Schedule& s, Clock::time_point now, bool carried) {
    if (s.next > now)
        return 0;
    const auto period = std::chrono::milliseconds(s.periodMs.load());
    if (!carried) {
        // After a stall the next tick is one period from now, not a burst of missed ones.
        s.next = (now - s.next > period ? now : s.next) + period;
        return 1;
    }
    // A carried tick is due as often as its period went by since its last; the hand-over caps it.
    const auto ticks = (now - s.next) / period + 1;
    s.next += ticks * period;
    return int(std::min<decltype(ticks)>(ticks, 1000));
}

void LightTickClock::run() {
    pthread_setname_np(pthread_self(), "LightTickClock");
    std::unique_lock<std::mutex> lock(mutex);
    while (!quitting) {
        const Clock::time_point now = Clock::now();
        for (Schedule& s : schedules)
            if (s.running && s.restarted) {
                s.restarted = false;
                s.next = now;
            }
        // Hand over what is due now: the ticks that wake the thread, and with them the effect steps
        // that came due since the last hand-over, so the frame read next is the one of this moment.
        bool due = false;
        for (Tick t : {Preview, Send, KeyboardEffect, SideEffect}) {
            Schedule& s = schedules[t];
            if (!s.running || !wakesOnItsOwn(t) || s.next > now)
                continue;
            pending.count[t] =
                std::min(pending.count[t] + advance(s, now, false), t < Preview ? stepCap(t) : 1);
            due = true;
        }
        if (due)
            for (Tick effect : {KeyboardEffect, SideEffect})
                if (schedules[effect].running && !wakesOnItsOwn(effect))
                    pending.count[effect] = std::min(
                        pending.count[effect] + advance(schedules[effect], now, true), stepCap(effect));
        // The send tick keeps the preview's phase: after its first tick (at once) the two come due
        // together, one wake-up for both.
        Schedule& send = schedules[Send];
        const Schedule& preview = schedules[Preview];
        if (send.running && preview.running && send.periodMs.load() == preview.periodMs.load() &&
            !send.restarted && !preview.restarted && preview.next > now)
            send.next = preview.next;
        if (due && !posted) {
            posted = true;
            ++handOverCount;
            lock.unlock();
            emit ticksDue();
            lock.lock();
            continue;
        }
        // Sleep until the next tick that wakes the thread, or until a tick is switched.
        bool any = false;
        Clock::time_point until = Clock::time_point::max();
        for (int t = 0; t < TickCount; ++t) {
            const Schedule& s = schedules[t];
            if (s.running && wakesOnItsOwn(Tick(t))) {
                any = true;
                until = std::min(until, s.restarted ? now : s.next);
            }
        }
        if (!any)
            wake.wait(lock);
        else if (until > now)
            wake.wait_until(lock, until);
        ++wakeUpCount;
    }
}
