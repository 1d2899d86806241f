// The whole program streaming its light to a wired software keyboard, its window shown on a private
// X server: the program's CPU over a window of time read from /proc (in all and per thread), and the
// colour-stream batches the keyboard received whole, cut short, and missing against the send ticks
// of that time, beside the ticks a clock of the benchmark's own lost to the machine over the same
// time (a stalled virtual machine takes ticks from every program). Also the times the program's
// threads slept and woke, priced at what one wake-up costs on this machine: for a program that wakes
// a thousand times a second, the same work reads several times dearer on one machine than another.
// The light tab is shown (a click through XTest), so the keyboard view previews the effect; "keys"
// leaves the keys tab in front; "tray" starts the program as the login start does (--AutoUp) with a
// tray running on the private X server, so its window lives hidden in the tray while the shown
// keyboard streams. Not a Google Benchmark: a few long measurements and their medians.
//
//   bench_light_stream [seconds per run, 30] [runs, 3] [light|keys|tray, light] [program, the one built here]
//
// The program argument lets an older build be measured by the same harness in the same minute.
#include "ProcessCpu.h"
#include "ProgramSession.h"
#include "SimKeyboardRig.h"
#include "TrayHost.h"
#include "X11WindowProbe.h"
#include "XInjector.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

const char* kModel = "T41RGB"; // 8 key packets and 2 side packets a batch
constexpr int kSendTickMs = 30;
// The light tab's button and a strip across the key rows, on the window the program opens at the
// top left of a screen without a window manager.
const QPoint kLightTabButton(208, 434);
const QRect kKeyRows(420, 190, 600, 130);

// Whether the key area shows colour (the light tab's preview) rather than the grey key caps.
bool keysShowColour(const QString& display) {
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return false;
    XImage* image = XGetImage(x, DefaultRootWindow(x), kKeyRows.x(), kKeyRows.y(), unsigned(kKeyRows.width()),
                              unsigned(kKeyRows.height()), AllPlanes, ZPixmap);
    int coloured = 0;
    if (image) {
        for (int y = 0; y < kKeyRows.height(); y += 4)
            for (int xx = 0; xx < kKeyRows.width(); xx += 4) {
                const unsigned long p = XGetPixel(image, xx, y);
                const int r = int((p >> 16) & 0xFF), g = int((p >> 8) & 0xFF), b = int(p & 0xFF);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 120)
                    ++coloured;
            }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    return coloured > 50;
}

struct StreamCounts {
    int packets = 0;
    int batches = 0;
    int partial = 0;
    double longestGapMs = 0;
};

StreamCounts streamCounts(SimKeyboardRig& rig) {
    const QString reply = QString::fromStdString(rig.control("bench", "dump"));
    const QJsonObject run = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object()["runtime"].toObject();
    return {run["streamPackets"].toInt(), run["streamBatches"].toInt(), run["streamPartialBatches"].toInt(),
            run["streamLongestGapMs"].toDouble()};
}

// A 30 ms clock in this process that loses ticks exactly as the program's send clock does: after a
// wake-up more than a period late it starts again from then. The ticks it loses are ticks the
// machine took from everything running on it (on a virtual machine, the host's stalls), so the
// batches missing beyond them are the program's own.
class StallClock {
public:
    StallClock() : thread([this] { run(); }) {}
    ~StallClock() {
        quit = true;
        thread.join();
    }
    int lostTicks() const { return lost.load(); }
    double latestMs() const { return double(latest.load()) / 1000.0; }

private:
    void run() {
        using Clock = std::chrono::steady_clock;
        const auto period = std::chrono::milliseconds(kSendTickMs);
        Clock::time_point next = Clock::now() + period;
        while (!quit) {
            std::this_thread::sleep_until(next);
            const auto late = Clock::now() - next;
            const long long lateUs = std::chrono::duration_cast<std::chrono::microseconds>(late).count();
            latest = std::max(latest.load(), lateUs);
            if (late > period) {
                lost += int(late / period);
                next = Clock::now();
            }
            next += period;
        }
    }
    std::atomic<bool> quit{false};
    std::atomic<int> lost{0};
    std::atomic<long long> latest{0};
    std::thread thread;
};

