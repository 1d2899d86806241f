// The whole program as a user starts it, on a private X server, with software keyboards plugged:
// - BM_StartToWindow: from the start of the process to its main window being viewable, and the
//   resident memory a few seconds later with 2 keyboards open; beside it, the same with Qt's GLX
//   integration asked for, as every start loaded it before.
// - BM_StreamingProgram: the CPU the program uses over a window of time (CORVYN_BENCH_STREAM_SECONDS,
//   30 s by default) from /proc/<pid>/stat, with 1, 2 and 8 keyboards plugged and no user at it. The
//   shown keyboard streams its light (the program shows the first keyboard found and streams it by
//   default), the others send only their heartbeat. "tray" 0: no tray, the window stays shown with
//   the keys tab in front; 1: a tray runs on the private X server and the program starts as the login
//   start does (--AutoUp), its window hidden in the tray.
// - BM_Flood: one keyboard sends CORVYN_BENCH_FLOOD_REPORTS reports (10^7 by default) of every kind
//   at 10,000 a second: the resident memory before, at most during and after the flood, the waits
//   of the window (the time its local socket takes to be handled, sampled every quarter second:
//   median, 99th percentile and longest), and the time from plugging
//   a second keyboard, during the flood and after it, to the end of its start-up chain (its 0x0D).
#include "ProcessCpu.h"
#include "ProgramSession.h"
#include "SimKeyboardRig.h"
#include "TrayHost.h"
#include "X11WindowProbe.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kModel = "T41RGB";
constexpr int kSettleMs = 4000;

XvfbServer& server() {
    static XvfbServer x;
    static const bool started = x.start("1920x1080x24");
    (void)started;
    return x;
}

