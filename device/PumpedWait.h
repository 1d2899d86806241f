// The one way this program waits for a keyboard on the GUI thread. Events keep flowing while it
// waits (paints, clicks, the keyboard's own answers, hot-plug notices), so the window never
// freezes; the keyboard going away ends the wait at once; a limit ends it in any case.
//
// What is awaited is a condition the wait looks at when it starts, whenever recheck() is called
// (connect the signal that changes it) and at a short poll for conditions nobody signals, such as
// a worker's queue draining. What counts as the keyboard going away is a second condition and any
// number of objects (a link, a worker) whose destruction means it. GUI thread only.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QEventLoop;

class PumpedWait : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Done,     // the condition held
        Gone,     // the keyboard went away (or the wait's owner did)
        TimedOut, // the limit passed first
    };

    static constexpr int defaultPollMs = 10;

    explicit PumpedWait(QObject* parent = nullptr);
    ~PumpedWait() override;

    // The keyboard is gone once this holds.
    void setGone(std::function<bool()> gone);
    // The keyboard is gone once this object is destroyed. Not owned.
    void endWhenDestroyed(const QObject* object);
    // How often the conditions are looked at without a recheck().
    void setPollInterval(int ms) { m_pollMs = ms; }

    // Runs the event loop until done holds, the keyboard is gone or limitMs has passed. A wait
    // asked for while this one runs (from an event handled inside it) is refused as timed out.
    Outcome run(int limitMs, const std::function<bool()>& done);
    bool isRunning() const { return m_loop != nullptr; }
    // Waits running now, nested ones included: while any runs, a caller further up the stack may
    // hold a keyboard's objects.
    static int runningCount() { return s_running; }

    // The common case in one call: waits for done, the keyboard being gone when gone holds or when
    // watched (if given) is destroyed.
    static Outcome until(int limitMs, const std::function<bool()>& done, const std::function<bool()>& gone,
                         const QObject* watched = nullptr);

public slots:
    // Something the conditions depend on changed: look now instead of at the next poll.
    void recheck();

private:
    bool isGone() const;

    std::function<bool()> m_gone;
    QList<QPointer<QObject>> m_watched;
    std::function<bool()> m_done;
    int m_pollMs = defaultPollMs;
    QEventLoop* m_loop = nullptr;
    Outcome* m_outcome = nullptr;
    static int s_running;
};