// What one sleep and wake-up of a thread costs in CPU time on this machine: a thread waking every 5 ms
// for 3 s, as the program's clocks and keyboard worker do, timed by its own CPU clock. Bare metal
// pays a few microseconds; some virtual machines ten times that, which then dominates a program
// that wakes a thousand times a second, so the program's figures are read beside this one.
double wakeUpCostMicroseconds() {
    double cost = 0;
    std::thread sleeper([&cost] {
        using Clock = std::chrono::steady_clock;
        timespec cpu0{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
        const int wakeUps = 600;
        Clock::time_point next = Clock::now();
        for (int i = 0; i < wakeUps; ++i) {
            next += std::chrono::milliseconds(5);
            std::this_thread::sleep_until(next);
        }
        timespec cpu1{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
        cost =
            (double(cpu1.tv_sec - cpu0.tv_sec) * 1e6 + double(cpu1.tv_nsec - cpu0.tv_nsec) / 1e3) / wakeUps;
    });
    sleeper.join();
    return cost;
}

struct RunResult {
    double cpuPercent = 0;
    QMap<QString, double> threadPercent;
    int batches = 0;
    int partial = 0;
    double missing = 0;
    double longestGapMs = 0;
    int machineLost = 0;
    double wakeUpsPerSecond = 0;
    QMap<QString, double> threadWakeUps;
};

enum class Front { Light, Keys, Tray };

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// One run: the program in a session of its own on the private X server, its window shown, the
// keyboard plugged, measured once its stream flows.
bool measure(const QString& program, const QString& display, int seconds, Front front, double wakeUpCost,
             RunResult* result) {
    const bool lightTab = front == Front::Light;
    const bool inTray = front == Front::Tray;
    TrayHost tray;
    if (inTray && !tray.start(display)) {
        std::fprintf(stderr, "no tray (trayer) on the private X server\n");
        return false;
    }
    SimKeyboardRig rig;
    if (!rig.add("bench", kModel)) {
        std::fprintf(stderr, "software keyboard not available\n");
        return false;
    }
    ProgramSession session;
    QProcess process;
    process.setProcessEnvironment(session.environment(display, QString::fromStdString(rig.folder())));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, inTray ? QStringList{"--AutoUp"} : QStringList());
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(program));
        return false;
    }
    const qint64 pid = process.processId();
    // Warm up: the window is viewable, the keyboard is found and shown, and its stream runs.
    X11WindowProbe probe(display);
    QElapsedTimer warm;
    warm.start();
    // In the tray the window is never viewable: the stream alone says the program is up.
    const auto up = [&] {
        return probe.hasViewableWindow(pid_t(pid)) != inTray && streamCounts(rig).packets >= 100;
    };
    while (warm.elapsed() < 30000 && !up())
        QThread::msleep(100);
    if (inTray)
        QThread::sleep(1); // a window shown for a moment would be viewable by now
    bool ok = up();
    if (!ok)
        std::fprintf(stderr, inTray ? "no stream, or the window not in the tray, within 30 s\n"
                                    : "no window or no stream within 30 s\n");
    if (ok && lightTab) {
        XInjector mouse;
        ok = mouse.open(display.toLatin1().constData());
        if (ok) {
            mouse.moveTo(kLightTabButton.x(), kLightTabButton.y());
            mouse.button(1, true);
            mouse.button(1, false);
            mouse.moveTo(1800, 1000); // off the window: no hover
        }
        QThread::sleep(1);
        ok = ok && keysShowColour(display);
        if (!ok)
            std::fprintf(stderr, "the light tab did not come to the front\n");
    }
    if (ok) {
        QThread::sleep(2); // the first painting and the profile's loading settle
        const long hz = sysconf(_SC_CLK_TCK);
        const long long cpu0 = processcpu::processTicks(pid);
        const QMap<QString, long long> threads0 = processcpu::threadTicks(pid);
        const long long sleeps0 = processcpu::sleeps(pid);
        const QMap<QString, long long> switches0 = processcpu::threadSwitches(pid);
        const StreamCounts stream0 = streamCounts(rig);
        QElapsedTimer clock;
        clock.start();
        int machineLost = 0;
        double machineLatest = 0;
        {
            StallClock machine;
            QThread::sleep(static_cast<unsigned long>(seconds));
            machineLost = machine.lostTicks();
            machineLatest = machine.latestMs();
        }
        const long long cpu1 = processcpu::processTicks(pid);
        const QMap<QString, long long> threads1 = processcpu::threadTicks(pid);
        const long long sleeps1 = processcpu::sleeps(pid);
        const QMap<QString, long long> switches1 = processcpu::threadSwitches(pid);
        const StreamCounts stream1 = streamCounts(rig);
        const double elapsed = clock.elapsed() / 1000.0;
        result->cpuPercent = 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed;
        for (auto it = threads1.cbegin(); it != threads1.cend(); ++it)
            result->threadPercent[it.key()] =
                100.0 * double(it.value() - threads0.value(it.key(), 0)) / double(hz) / elapsed;
        result->batches = stream1.batches - stream0.batches;
        result->partial = stream1.partial - stream0.partial;
        // The tick count is an estimate from the elapsed time, so a run that got every batch can come
        // out a fraction below zero; it is shown as none missing.
        result->missing =
            std::max(0.0, std::round(elapsed * 1000.0 / kSendTickMs - result->batches - result->partial));
        result->longestGapMs = stream1.longestGapMs;
        result->machineLost = machineLost;
        std::printf(
            "  run: CPU %.2f %% of one core over %.1f s; batches whole %d, cut short %d, missing against "
            "%.0f send ticks %.0f; longest gap %.0f ms\n",
            result->cpuPercent, elapsed, result->batches, result->partial, elapsed * 1000.0 / kSendTickMs,
            result->missing, result->longestGapMs);
        std::printf("       the machine: a 30 ms clock beside the program lost %d ticks and woke at worst "
                    "%.0f ms late\n",
                    machineLost, machineLatest);
        result->wakeUpsPerSecond = double(sleeps1 - sleeps0) / elapsed;
        std::printf(
            "       wake-ups: the threads slept and woke %.0f times a second, at this machine's cost about "
            "%.2f %% of one core\n",
            result->wakeUpsPerSecond, result->wakeUpsPerSecond * wakeUpCost / 1e4);
        for (auto it = switches1.cbegin(); it != switches1.cend(); ++it)
            result->threadWakeUps[it.key()] = double(it.value() - switches0.value(it.key(), 0)) / elapsed;
        std::printf("       wake-ups a second by thread (voluntary and not):");
        for (auto it = result->threadWakeUps.cbegin(); it != result->threadWakeUps.cend(); ++it)
            if (it.value() >= 0.5)
                std::printf(" %s %.0f", qPrintable(it.key()), it.value());
        std::printf("\n");
        std::printf("       threads:");
        for (auto it = result->threadPercent.cbegin(); it != result->threadPercent.cend(); ++it)
            if (it.value() >= 0.05)
                std::printf(" %s %.2f %%", qPrintable(it.key()), it.value());
        std::printf("\n");
        std::fflush(stdout);
    }
    process.terminate();
    if (!process.waitForFinished(10000))
        process.kill();
    process.waitForFinished(10000);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 30;
    const int runs = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
    const QByteArray frontName = argc > 3 ? QByteArray(argv[3]) : QByteArray("light");
    const Front front =
        frontName == "keys" ? Front::Keys : (frontName == "tray" ? Front::Tray : Front::Light);
    // Several programs (an older build beside this one) are measured in turn, run by run, so each
    // sees the machine of the same minutes.
    QStringList programs;
    for (int i = 4; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    if (programs.isEmpty())
        programs << QStringLiteral(CORVYN_PROGRAM_PATH);
    XvfbServer server;
    if (!server.start("1920x1080x24")) {
        std::printf("no private X server (Xvfb): nothing measured\n");
        return 0;
    }
    if (front == Front::Tray)
        std::printf("streaming to a wired %s, window hidden in a tray on a private X server, %d s a run\n",
                    kModel, seconds);
    else
        std::printf(
            "streaming to a wired %s, window shown on a private X server with the %s tab in front, %d s "
            "a run\n",
            kModel, front == Front::Light ? "light" : "keys", seconds);
    const double wakeUpCost = wakeUpCostMicroseconds();
    std::printf("this machine: a thread sleeping and waking every 5 ms pays %.1f us of CPU a wake-up\n",
                wakeUpCost);
    struct Figures {
        std::vector<double> cpu, batches, partial, missing, machineLost, wakeUps;
        QMap<QString, std::vector<double>> threadCpu, threadWakeUps;
    };
    QVector<Figures> figures(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (int p = 0; p < programs.size(); ++p) {
            std::printf("%s\n", qPrintable(programs[p]));
            RunResult r;
            if (!measure(programs[p], server.displayName(), seconds, front, wakeUpCost, &r))
                return 1;
            Figures& f = figures[p];
            f.cpu.push_back(r.cpuPercent);
            f.batches.push_back(r.batches);
            f.partial.push_back(r.partial);
            f.missing.push_back(r.missing);
            f.machineLost.push_back(r.machineLost);
            f.wakeUps.push_back(r.wakeUpsPerSecond);
            for (auto it = r.threadPercent.cbegin(); it != r.threadPercent.cend(); ++it)
                f.threadCpu[it.key()].push_back(it.value());
            for (auto it = r.threadWakeUps.cbegin(); it != r.threadWakeUps.cend(); ++it)
                f.threadWakeUps[it.key()].push_back(it.value());
        }
    }
    for (int p = 0; p < programs.size(); ++p) {
        const Figures& f = figures[p];
        std::printf(
            "%s\n  median of %d runs: CPU %.2f %% of one core; batches whole %.0f, cut short %.0f, missing "
            "%.0f; ticks the machine itself lost %.0f; wake-ups %.0f a second\n",
            qPrintable(programs[p]), runs, median(f.cpu), median(f.batches), median(f.partial),
            median(f.missing), median(f.machineLost), median(f.wakeUps));
        std::printf("  by thread, CPU %% and wake-ups a second:");
        for (auto it = f.threadCpu.cbegin(); it != f.threadCpu.cend(); ++it) {
            const double wakes = median(f.threadWakeUps.value(it.key()));
            if (median(it.value()) >= 0.01 || wakes >= 1)
                std::printf(" %s %.2f %% %.0f/s;", qPrintable(it.key()), median(it.value()), wakes);
        }
        std::printf("\n");
    }
    return 0;
}