int windowSeconds() {
    const char* text = std::getenv("CORVYN_BENCH_STREAM_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 30;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

double rssMegabytes(qint64 pid) {
    std::istringstream lines(readFile("/proc/" + std::to_string(pid) + "/status"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

// One run of the program in a session of its own, keyboards plugged in the rig's folder.
class ProgramRun {
public:
    ProgramRun(SimKeyboardRig& rig, bool glxAskedFor, const QStringList& arguments = {}) {
        QProcessEnvironment env =
            m_session.environment(server().displayName(), QString::fromStdString(rig.folder()));
        if (glxAskedFor)
            env.insert("QT_XCB_GL_INTEGRATION", "xcb_glx");
        m_process.setProcessEnvironment(env);
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_clock.start();
        m_process.start(QStringLiteral(CORVYN_EXE), arguments);
        m_process.waitForStarted(10000);
    }
    ~ProgramRun() {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    std::string socketPath() const { return m_session.runtimeFolder().toStdString() + "/corvyn"; }
    // Milliseconds from the start to a viewable window, -1 when none came within a minute.
    double waitForWindow() {
        X11WindowProbe probe(server().displayName());
        while (m_clock.elapsed() < 60000 && m_process.state() == QProcess::Running) {
            if (probe.hasViewableWindow(pid_t(pid())))
                return double(m_clock.nsecsElapsed()) / 1e6;
            QThread::usleep(1000);
        }
        return -1;
    }

private:
    ProgramSession m_session;
    QProcess m_process;
    QElapsedTimer m_clock;
};

bool plug(SimKeyboardRig& rig, int keyboards) {
    for (int i = 0; i < keyboards; ++i) {
        if (!rig.add("kb" + std::to_string(i), kModel))
            return false;
    }
    return true;
}

// Waits for the window, then for the keyboards to be found and opened; false (and the benchmark
// skipped) when no window came.
bool settled(ProgramRun& run, benchmark::State& state) {
    if (run.waitForWindow() < 0) {
        state.SkipWithError("no window");
        return false;
    }
    QThread::msleep(kSettleMs);
    return true;
}

void BM_StartToWindow(benchmark::State& state) {
    const bool glx = state.range(0) != 0;
    SimKeyboardRig rig;
    if (server().displayName().isEmpty() || !plug(rig, 2)) {
        state.SkipWithError("no private X server or software keyboard");
        return;
    }
    double rss = 0;
    for (auto _ : state) {
        ProgramRun run(rig, glx);
        const double ms = run.waitForWindow();
        if (ms < 0) {
            state.SkipWithError("no window");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
        QThread::msleep(kSettleMs); // the keyboards found and opened, the window painted
        rss += rssMegabytes(run.pid());
    }
    state.counters["rss_MB"] = rss / double(state.iterations());
}

void BM_StreamingProgram(benchmark::State& state) {
    const int keyboards = int(state.range(0));
    const bool inTray = state.range(1) != 0;
    SimKeyboardRig rig;
    if (server().displayName().isEmpty() || !plug(rig, keyboards)) {
        state.SkipWithError("no private X server or software keyboard");
        return;
    }
    TrayHost tray;
    if (inTray && !tray.start(server().displayName())) {
        state.SkipWithError("no tray (trayer) on the private X server");
        return;
    }
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    for (auto _ : state) {
        ProgramRun run(rig, false, inTray ? QStringList{"--AutoUp"} : QStringList());
        if (!inTray && run.waitForWindow() < 0) {
            state.SkipWithError("no window");
            return;
        }
        QThread::msleep(kSettleMs);
        if (inTray && (!run.isRunning() ||
                       X11WindowProbe(server().displayName()).hasViewableWindow(pid_t(run.pid())))) {
            state.SkipWithError("the window did not go to the tray");
            return;
        }
        const long long ticks = processcpu::processTicks(run.pid());
        QElapsedTimer clock;
        clock.start();
        QThread::sleep(unsigned(windowSeconds()));
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(wall);
        state.counters["cpu_percent_of_one_core"] =
            100.0 * double(processcpu::processTicks(run.pid()) - ticks) / double(ticksPerSecond) / wall;
        state.counters["rss_MB"] = rssMegabytes(run.pid());
    }
}

long floodReports() {
    const char* text = std::getenv("CORVYN_BENCH_FLOOD_REPORTS");
    const long reports = text ? std::atol(text) : 0;
    return reports > 0 ? reports : 10000000;
}

// Milliseconds until the program's GUI thread handled a connection to its local socket (it closes
// each one), -1 when it did not within a minute.
double windowAnswerMs(const ProgramRun& run) {
    QElapsedTimer clock;
    clock.start();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, run.socketPath().c_str(), sizeof addr.sun_path - 1);
    double ms = -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::write(fd, "x", 1) == 1) {
        pollfd p{fd, POLLIN, 0};
        char byte;
        if (::poll(&p, 1, 60000) == 1 && ::read(fd, &byte, 1) == 0)
            ms = double(clock.nsecsElapsed()) / 1e6;
    }
    ::close(fd);
    return ms;
}

// Milliseconds from plugging keyboard `name` to the program's 0x0D reaching it, -1 after a minute.
double servedMs(SimKeyboardRig& traced, const std::string& name) {
    if (!traced.add(name, kModel, {"--unplugged"}))
        return -1;
    QElapsedTimer clock;
    clock.start();
    if (!traced.plug(name))
        return -1;
    while (clock.elapsed() < 60000) {
        if (readFile(traced.tracePath(name)).find("\"dir\": \"in\", \"hex\": \"010d") != std::string::npos)
            return double(clock.nsecsElapsed()) / 1e6;
        QThread::msleep(5);
    }
    return -1;
}

void BM_Flood(benchmark::State& state) {
    const long reports = floodReports();
    SimKeyboardRig rig;
    SimKeyboardRig traced(rig.folder(), SimKeyboardRig::Trace::On);
    if (server().displayName().isEmpty() || !plug(rig, 1)) {
        state.SkipWithError("no private X server or software keyboard");
        return;
    }
    const std::string finished = "ok " + std::to_string(reports) + " " + std::to_string(reports);
    for (auto _ : state) {
        ProgramRun run(rig, false);
        if (!settled(run, state))
            return;
        const double before = rssMegabytes(run.pid());
        double peak = before, servedDuring = -1;
        std::vector<double> answers;
        QElapsedTimer clock;
        clock.start();
        rig.control("kb0",
                    "flood " + std::to_string(reports) + " 10000 " + SimKeyboardRig::everyKindOfReport());
        while (rig.control("kb0", "flood") != finished) {
            peak = std::max(peak, rssMegabytes(run.pid()));
            answers.push_back(windowAnswerMs(run));
            // A keyboard plugged a few seconds into the flood.
            if (servedDuring < 0 && clock.elapsed() > 5000)
                servedDuring = servedMs(traced, "during");
            QThread::msleep(250);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QThread::msleep(kSettleMs);
        state.counters["reports"] = double(reports);
        state.counters["rss_before_MB"] = before;
        state.counters["rss_peak_MB"] = std::max(peak, rssMegabytes(run.pid()));
        state.counters["rss_after_MB"] = rssMegabytes(run.pid());
        answers.push_back(windowAnswerMs(run));
        // A wait of -1 (no answer within a minute) counts as the longest.
        for (double& ms : answers)
            ms = ms < 0 ? 60000 : ms;
        std::sort(answers.begin(), answers.end());
        state.counters["window_answer_median_ms"] = answers[answers.size() / 2];
        state.counters["window_answer_p99_ms"] = answers[answers.size() * 99 / 100];
        state.counters["window_answer_max_ms"] = answers.back();
        state.counters["served_during_ms"] = servedDuring;
        state.counters["served_after_ms"] = servedMs(traced, "after");
    }
}

// 0: GL integration left to the program (off), 1: asked for as it was always loaded before.
BENCHMARK(BM_StartToWindow)
    ->ArgName("glx")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StreamingProgram)
    ->ArgNames({"keyboards", "tray"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({8, 0})
    ->Args({1, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_Flood)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
