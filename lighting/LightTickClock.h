// The light engine's clock: one thread keeping the four ticks of the engine (keyboard effect, side
// effect, preview, send), each on its own period, read from the monotonic clock. It wakes only when
// a tick must reach the engine, and hands the engine everything due at that moment at once:
// - The effect ticks ride on the preview tick while it runs: the engine steps each effect as many
//   times as its ticks came due since the last hand-over, just before it reads the frame for the
//   preview and the stream. Without a preview tick an effect tick is handed over on its own.
// - The send tick keeps the preview tick's phase while both run (the same 30 ms), so one hand-over
//   serves both.
// A hand-over the engine has not taken yet is not made again: what comes due meanwhile joins it,
// an effect's steps up to what one preview period holds (a busy receiver loses the rest, as a late
// clock does). Stopped ticks leave the thread asleep; with no tick running it sleeps until one
// starts or the clock is destroyed.
#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class LightTickClock : public QObject {
    Q_OBJECT
public:
    enum Tick { KeyboardEffect, SideEffect, Preview, Send, TickCount };
    // What came due since the last hand-over: the number of each tick.
    struct Due {
        int count[TickCount] = {};
        bool any() const;
    };

    explicit LightTickClock(QObject* parent = nullptr);
    ~LightTickClock() override;

    // On: the tick comes at once (an effect tick with the next preview tick while that runs), then
    // every period. Off: nothing more of it is handed over, also from a hand-over already posted.
    void setRunning(Tick tick, bool on);
    bool isTicking(Tick tick) const;
    // Clamped to the tick's range (8 to 28 ms for the effects, 30 ms for preview and send); the new
    // period applies from the next tick.
    void setPeriod(Tick tick, int periodMs);
    int period(Tick tick) const;

    // The receiver's side of a hand-over: what came due since the last take.
    Due take();

    // For tests and benchmarks: the times the thread woke from a sleep, and the hand-overs posted.
    quint64 wakeUps() const { return wakeUpCount.load(); }
    quint64 handOvers() const { return handOverCount.load(); }

signals:
    // Emitted on the clock's thread, outside the clock's lock, whenever a hand-over is made; its
    // receiver calls take(), there or after passing the hand-over to its own thread.
    void ticksDue();

private:
    using Clock = std::chrono::steady_clock;
    struct Schedule {
        std::atomic<int> periodMs{30};
        int minMs = 30;
        int maxMs = 30;
        bool running = false;
        bool restarted = false;
        Clock::time_point next;
    };
    void run();
    // Whether the tick wakes the thread itself (an effect tick riding on the preview does not).
    bool wakesOnItsOwn(Tick tick) const;
    // Counts the ticks of schedule s due by now and moves it on. A tick that wakes the thread counts
    // once, and after a stall its next tick is one period from now, not a burst of missed ones; a
    // carried tick counts every period gone by.
    static int advance(Schedule& s, Clock::time_point now, bool carried);
    int stepCap(Tick tick) const;

    Schedule schedules[TickCount];
    Due pending;
    bool posted = false;
    bool quitting = false;
    std::atomic<quint64> wakeUpCount{0};
    std::atomic<quint64> handOverCount{0};
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::thread thread;
};
