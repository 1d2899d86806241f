#include "HidConnection.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace dravik {

namespace {

// A backend without a descriptor to watch is looked at this often while the wait lasts.
constexpr int kBlindSliceMs = 2;

} // namespace

HidConnection::HidConnection() : wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

HidConnection::~HidConnection() {
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void HidConnection::wake() {
    if (wakeFd_ < 0)
        return;
    const uint64_t one = 1;
    ssize_t n;
    do
        n = ::write(wakeFd_, &one, sizeof one);
    while (n < 0 && errno == EINTR);
}

int HidConnection::waitReadable(int timeoutMs) {
    const int device = failed() ? -1 : readinessFd();
    // Without a descriptor for the device, wait in short slices and let the caller look.
    const bool blind = device < 0 && !failed();
    int timeout = timeoutMs;
    if (blind && (timeout < 0 || timeout > kBlindSliceMs))
        timeout = kBlindSliceMs;
    pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {device, POLLIN, 0}};
    int rc;
    do
        rc = ::poll(fds, device >= 0 ? 2 : 1, timeout);
    while (rc < 0 && errno == EINTR);
    if (rc < 0)
        return 1; // let the caller read: its read reports what went wrong
    if (fds[0].revents & POLLIN) {
        uint64_t count;
        while (::read(wakeFd_, &count, sizeof count) < 0 && errno == EINTR) {
        }
    }
    if (device >= 0 && fds[1].revents != 0) {
        readinessSeen();
        return 1;
    }
    if (fds[0].revents & POLLIN)
        return 0;
    return blind ? 1 : 0;
}

namespace {

int64_t nowMicroseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

timespec spanOf(int64_t microseconds) {
    return {time_t(microseconds / 1000000), long(microseconds % 1000000) * 1000};
}

} // namespace

bool HidConnection::pauseUntilReadable(int64_t microseconds, int64_t* leftMicroseconds) {
    if (leftMicroseconds)
        *leftMicroseconds = 0;
    if (microseconds <= 0)
        return false;
    const int64_t deadline = nowMicroseconds() + microseconds;
    const int device = failed() ? -1 : readinessFd();
    // Without a descriptor nothing tells that a report came: the caller has to look after the pause.
    const bool blind = device < 0 && !failed();
    pollfd fd = {device, POLLIN, 0};
    for (;;) {
        const int64_t left = deadline - nowMicroseconds();
        if (left <= 0)
            return blind;
        const timespec span = spanOf(left);
        if (device < 0) {
            // Relative sleeps resumed on what is left: a signal does not stretch the pause.
            nanosleep(&span, nullptr);
            continue;
        }
        const int rc = ::ppoll(&fd, 1, &span, nullptr);
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc == 0)
            return false;
        // Readable, or poll failed: the caller's read tells which.
        if (rc > 0)
            readinessSeen();
        if (leftMicroseconds) {
            const int64_t rest = deadline - nowMicroseconds();
            *leftMicroseconds = rest > 0 ? rest : 0;
        }
        return true;
    }
}

} // namespace dravik
