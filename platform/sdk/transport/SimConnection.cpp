#include "SimConnection.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace dravik {

std::unique_ptr<SimConnection> SimConnection::connect(const std::string& socketPath) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof addr.sun_path)
        return nullptr;
    std::memcpy(addr.sun_path, socketPath.data(), socketPath.size());
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return nullptr;
    // Opened from the GUI thread: a keyboard whose listen queue is full (one that never accepts)
    // must not hold the caller. A local socket either connects at once or refuses with EAGAIN
    // while its queue is full, so that is retried briefly before giving up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kConnectTimeoutMs);
    int rc;
    for (;;) {
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        if (rc == 0 || (errno != EINTR && errno != EAGAIN && errno != EINPROGRESS))
            break;
        if (errno == EINPROGRESS) {
            pollfd p{fd, POLLOUT, 0};
            int error = 0;
            socklen_t len = sizeof error;
            rc = ::poll(&p, 1, kConnectTimeoutMs) == 1 &&
                         ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0
                     ? 0
                     : -1;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        if (errno == EAGAIN)
            std::this_thread::sleep_for(std::chrono::milliseconds(kConnectRetryMs));
    }
    if (rc < 0) {
        if (errno == EAGAIN)
            std::fprintf(stderr, "sim: %s does not accept connections, skipped\n", socketPath.c_str());
        ::close(fd);
        return nullptr;
    }
    // Reads block unless the caller asks otherwise (MSG_DONTWAIT), so the socket itself blocks.
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    timeval timeout{kWriteTimeoutMs / 1000, (kWriteTimeoutMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    return std::unique_ptr<SimConnection>(new SimConnection(fd));
}

SimConnection::~SimConnection() {
    ::close(fd_);
}

int SimConnection::read(unsigned char* buf) {
    if (gone_)
        return -1;
    // One spare byte tells an oversized message (cut to 64) from a proper one.
    unsigned char raw[kReportSize + 1];
    ssize_t n;
    do
        n = ::recv(fd_, raw, sizeof raw, nonblocking_ ? MSG_DONTWAIT : 0);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        gone_ = true;
        return -1;
    }
    if (n == 0) { // the keyboard closed its end: unplugged
        gone_ = true;
        return -1;
    }
    if (n < kReportSize)
        return kReportCutShort;
    std::memcpy(buf, raw, std::size_t(kReportSize));
    return kReportSize;
}

int SimConnection::write(const unsigned char* buf) {
    if (gone_)
        return -1;
    ssize_t n;
    do
        n = ::send(fd_, buf, kReportSize, MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n != kReportSize) {
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            gone_ = true;
        return -1;
    }
    return kReportSize;
}

void SimConnection::shutdown() {
    ::shutdown(fd_, SHUT_RDWR);
}

} // namespace dravik
