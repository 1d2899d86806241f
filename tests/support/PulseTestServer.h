#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PulseAudio server of one test or benchmark: null outputs (the first is the default), in a
// runtime folder of its own, reached through PULSE_SERVER. start() returns only once the server
// answers with its outputs in place, so a client never races the server's own start-up (a socket
// that is there before the outputs, a socket left over from the last run). The server ends by
// itself ten seconds after its last client, so a killed test leaves no daemon behind for long.
// Or the same served by PipeWire as desktops run it: pipewire, wireplumber and pipewire-pulse on a
// private session bus, all ended with the server, or within a second of the test's own end.
class PulseTestServer {
public:
    enum Kind { PulseAudio, PipeWire };

    explicit PulseTestServer(QStringList sinks = {QStringLiteral("corvyn_test")}, Kind kind = PulseAudio);
    ~PulseTestServer();
    PulseTestServer(const PulseTestServer&) = delete;
    PulseTestServer& operator=(const PulseTestServer&) = delete;

    static bool available(Kind kind = PulseAudio);

    // Starts it and points this process (and the programs it starts) at it; false when it did not
    // answer within the wait. Says why on stderr.
    bool start(int waitMs = 20000);
    void stop();
    // Stops the server's process in its tracks (a server that hangs) or lets it go on. PulseAudio
    // only.
    void pause(bool paused);
    bool running() const { return process.state() == QProcess::Running; }

    // pactl against this server: its exit code, or -1 when it did not end within the wait.
    int pactl(const QStringList& args, QString* output = nullptr, int waitMs = 10000) const;
    // The outputs' monitors that record streams are reading from now, one per stream.
    QStringList recordedMonitors() const;
    QString folder() const { return dir.path(); }

private:
    bool startPipeWire(int waitMs);
    bool answers(int waitMs);

    Kind kind;
    QTemporaryDir dir;
    QStringList sinks;
    QString socket;
    QProcess process;
};
