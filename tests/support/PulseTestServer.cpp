#include "PulseTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// Runs under sh with the test's pid as $1: a session bus, then PipeWire and its PulseAudio
// server; a TERM ends them all, and so does the test's end (checked every second).
const char* kPipeWireScript = R"(
dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" & bus=$!
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
while [ ! -S "$XDG_RUNTIME_DIR/bus" ] && kill -0 $bus 2>/dev/null; do sleep 0.05; done
pipewire & core=$!
while [ ! -S "$XDG_RUNTIME_DIR/pipewire-0" ] && kill -0 $core 2>/dev/null; do sleep 0.05; done
wireplumber & session=$!
pipewire-pulse & pulse=$!
trap 'kill $pulse $session $core $bus 2>/dev/null; wait; exit 0' TERM INT
while kill -0 "$1" 2>/dev/null; do sleep 1 & wait $!; done
kill $pulse $session $core $bus 2>/dev/null
wait
)";

} // namespace

PulseTestServer::PulseTestServer(QStringList sinkNames, Kind serverKind)
    : kind(serverKind), sinks(std::move(sinkNames)) {
    QDir().mkpath(dir.filePath("rt"));
    QFile::setPermissions(dir.filePath("rt"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    socket = dir.filePath(kind == PipeWire ? "rt/pulse/native" : "rt/native");
}

PulseTestServer::~PulseTestServer() {
    stop();
}

bool PulseTestServer::available(Kind kind) {
    QStringList programs{"pactl"};
    if (kind == PipeWire)
        programs << "pipewire"
                 << "wireplumber"
                 << "pipewire-pulse"
                 << "dbus-daemon";
    else
        programs << "pulseaudio";
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty())
            return false;
    return true;
}

bool PulseTestServer::start(int waitMs) {
    stop();
    QFile::remove(socket); // a stale socket would pass for a running server
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("rt"));
    env.insert("HOME", dir.path());
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("XDG_STATE_HOME", dir.filePath("state"));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(dir.filePath("server.log"), QIODevice::Append);
    if (kind == PipeWire)
        return startPipeWire(waitMs);
    QStringList args{"--daemonize=no", "--exit-idle-time=10", "-n", "--use-pid-file=no",
                     "--log-target=stderr"};
    // The outputs before the socket: once a client can connect, they are there.
    for (const QString& sink : sinks)
        args << "--load=module-null-sink sink_name=" + sink;
    args << "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket;
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    process.start("pulseaudio", args);
    if (!process.waitForStarted(waitMs)) {
        std::fprintf(stderr, "pulseaudio did not start: %s\n", qPrintable(process.errorString()));
        return false;
    }
    if (answers(waitMs))
        return true;
    std::fprintf(stderr, "pulseaudio did not answer within %d ms (log: %s)\n", waitMs,
                 qPrintable(dir.filePath("server.log")));
    return false;
}

bool PulseTestServer::answers(int waitMs) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs && running()) {
        QString name;
        if (QFile::exists(socket) && pactl({"get-default-sink"}, &name, waitMs) == 0 &&
            name.trimmed() == sinks.value(0))
            return true;
        QThread::msleep(20);
    }
    return false;
}

bool PulseTestServer::startPipeWire(int waitMs) {
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    process.start("sh", {"-c", kPipeWireScript, "pipewire-test", QString::number(::getpid())});
    if (!process.waitForStarted(waitMs)) {
        std::fprintf(stderr, "sh did not start: %s\n", qPrintable(process.errorString()));
        return false;
    }
    // The outputs come once its PulseAudio server answers (the first is made the default; the
    // session manager keeps the choice in the state folder, as on a desktop).
    QElapsedTimer clock;
    clock.start();
    QString list;
    while (clock.elapsed() < waitMs && running() &&
           !(QFile::exists(socket) && pactl({"list", "short", "sinks"}, &list, waitMs) == 0))
        QThread::msleep(50);
    for (const QString& sink : sinks)
        if (!list.contains(sink + '\t') &&
            pactl({"load-module", "module-null-sink", "sink_name=" + sink}, nullptr, waitMs) != 0)
            break;
    pactl({"set-default-sink", sinks.value(0)}, nullptr, waitMs);
    const int left = waitMs - int(clock.elapsed());
    if (left > 0 && answers(left))
        return true;
    std::fprintf(stderr, "PipeWire did not answer with its outputs within %d ms (log: %s)\n", waitMs,
                 qPrintable(dir.filePath("server.log")));
    return false;
}

void PulseTestServer::stop() {
    if (process.state() == QProcess::NotRunning)
        return;
    pause(false);
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(2000);
}

void PulseTestServer::pause(bool paused) {
    if (running())
        ::kill(pid_t(process.processId()), paused ? SIGSTOP : SIGCONT);
}

int PulseTestServer::pactl(const QStringList& args, QString* output, int waitMs) const {
    QProcess p;
    p.start("pactl", args);
    if (!p.waitForFinished(waitMs)) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QStringList PulseTestServer::recordedMonitors() const {
    QString outputs, sources;
    if (pactl({"list", "short", "source-outputs"}, &outputs) != 0 ||
        pactl({"list", "short", "sources"}, &sources) != 0)
        return {};
    // source-outputs: index, source index, client, ...; sources: index, name, ...
    QMap<QString, QString> names;
    for (const QString& line : sources.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() > 1)
            names[f[0]] = f[1];
    }
    QStringList result;
    for (const QString& line : outputs.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split('\t');
        if (f.size() > 1)
            result << names.value(f[1]);
    }
    return result;
}
