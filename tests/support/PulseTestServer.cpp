#include "PulseTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdio>

PulseTestServer::PulseTestServer(QStringList sinkNames) : sinks(std::move(sinkNames)) {
    QDir().mkpath(dir.filePath("rt"));
    QFile::setPermissions(dir.filePath("rt"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    socket = dir.filePath("rt/native");
}

PulseTestServer::~PulseTestServer() {
    stop();
}

bool PulseTestServer::available() {
    return !QStandardPaths::findExecutable("pulseaudio").isEmpty() &&
           !QStandardPaths::findExecutable("pactl").isEmpty();
}

bool PulseTestServer::start(int waitMs) {
    stop();
    QFile::remove(socket); // a stale socket would pass for a running server
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("rt"));
    env.insert("HOME", dir.path());
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(dir.filePath("server.log"), QIODevice::Append);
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
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < waitMs && running()) {
        QString name;
        if (QFile::exists(socket) && pactl({"get-default-sink"}, &name, waitMs) == 0 &&
            name.trimmed() == sinks.value(0))
            return true;
        QThread::msleep(20);
    }
    std::fprintf(stderr, "pulseaudio did not answer within %d ms (log: %s)\n", waitMs,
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
