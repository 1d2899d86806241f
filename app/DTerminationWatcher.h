#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP (log-out, kill, Ctrl+C) into an orderly end of the event loop,
// so the instance lock and the local socket are released and settings are written.
class DTerminationWatcher : public QObject {
    Q_OBJECT

public:
    explicit DTerminationWatcher(QObject* parent = nullptr);
    ~DTerminationWatcher() override;

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
};
