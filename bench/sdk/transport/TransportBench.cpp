// Transport speed against the software keyboard over its socket: round trips, the drain of one
// colour-stream batch in the worker's turn pattern, and what a pause of 100 really lasts.
#include "SimKeyboardRig.h"
#include "dravik_sdk.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// One software keyboard for the whole run, in a folder of its own.
class Keyboard {
public:
    static Keyboard& get() {
        static Keyboard keyboard;
        return keyboard;
    }
    bool ready() const { return handle_ > 0; }
    int handle() const { return handle_; }

    ~Keyboard() {
        if (handle_ > 0)
            CDravikHid_Close(handle_);
    }

private:
    Keyboard() {
        if (!rig_.ok())
            return;
        setenv("CORVYN_SIM_DIR", rig_.folder().c_str(), 1);
        if (!rig_.add("bench", "T41RGB"))
            return;
        CDravikHid_Init();
        handle_ = CDravikHid_OpenPath("sim:bench");
    }

    SimKeyboardRig rig_;
    int handle_ = 0;
};

// Heartbeat out, status in, the read blocking: the bare latency of one exchange.
void BM_HeartbeatRoundTrip(benchmark::State& state) {
    Keyboard& kb = Keyboard::get();
    if (!kb.ready()) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    CDravikHid_SetNonblocking(kb.handle(), 0);
    unsigned char heartbeat[64] = {0, 0x00, 0, 0, 0, 1};
    unsigned char answer[64];
    for (auto _ : state) {
        if (CDravikHid_HidWriteBuff(kb.handle(), heartbeat, nullptr) != 64) {
            state.SkipWithError("write failed");
            break;
        }
        do {
            if (CDravikHid_HidReadBuff(kb.handle(), answer) <= 0) {
                state.SkipWithError("read failed");
                return;
            }
        } while (answer[1] != 0x01);
    }
    state.SetItemsProcessed(state.iterations() * 2); // reports out + in
    CDravikHid_SetNonblocking(kb.handle(), 1);
}
BENCHMARK(BM_HeartbeatRoundTrip)->UseRealTime();

// One colour-stream batch (8 key packets + 3 side packets, the largest side light) in the
// worker's pattern: write turn, pause, read turn, pause. The light engine sends a batch every
// 30 ms; the drain must fit well inside that.
void BM_LightBatchDrain(benchmark::State& state) {
    Keyboard& kb = Keyboard::get();
    if (!kb.ready()) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    const int pauseUnits = int(state.range(0));
    CDravikHid_SetNonblocking(kb.handle(), 1);
    highPrecisionTimerStu pause;
    CDravikHid_highPrecisionTimerInit(&pause);
    unsigned char packets[11][64] = {};
    for (int p = 0; p < 11; ++p) {
        packets[p][0] = 1;
        packets[p][1] = 0x0E;
        packets[p][2] = p < 8 ? 0 : 1;
        packets[p][4] = static_cast<unsigned char>(p < 8 ? p : p - 8);
        packets[p][5] = p < 8 ? (p == 7 ? 18 : 54) : 54;
        for (int i = 6; i < 64; ++i)
            packets[p][i] = static_cast<unsigned char>(p * 7 + i);
    }
    unsigned char in[64];
    for (auto _ : state) {
        for (auto& packet : packets) {
            if (CDravikHid_HidWriteBuff(kb.handle(), packet, nullptr) != 64) {
                state.SkipWithError("write failed");
                return;
            }
            CDravikHid_highPrecisionTimerRuning(pauseUnits, pause);
            CDravikHid_HidReadBuff(kb.handle(), in);
            CDravikHid_highPrecisionTimerRuning(pauseUnits, pause);
        }
    }
    // The time per iteration is the drain time of one batch.
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_LightBatchDrain)->Arg(100)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

// What CDravikHid_highPrecisionTimerRuning(100) lasts on this machine.
void BM_Pause(benchmark::State& state) {
    highPrecisionTimerStu pause;
    CDravikHid_highPrecisionTimerInit(&pause);
    for (auto _ : state)
        CDravikHid_highPrecisionTimerRuning(int(state.range(0)), pause);
}
BENCHMARK(BM_Pause)->Arg(100)->Arg(50)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
