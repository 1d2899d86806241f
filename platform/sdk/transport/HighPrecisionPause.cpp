#include "HighPrecisionPause.h"

#include <cerrno>
#include <ctime>
#include <sys/prctl.h>

namespace dravik {

void HighPrecisionPause::init(highPrecisionTimerStu* state) {
    state->magic = kMagic;
    state->unitMicroseconds = kUnitMicroseconds;
}

int64_t HighPrecisionPause::unitMicroseconds(const highPrecisionTimerStu& state) {
    if (state.magic == kMagic && state.unitMicroseconds >= 1 && state.unitMicroseconds <= 1000)
        return state.unitMicroseconds;
    return kUnitMicroseconds;
}

int64_t HighPrecisionPause::lengthMicroseconds(int units, const highPrecisionTimerStu& state) {
    if (units <= 0)
        return 0;
    int64_t length = int64_t(units) * unitMicroseconds(state);
    return length < kMaxPauseMicroseconds ? length : kMaxPauseMicroseconds;
}

void HighPrecisionPause::narrowTimerSlack() {
    thread_local bool slackNarrowed = false;
    if (!slackNarrowed) {
        prctl(PR_SET_TIMERSLACK, kTimerSlackNanoseconds, 0, 0, 0);
        slackNarrowed = true;
    }
}

void HighPrecisionPause::run(int units, const highPrecisionTimerStu& state) {
    int64_t length = lengthMicroseconds(units, state);
    if (length <= 0)
        return;
    narrowTimerSlack();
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
