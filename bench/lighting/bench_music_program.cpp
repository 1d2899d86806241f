// The whole program in Musical Rhythm: its window shown on a private X server, a wired software
// keyboard receiving the colour stream, a private PulseAudio server playing something like music.
// The program's CPU from /proc, thread by thread with each thread's wake-ups, the analyses it ran and
// the stream packets the keyboard received in that time; then the same with the keyboard on a moving
// effect (Wave) for comparison. Arguments: seconds a mode (30), runs (1), the programs to run (this
// build's), measured in turn run by run, with the medians at the end. Not a Google Benchmark: long
// measurements.
#include "ProcessCpu.h"
#include "ProgramSession.h"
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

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

// One mode's figures over a stretch: the whole program's CPU, each thread's CPU and wake-ups (times it
// went off the processor, voluntary and not; threads of one name added up), the analyses and packets.
struct Figures {
    double cpu = 0;
    double analysesPerSecond = 0;
    int packets = 0;
    QMap<QString, double> threadCpu;
    QMap<QString, double> threadWakeUps;
};

Figures measure(qint64 pid, SimKeyboardRig& rig, const QString& log, int seconds) {
    const long hz = sysconf(_SC_CLK_TCK);
    const long long cpu0 = processcpu::processTicks(pid);
    const QMap<QString, long long> threads0 = processcpu::threadTicks(pid);
    const QMap<QString, long long> switches0 = processcpu::threadSwitches(pid);
    const int packets0 = streamPackets(rig);
    const int analyses0 = analyses(log);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const double elapsed = clock.elapsed() / 1000.0;
    const long long cpu1 = processcpu::processTicks(pid);
    const QMap<QString, long long> threads1 = processcpu::threadTicks(pid);
    const QMap<QString, long long> switches1 = processcpu::threadSwitches(pid);
    Figures f;
    f.cpu = 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed;
    f.analysesPerSecond = (analyses(log) - analyses0) / elapsed;
    f.packets = streamPackets(rig) - packets0;
    for (auto t = threads1.cbegin(); t != threads1.cend(); ++t)
        f.threadCpu[t.key()] = 100.0 * double(t.value() - threads0.value(t.key(), 0)) / double(hz) / elapsed;
    for (auto t = switches1.cbegin(); t != switches1.cend(); ++t)
        f.threadWakeUps[t.key()] = double(t.value() - switches0.value(t.key(), 0)) / elapsed;
    return f;
}

void print(const char* what, const Figures& f) {
    std::printf("  %s: CPU %.2f %% of one core; %.1f analyses/s; %d stream packets\n", what, f.cpu,
                f.analysesPerSecond, f.packets);
    std::printf("    by thread, CPU %% and wake-ups a second:");
    for (auto t = f.threadCpu.cbegin(); t != f.threadCpu.cend(); ++t) {
        const double wakes = f.threadWakeUps.value(t.key());
        if (t.value() >= 0.05 || wakes >= 1)
            std::printf(" %s %.2f %% %.0f/s;", qPrintable(t.key()), t.value(), wakes);
    }
    std::printf("\n");
    std::fflush(stdout);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The medians over runs, thread by thread.
Figures medianOf(const std::vector<Figures>& runs) {
    Figures m;
    std::vector<double> cpu, analysesPerSecond, packets;
    QMap<QString, std::vector<double>> threadCpu, threadWakeUps;
    for (const Figures& f : runs) {
        cpu.push_back(f.cpu);
        analysesPerSecond.push_back(f.analysesPerSecond);
        packets.push_back(f.packets);
        for (auto t = f.threadCpu.cbegin(); t != f.threadCpu.cend(); ++t)
            threadCpu[t.key()].push_back(t.value());
        for (auto t = f.threadWakeUps.cbegin(); t != f.threadWakeUps.cend(); ++t)
            threadWakeUps[t.key()].push_back(t.value());
    }
    m.cpu = median(cpu);
    m.analysesPerSecond = median(analysesPerSecond);
    m.packets = int(median(packets));
    for (auto t = threadCpu.cbegin(); t != threadCpu.cend(); ++t)
        m.threadCpu[t.key()] = median(t.value());
    for (auto t = threadWakeUps.cbegin(); t != threadWakeUps.cend(); ++t)
        m.threadWakeUps[t.key()] = median(t.value());
    return m;
}

// One run of one program: started in a session of its own, its window shown, the keyboard streaming,
// then measured in Musical Rhythm and in Wave.
bool run(const QString& programPath, const XvfbServer& xvfb, int seconds, Figures* music, Figures* wave) {
    SimKeyboardRig rig;
    if (!rig.add("bench", kModel)) {
        std::fprintf(stderr, "software keyboard not available\n");
        return false;
    }
    ProgramSession session;
    QTemporaryDir dir;
    const QString log = dir.filePath("corvyn.log");
    QProcess program;
    QProcessEnvironment env = session.environment(xvfb.displayName(), QString::fromStdString(rig.folder()));
    env.insert("PULSE_SERVER", qEnvironmentVariable("PULSE_SERVER"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setStandardOutputFile(log);
    program.start(programPath, QStringList());
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(programPath));
        return false;
    }
    X11WindowProbe probe(xvfb.displayName());
    const bool shown =
        waitFor([&] { return probe.isOpen() && probe.hasViewableWindow(pid_t(program.processId())); }, 20000);
    const bool streaming = waitFor([&] { return streamPackets(rig) >= 100; }, 20000);
    rig.control("bench", kMusicLight);
    const bool analysing = waitFor([&] { return analyses(log) >= 10; }, 20000);
    const bool ok = shown && streaming && analysing;
    if (!ok)
        std::printf("window shown: %s; stream running: %s; music mode analysing: %s\n", shown ? "yes" : "no",
                    streaming ? "yes" : "no", analysing ? "yes" : "no");
    if (ok) {
        QThread::sleep(2); // the first painting and the capture's start settle
        *music = measure(program.processId(), rig, log, seconds);
        print("Musical Rhythm", *music);
        rig.control("bench", kWaveLight);
        QThread::sleep(2);
        *wave = measure(program.processId(), rig, log, seconds);
        print("Wave", *wave);
    }
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30;
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 1;
    // Several programs (an older build beside this one) are measured in turn, run by run, so each
    // sees the machine of the same minutes.
    QStringList programs;
    for (int i = 3; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    if (programs.isEmpty())
        programs << QStringLiteral(CORVYN_PROGRAM_PATH);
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
    std::printf("window shown on a private X server, a wired %s streaming, a chord playing on a private "
                "sound server; %d s a mode a run\n",
                kModel, seconds);
    std::vector<std::vector<Figures>> musicRuns(size_t(programs.size())), waveRuns(size_t(programs.size()));
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs.size(); ++p) {
            std::printf("%s\n", qPrintable(programs[p]));
            Figures m, w;
            if (!run(programs[p], xvfb, seconds, &m, &w))
                return 1;
            musicRuns[size_t(p)].push_back(m);
            waveRuns[size_t(p)].push_back(w);
        }
    }
    for (int p = 0; p < programs.size(); ++p) {
        std::printf("%s, median of %d runs\n", qPrintable(programs[p]), runs);
        print("Musical Rhythm", medianOf(musicRuns[size_t(p)]));
        print("Wave", medianOf(waveRuns[size_t(p)]));
    }
    return 0;
}
