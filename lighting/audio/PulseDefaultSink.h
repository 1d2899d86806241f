// Asks the sound server for the name of its default output (sink), for the music mode's poll that
// follows the user's output device. Empty when no server answers within the wait.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

class PulseDefaultSink : public QObject {
    Q_OBJECT
public:
    static QString name(int waitMs = 500);

    explicit PulseDefaultSink(QObject* parent = nullptr);
    // Waits for a question still out (at most its wait).
    ~PulseDefaultSink() override;

    // Asks on a thread of its own, so a server that hangs holds up the answer, never the caller;
    // nothing when the last question is still out.
    void ask(int waitMs = 500);

signals:
    // On the thread that owns this object; empty when no server answered.
    void answered(QString name);

private:
    std::thread asking;
    std::atomic<bool> out{false};
};
