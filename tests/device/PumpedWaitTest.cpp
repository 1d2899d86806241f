// The wait every place that waits for a keyboard goes through: what ends it (the condition, the
// keyboard going away by condition or by its object's destruction, the limit, the owner's
// destruction), that events keep flowing meanwhile, and that a second wait inside a running one
// is refused rather than nested.
#include "PumpedWait.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Outcome = PumpedWait::Outcome;

// Far longer than any case needs: a wait that ends "at once" ends well before it, even on a busy
// machine, and one that ran to its limit would take four times as long.
constexpr int kLimitMs = 20000;
constexpr int kAtOnceMs = kLimitMs / 4;

TEST(PumpedWait, EndsForTheRightReasonAtTheRightTime) {
    struct Case {
        const char* what;
        // Arranges, on a timer 30 ms into the wait, what ends it; gets the flags and the watched object.
        std::function<void(bool& done, bool& gone, std::unique_ptr<QObject>& watched, PumpedWait& wait)> act;
        bool signalled; // the change is followed by recheck(); otherwise only the poll sees it
        Outcome outcome;
    };
    const Case cases[] = {
        {"condition, signalled", [](bool& done, bool&, auto&, PumpedWait&) { done = true; }, true,
         Outcome::Done},
        {"condition, polled", [](bool& done, bool&, auto&, PumpedWait&) { done = true; }, false,
         Outcome::Done},
        {"keyboard gone by condition", [](bool&, bool& gone, auto&, PumpedWait&) { gone = true; }, false,
         Outcome::Gone},
        {"keyboard gone by destruction", [](bool&, bool&, auto& watched, PumpedWait&) { watched.reset(); },
         false, Outcome::Gone},
        {"gone and done together: gone wins",
         [](bool& done, bool& gone, auto&, PumpedWait&) {
             done = true;
             gone = true;
         },
         true, Outcome::Gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool done = false;
        bool gone = false;
        auto watched = std::make_unique<QObject>();
        PumpedWait wait;
        wait.setGone([&] { return gone; });
        wait.endWhenDestroyed(watched.get());
        // Slower than the case's timer, so a polled change is seen by the poll, not by luck.
        wait.setPollInterval(c.signalled ? 60000 : 20);
        QTimer::singleShot(30, [&] {
            c.act(done, gone, watched, wait);
            if (c.signalled)
                wait.recheck();
        });
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(wait.run(kLimitMs, [&] { return done; }), c.outcome);
        EXPECT_LT(clock.elapsed(), kAtOnceMs);
        EXPECT_FALSE(wait.isRunning());
    }
}

TEST(PumpedWait, TheLimitEndsItAndEventsFlowMeanwhile) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QElapsedTimer clock;
    clock.start();
    // Long enough for a handful of ticks however late a busy machine runs them.
    EXPECT_EQ(PumpedWait::until(
                  2000, [] { return false; }, [] { return false; }),
              Outcome::TimedOut);
    EXPECT_GE(clock.elapsed(), 2000);
    EXPECT_GE(ticks, 5) << "the GUI thread's timers ran while it waited";
}

TEST(PumpedWait, ASettledWaitDoesNotRunTheLoop) {
    bool ran = false;
    // Bound to this test: the timer must not fire into a later test, after `ran` is gone.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] { ran = true; });
    EXPECT_EQ(PumpedWait::until(
                  kLimitMs, [] { return true; }, [] { return false; }),
              Outcome::Done);
    EXPECT_EQ(PumpedWait::until(
                  kLimitMs, [] { return true; }, [] { return true; }),
              Outcome::Gone);
    EXPECT_FALSE(ran);
}

TEST(PumpedWait, TheOwnerGoingAwayEndsItAndASecondWaitInsideIsRefused) {
    auto wait = std::make_unique<PumpedWait>();
    Outcome inner = Outcome::Done;
    QTimer::singleShot(20, [&] { inner = wait->run(kLimitMs, [] { return false; }); });
    QTimer::singleShot(60, [&] { wait.reset(); });
    PumpedWait* raw = wait.get();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(raw->run(kLimitMs, [] { return false; }), Outcome::Gone);
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_EQ(inner, Outcome::TimedOut) << "refused at once, not nested";
    EXPECT_EQ(wait, nullptr);
}

} // namespace
