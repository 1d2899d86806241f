// The SDK route's transfer of a firmware image to the software keyboard's bootloader: the whole
// write of the largest image the program carries, and how much of it is spent waiting for the
// bootloader's acknowledgements (wall time the calling thread does not spend on the CPU).
#include "FirmwareFormat.h"
#include "SimKeyboardRig.h"
#include "dravik_sdk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <list>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fw = dravik::fw;

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The program's largest ".bin" image is 96 KiB; the bootloader takes up to 512 KiB.
std::string writeImage(const std::string& dir, size_t size) {
    std::vector<uint8_t> image(size, 0x3C);
    fw::setBinIdentity(image, "CVK32F1,01,keyboard,0105,VD49RGB,V9.9.9");
    image.resize(size);
    const std::string path = dir + "/image.bin";
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(image.data(), 1, image.size(), f);
    std::fclose(f);
    return path;
}

std::string findBootloader() {
    for (int i = 0; i < 200; ++i) {
        std::list<std::string> paths;
        CDravikHid_GetUpdateModePathList(&paths);
        if (!paths.empty())
            return paths.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

void BM_FirmwareTransfer(benchmark::State& state) {
    SimKeyboardRig rig;
    setenv("CORVYN_SIM_DIR", rig.folder().c_str(), 1);
    const std::string image = writeImage(rig.folder(), static_cast<size_t>(state.range(0)));
    double waitShare = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        rig.stop("VD49RGB");
        if (!rig.add("VD49RGB", "VD49RGB")) {
            state.SkipWithError("software keyboard did not start");
            return;
        }
        const int keyboard = CDravikHid_OpenPath("sim:VD49RGB");
        unsigned char into[64] = {1, 0x0A};
        CDravikHid_HidWriteBuff(keyboard, into, "sim:VD49RGB");
        CDravikHid_Close(keyboard);
        const std::string boot = findBootloader();
        const int handle = boot.empty() ? 0 : CDravikHid_OpenPath(boot.c_str());
        if (handle == 0) {
            state.SkipWithError("no bootloader");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpu0 = threadCpuMs();
        const int result = CDravikHid_FirmwareUpgrade(handle, image.c_str(), 0x80000, 0, 0, nullptr);
        const double cpu = threadCpuMs() - cpu0;
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        CDravikHid_Close(handle);
        if (result != 0) {
            state.SkipWithError("transfer refused");
            return;
        }
        waitShare += 1.0 - cpu / wall;
        ++runs;
        state.ResumeTiming();
    }
    state.counters["blocks"] = double((state.range(0) + fw::kBootDataMax - 1) / fw::kBootDataMax);
    state.counters["ack_wait_share"] = runs ? waitShare / runs : 0;
}

} // namespace

BENCHMARK(BM_FirmwareTransfer)->Arg(96 * 1024)->Arg(512 * 1024)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
