// One HID worker against a software keyboard over the real socket: reports per second out, reports
// per second in (each answering one inquiry), and the time to drain one 11-packet colour-stream
// batch with the SDK's 100-unit pause after every turn, one heartbeat's round trip, and what a
// colour stream of one batch every 30 ms costs the worker's thread per report (CPU and wake-ups);
// each beside the loop that never slept.
#include "BenchSimKeyboard.h"
#include "DHidReport.h"
#include "MainHidInterFace.h"
#include "SdkHidTransport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

const QString kModel = "PL215BTRGB"; // a batch of 11: 8 key packets and 3 side packets
constexpr int kReportsPerIteration = 100;

// The software keyboard for the whole run.
BenchSimKeyboard& keyboard() {
    static BenchSimKeyboard k("bench", kModel);
    return k;
}

// The SDK's transport, counting the colour-stream packets that have left: the light queue
// empties when its last packet is taken, while that packet is still being written.
class CountingTransport : public SdkHidTransport {
public:
    int writeReport(int handle, const unsigned char* buf, const char* path) override {
        const int result = SdkHidTransport::writeReport(handle, buf, path);
        if (buf[1] == DHidReport::CmdColorStream)
            ++lightWritten;
        return result;
    }
    // The loop as it was before it slept: the wait returns at once, so the worker turns after
    // every pause whether or not there is anything to do.
    int waitForReport(int handle, int timeoutMs) override {
        return neverWait ? 0 : SdkHidTransport::waitForReport(handle, timeoutMs);
    }
    std::atomic<int> lightWritten{0};
    bool neverWait = false;
};

// An open, running worker; answers are counted on this thread, where the worker hands them over:
// the waits deliver them (and nothing else, so the heartbeat timer never runs).
struct OpenWorker {
    explicit OpenWorker(bool sleeping) : worker(&transport, 888, kModel) {
        transport.neverWait = !sleeping;
        QObject::connect(&worker, &MainHidInterFace::sigHidDataArrived, &worker,
                         [this](QByteArray data, int, int) { ++answers[uchar(data[1])]; });
        opened = worker.openPath(keyboard().path()) == 0;
        if (opened)
            worker.start();
    }
    ~OpenWorker() { worker.hidApi_Close(0); }
    CountingTransport transport;
    MainHidInterFace worker;
    std::atomic<int> answers[256] = {};
    bool opened = false;
};

// The length of the pause the worker takes after every turn, measured through the SDK's own call
// (the mean of a few, so one late wake-up does not make the figure).
double pauseMicroseconds() {
    highPrecisionTimerStu timer{};
    CDravikHid_highPrecisionTimerInit(&timer);
    constexpr int kPauses = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPauses; ++i)
        CDravikHid_highPrecisionTimerRuning(100, timer);
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
           kPauses;
}

const unsigned char* raw(const QByteArray& r) {
    return reinterpret_cast<const unsigned char*>(r.constData());
}

void waitUntil(MainHidInterFace& worker, const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::sendPostedEvents(&worker, QEvent::MetaCall);
        std::this_thread::yield();
    }
}

void BM_WorkerReportsOut(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    const QByteArray locks = DHidReport::keyLocks(0, 0, 0, 0); // applied, never answered
    for (auto _ : state) {
        for (int i = 0; i < kReportsPerIteration; ++i)
            open.worker.sendHidBuff(raw(locks));
        waitUntil(open.worker, [&] { return open.worker.sendQueueSize() == 0; });
    }
    state.SetItemsProcessed(state.iterations() * kReportsPerIteration);
}

void BM_WorkerReportsIn(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    const QByteArray inquiry = DHidReport::readSleepTime(); // answered by 0x14
    for (auto _ : state) {
        const int target = open.answers[0x14] + kReportsPerIteration;
        for (int i = 0; i < kReportsPerIteration; ++i)
            open.worker.sendHidBuff(raw(inquiry));
        waitUntil(open.worker, [&] { return open.answers[0x14] >= target; });
    }
    state.SetItemsProcessed(state.iterations() * kReportsPerIteration);
}

