// The short pause a worker takes after each write or read turn.
#pragma once

#include "dravik_sdk.h"

#include <cstdint>

namespace dravik {

class HighPrecisionPause {
public:
    static constexpr uint32_t kMagic = 0x43505553; // "CPUS"
    static constexpr uint32_t kUnitMicroseconds = 1;
    // A state that was never initialised (or is garbage) still pauses sensibly: one unit is
    // then 1 µs, and no single pause lasts longer than this.
    static constexpr int64_t kMaxPauseMicroseconds = 1000000;
    static constexpr unsigned long kTimerSlackNanoseconds = 5000;

    static void init(highPrecisionTimerStu* state);
    // Pauses the calling thread for units x the state's unit; nothing for units <= 0.
    static void run(int units, const highPrecisionTimerStu& state);
    static int64_t lengthMicroseconds(int units, const highPrecisionTimerStu& state);
    // The state's unit in microseconds (1 for a state that was never initialised).
    static int64_t unitMicroseconds(const highPrecisionTimerStu& state);
    // Narrows the calling thread's timer slack, once per thread: the kernel may stretch any sleep
    // by it (50 µs by default, half a pause), and the worker's turns add up over a light batch.
    static void narrowTimerSlack();
};

} // namespace dravik
