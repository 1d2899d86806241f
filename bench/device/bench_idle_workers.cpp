// What idle keyboards cost: 1, 2 and 8 software keyboards plugged, one HID worker each, nothing sent
// but the heartbeat once a second. The CPU time and the context switches of this process over the
// window come from /proc/self/task. Beside each figure, the loop as it was before it slept: the same
// worker on a transport whose wait returns at once, so it turns after every 100 µs pause whether
// or not there is anything to do. CORVYN_BENCH_IDLE_SECONDS sets the window (30 s by default).
#include "MainHidInterFace.h"
#include "SdkHidTransport.h"
#include "SimKeyboardRig.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char* const kModel = "T41RGB";

// The worker loop before it learnt to sleep: every read turn that finds nothing goes straight on.
class NeverWaitingTransport : public SdkHidTransport {
public:
    int waitForReport(int, int) override { return 0; }
};

int windowSeconds() {
    const char* text = std::getenv("CORVYN_BENCH_IDLE_SECONDS");
    const int seconds = text ? std::atoi(text) : 0;
    return seconds > 0 ? seconds : 30;
}

// Summed over the threads of this process (/proc/self/task/*): the nanoseconds they ran (first
// field of schedstat, finer than the clock ticks of stat) and their voluntary and forced context
// switches (status), each switch one wake-up or preemption.
struct ThreadTotals {
    double cpuNanoseconds = 0;
    long long switches = 0;
};

ThreadTotals threadTotals() {
    ThreadTotals totals;
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string base = "/proc/self/task/" + task.toStdString();
        std::ifstream schedstat(base + "/schedstat");
        double ns = 0;
        if (schedstat >> ns)
            totals.cpuNanoseconds += ns;
        std::ifstream status(base + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                totals.switches += std::stoll(line.substr(line.find(':') + 1));
        }
    }
    return totals;
}

void BM_IdleWorkers(benchmark::State& state) {
    const int keyboards = int(state.range(0));
    const bool sleeping = state.range(1) != 0;
    SimKeyboardRig rig;
    setenv("CORVYN_SIM_DIR", rig.folder().c_str(), 1);
    CDravikHid_Init();
    for (int i = 0; i < keyboards; ++i) {
        if (!rig.add("idle" + std::to_string(i), kModel)) {
            state.SkipWithError("software keyboard not available");
            return;
        }
    }
    NeverWaitingTransport turning;
    HidTransport* transport = sleeping ? static_cast<HidTransport*>(SdkHidTransport::instance()) : &turning;
    std::vector<std::unique_ptr<MainHidInterFace>> workers;
    for (int i = 0; i < keyboards; ++i) {
        workers.push_back(std::make_unique<MainHidInterFace>(transport, i, QString::fromLatin1(kModel)));
        if (workers.back()->openPath(
                QString::fromStdString(SimKeyboardRig::pathOf("idle" + std::to_string(i)))) != 0) {
            state.SkipWithError("keyboard not opened");
            return;
        }
        workers.back()->start();
    }
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the serial inquiries answered
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const ThreadTotals before = threadTotals();
        // The heartbeat timer needs an event loop this program does not run: beat by hand.
        for (int second = 0; second < windowSeconds(); ++second) {
            for (auto& worker : workers)
                worker->onShakeHandsRuning();
            std::this_thread::sleep_until(start + std::chrono::seconds(second + 1));
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        const ThreadTotals after = threadTotals();
        state.counters["cpu_percent_of_one_core"] =
            100.0 * (after.cpuNanoseconds - before.cpuNanoseconds) / 1e9 / wall;
        state.counters["switches_per_s_per_keyboard"] =
            double(after.switches - before.switches) / wall / keyboards;
    }
    for (auto& worker : workers)
        worker->hidApi_Close(0);
}

// Arguments: keyboards, and 1 for the sleeping worker or 0 for the loop it replaces.
BENCHMARK(BM_IdleWorkers)
    ->ArgNames({"keyboards", "sleeping"})
    ->ArgsProduct({{1, 2, 8}, {1, 0}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the worker's heartbeat timer wants one; it never runs here
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