// A colour-stream packet; the benchmarks number it within its batch (byte 4).
QByteArray streamPacket() {
    QByteArray packet(64, '\0');
    packet[0] = 1;
    packet[1] = 0x0E;
    packet[5] = 54;
    return packet;
}

void BM_WorkerLightBatchDrain(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    open.worker.setLightQueueEnabled(true);
    const int batch = open.worker.lightBatchSize();
    QByteArray packet = streamPacket();
    for (auto _ : state) {
        const int target = open.transport.lightWritten + batch;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) {
            packet[4] = char(i);
            open.worker.sendLightHidBuff(raw(packet));
        }
        waitUntil(open.worker, [&] { return open.transport.lightWritten >= target; });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["packets"] = batch;
    state.counters["pause_us"] = pauseMicroseconds();
}

// One heartbeat and its answer on a keyboard that was idle a moment before: the sleeping worker
// must be woken by the queuing and by the answer, the loop it replaced finds both on its own.
void BM_WorkerHeartbeatRoundTrip(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    const QByteArray heartbeat = DHidReport::heartbeat(); // answered by 0x01
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5)); // idle again
        const int target = open.answers[0x01] + 1;
        const auto start = std::chrono::steady_clock::now();
        open.worker.sendHidBuff(raw(heartbeat));
        waitUntil(open.worker, [&] { return open.answers[0x01] >= target; });
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The worker thread's time on a CPU (ns) and its voluntary sleeps so far, read from /proc; false
// when no worker thread is found.
bool workerThreadUse(qint64* cpuNs, qint64* sleeps) {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + "/comm"));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("MainHidInterFac"))
            continue;
        QFile schedstat(tasks.filePath(tid + "/schedstat"));
        QFile status(tasks.filePath(tid + "/status"));
        if (!schedstat.open(QIODevice::ReadOnly) || !status.open(QIODevice::ReadOnly))
            return false;
        *cpuNs = schedstat.readAll().split(' ').value(0).toLongLong();
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                *sleeps = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        return true;
    }
    return false;
}

// A colour stream as the light engine sends it: one whole batch every 30 ms. Per report written:
// the worker thread's CPU time and how often it went to sleep (and so was woken).
void BM_WorkerStreamCostPerReport(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    open.worker.setLightQueueEnabled(true);
    const int batch = open.worker.lightBatchSize();
    QByteArray packet = streamPacket();
    constexpr int kFrames = 100;
    constexpr auto kFrame = std::chrono::milliseconds(30);
    qint64 cpuNs = 0, sleeps = 0, reports = 0;
    for (auto _ : state) {
        // The serial inquiry queued at the open gone: the thread runs, under its name.
        waitUntil(open.worker,
                  [&] { return open.worker.sendQueueSize() == 0 && open.worker.lightQueueSize() == 0; });
        qint64 cpu0 = 0, sleeps0 = 0, cpu1 = 0, sleeps1 = 0;
        if (!workerThreadUse(&cpu0, &sleeps0)) {
            state.SkipWithError("worker thread not found");
            return;
        }
        const int written0 = open.transport.lightWritten;
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < batch; ++i) {
                packet[4] = char(i);
                open.worker.sendLightHidBuff(raw(packet));
            }
            next += kFrame;
            std::this_thread::sleep_until(next);
        }
        workerThreadUse(&cpu1, &sleeps1);
        cpuNs += cpu1 - cpu0;
        sleeps += sleeps1 - sleeps0;
        reports += open.transport.lightWritten - written0;
    }
    state.counters["reports"] = double(reports);
    state.counters["cpu_us_per_report"] = reports ? double(cpuNs) / 1000.0 / double(reports) : 0.0;
    state.counters["sleeps_per_report"] = reports ? double(sleeps) / double(reports) : 0.0;
}

// Argument: 1 the worker as it is (sleeping while idle), 0 the loop it replaced.
BENCHMARK(BM_WorkerReportsOut)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WorkerReportsIn)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WorkerLightBatchDrain)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_WorkerStreamCostPerReport)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_WorkerHeartbeatRoundTrip)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the worker's heartbeat timer wants one; it never runs here
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
