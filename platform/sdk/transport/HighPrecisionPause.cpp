#include "HighPrecisionPause.h"

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>

namespace dravik {

void HighPrecisionPause::init(highPrecisionTimerStu* state) {
    state->magic = kMagic;
    state->unitMicroseconds = kUnitMicroseconds;
}

int64_t HighPrecisionPause::lengthMicroseconds(int units, const highPrecisionTimerStu& state) {
    if (units <= 0)
        return 0;
    uint32_t unit = kUnitMicroseconds;
    if (state.magic == kMagic && state.unitMicroseconds >= 1 && state.unitMicroseconds <= 1000)
        unit = state.unitMicroseconds;
    int64_t length = int64_t(units) * int64_t(unit);
    return length < kMaxPauseMicroseconds ? length : kMaxPauseMicroseconds;
}

void HighPrecisionPause::run(int units, const highPrecisionTimerStu& state) {
    int64_t length = lengthMicroseconds(units, state);
    if (length <= 0)
        return;
    // The kernel may stretch a sleep by the thread's timer slack (50 µs by default), half the
    // pause itself; the worker's turns add up over a light batch, so the slack is narrowed once
    // per thread that pauses.
    thread_local bool slackNarrowed = false;
    if (!slackNarrowed) {
        prctl(PR_SET_TIMERSLACK, kTimerSlackNanoseconds, 0, 0, 0);
        slackNarrowed = true;
    }
    timespec until;
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += time_t(length / 1000000);
    until.tv_nsec += long(length % 1000000) * 1000;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_nsec -= 1000000000L;
        ++until.tv_sec;
    }
    // An absolute deadline: a signal that interrupts the sleep does not stretch the pause.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

} // namespace dravik
