// One HID worker against a software keyboard over the real socket: reports per second out, reports
// per second in (each answering one inquiry), and the time to drain one 11-packet colour-stream
// batch with the SDK's 100-unit pause after every turn, and one heartbeat's round trip; each beside
// the loop that never slept.
#include "BenchSimKeyboard.h"
#include "DHidReport.h"
#include "MainHidInterFace.h"
#include "SdkHidTransport.h"

#include <QCoreApplication>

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
        QObject::connect(
            &worker, &MainHidInterFace::sigHidDataArrived, &worker,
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

void BM_WorkerLightBatchDrain(benchmark::State& state) {
    OpenWorker open(state.range(0) != 0);
    if (!keyboard().ready() || !open.opened) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    open.worker.setLightQueueEnabled(true);
    const int batch = open.worker.lightBatchSize();
    QByteArray packet(64, '\0');
    packet[0] = 1;
    packet[1] = 0x0E;
    packet[5] = 54;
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
