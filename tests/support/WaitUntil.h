#pragma once
#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Keeps the event loop turning until done() holds or timeoutMs has passed; the answer is done()'s
// last word, so a condition that comes true on the final turn still counts.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 20000, int stepMs = 20) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QTest::qWait(stepMs);
    return done();
}
