#include "PumpedWait.h"

#include <QDebug>
#include <QEventLoop>
#include <QTimer>

int PumpedWait::s_running = 0;

PumpedWait::PumpedWait(QObject* parent) : QObject(parent) {}

PumpedWait::~PumpedWait() {
    // A wait still running belongs to a call further up this thread's stack: its owner went away,
    // which ends it as if the keyboard had.
    if (m_loop) {
        *m_outcome = Outcome::Gone;
        m_loop->quit();
    }
}

void PumpedWait::setGone(std::function<bool()> gone) {
    m_gone = std::move(gone);
}

void PumpedWait::endWhenDestroyed(const QObject* object) {
    if (object == nullptr)
        return;
    // Watched for destruction only; never called through.
    QObject* watched = const_cast<QObject*>(object);
    m_watched.append(QPointer<QObject>(watched));
    connect(watched, &QObject::destroyed, this, &PumpedWait::recheck);
}

bool PumpedWait::isGone() const {
    for (const QPointer<QObject>& watched : m_watched) {
        if (watched.isNull())
            return true;
    }
    return m_gone && m_gone();
}

PumpedWait::Outcome PumpedWait::run(int limitMs, const std::function<bool()>& done) {
    if (m_loop) {
        qWarning() << "PumpedWait: a wait was asked for while one runs; refused";
        return Outcome::TimedOut;
    }
    if (isGone())
        return Outcome::Gone;
    if (done())
        return Outcome::Done;

    Outcome outcome = Outcome::TimedOut;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    // A coarse timer may fire 5 % early: the keyboard gets its whole time.
    limit.setTimerType(Qt::PreciseTimer);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, &PumpedWait::recheck);
    m_done = done;
    m_loop = &loop;
    m_outcome = &outcome;
    const QPointer<PumpedWait> self(this);
    limit.start(limitMs);
    poll.start(m_pollMs);
    ++s_running;
    loop.exec();
    --s_running;
    if (!self)
        return Outcome::Gone;
    m_loop = nullptr;
    m_outcome = nullptr;
    m_done = nullptr;
    return outcome;
}

void PumpedWait::recheck() {
    if (m_loop == nullptr)
        return;
    if (isGone())
        *m_outcome = Outcome::Gone;
    else if (m_done())
        *m_outcome = Outcome::Done;
    else
        return;
    m_loop->quit();
}

PumpedWait::Outcome PumpedWait::until(int limitMs, const std::function<bool()>& done,
                                      const std::function<bool()>& gone, const QObject* watched) {
    PumpedWait wait;
    wait.setGone(gone);
    wait.endWhenDestroyed(watched);
    return wait.run(limitMs, done);
}
