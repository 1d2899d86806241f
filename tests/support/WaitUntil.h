#pragma once
#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Keeps the event loop turning until done() holds or timeoutMs has passed. The answer is the one
// done() last gave: a condition seen true is never asked again (a question that compares with
// what it saw the time before, or counts, would answer otherwise), and one that comes true on the
// final turn still counts. done() may note what it saw for a message afterwards, but nothing it
// does may change its next answer: a wait that must act (ask a keyboard again, move the mouse)
// does so in stepUntil's step.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000, int stepMs = 20) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (done())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(stepMs);
    }
}

// waitUntil for a condition that comes only while something is done again and again: step()
// runs, then done() is asked, once each a round, with the event loop turned between rounds.
inline bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                      int timeoutMs = 20000, int stepMs = 20) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        step();
        if (done())
            return true;
        if (clock.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(stepMs);
    }
}
