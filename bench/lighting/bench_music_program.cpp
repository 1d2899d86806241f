// The whole program in Musical Rhythm: its window shown on a private X server, a wired software
// keyboard receiving the colour stream, a private PulseAudio server playing something like music.
// The program's CPU over 30 s from /proc, with the analyses it ran and the stream packets the
// keyboard received in that time; then the same with the keyboard on a moving effect (Wave) for
// comparison. Arguments: seconds (30), the program to run (this build's). Not a Google Benchmark: one
// long measurement.
#include "ProcessCpu.h"
#include "PulseTestServer.h"
#include "SimKeyboardRig.h"
#include "TonePlayer.h"
#include "X11WindowProbe.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

const char* kModel = "T41RGB";
// Musical Rhythm, brightness 4, speed 3, top red, full colour on; Wave likewise.
const char* kMusicLight = "light kb 640403ff0000000000000100";
const char* kWaveLight = "light kb 020403ff0000000000000100";

int streamPackets(SimKeyboardRig& rig) {
    const QString reply = QString::fromStdString(rig.control("bench", "dump"));
    return QJsonDocument::fromJson(reply.mid(3).toUtf8())
        .object()["runtime"]
        .toObject()["streamPackets"]
        .toInt();
}

// The analyses the program logged so far (its debug line for each one).
int analyses(const QString& log) {
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count("onSendCaptureAudioData [Runing Deal]");
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QThread::msleep(100);
    return done();
}

void measure(const char* what, qint64 pid, SimKeyboardRig& rig, const QString& log, int seconds) {
    const long hz = sysconf(_SC_CLK_TCK);
    const long long cpu0 = processcpu::processTicks(pid);
    const QMap<QString, long long> threads0 = processcpu::threadTicks(pid);
    const int packets0 = streamPackets(rig);
    const int analyses0 = analyses(log);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const double elapsed = clock.elapsed() / 1000.0;
    const long long cpu1 = processcpu::processTicks(pid);
    const QMap<QString, long long> threads1 = processcpu::threadTicks(pid);
    std::printf("%s for %.1f s: CPU %.2f %% of one core; %d analyses (%.1f/s); %d stream packets to the "
                "keyboard\n",
                what, elapsed, 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed, analyses(log) - analyses0,
                (analyses(log) - analyses0) / elapsed, streamPackets(rig) - packets0);
    for (auto t = threads1.begin(); t != threads1.end(); ++t) {
        const double percent = 100.0 * double(t.value() - threads0.value(t.key())) / double(hz) / elapsed;
        if (percent >= 0.05)
            std::printf("    thread %-16s %.2f %%\n", qPrintable(t.key()), percent);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (!PulseTestServer::available()) {
        std::printf("pulseaudio is not installed: nothing measured\n");
        return 0;
    }
    XvfbServer xvfb;
    if (!xvfb.start("1920x1080x24")) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    PulseTestServer sound({"bench"});
    if (!sound.start())
        return 1;
    TonePlayer music;
    if (!music.play(TonePlayer::chord(), "bench"))
        return 1;
    SimKeyboardRig rig;
    qputenv("CORVYN_SIM_DIR", QByteArray::fromStdString(rig.folder()));
    if (!rig.add("bench", kModel)) {
        std::fprintf(stderr, "software keyboard not available\n");
        return 1;
    }
    QTemporaryDir dir;
    const QString log = dir.filePath("corvyn.log");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", xvfb.displayName());
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(log);
    // Another build of the program may be named, to measure old and new side by side.
    program.start(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(CORVYN_PROGRAM_PATH),
                  QStringList());
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "corvyn did not start\n");
        return 1;
    }
    X11WindowProbe probe(xvfb.displayName());
    const bool shown =
        waitFor([&] { return probe.isOpen() && probe.hasViewableWindow(pid_t(program.processId())); }, 20000);
    const bool streaming = waitFor([&] { return streamPackets(rig) >= 100; }, 20000);
    rig.control("bench", kMusicLight);
    const bool analysing = waitFor([&] { return analyses(log) >= 10; }, 20000);
    std::printf("window shown: %s; stream running: %s; music mode analysing: %s\n", shown ? "yes" : "no",
                streaming ? "yes" : "no", analysing ? "yes" : "no");
    if (shown && streaming && analysing) {
        measure("corvyn in Musical Rhythm, window shown, wired keyboard", program.processId(), rig, log,
                seconds);
        rig.control("bench", kWaveLight);
        QThread::sleep(2);
        measure("corvyn in Wave, window shown, wired keyboard", program.processId(), rig, log, seconds);
    }
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    return shown && streaming && analysing ? 0 : 1;
}
