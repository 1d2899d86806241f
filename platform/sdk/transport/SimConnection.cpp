#include "SimConnection.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace dravik {

std::unique_ptr<SimConnection> SimConnection::connect(const std::string& socketPath) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof addr.sun_path)
        return nullptr;
    std::memcpy(addr.sun_path, socketPath.data(), socketPath.size());
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return nullptr;
    int rc;
    do
        rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    while (rc < 0 && errno == EINTR);
    if (rc < 0) {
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
    std::size_t len = std::size_t(n) < std::size_t(kReportSize) ? std::size_t(n) : std::size_t(kReportSize);
    std::memcpy(buf, raw, len);
    std::memset(buf + len, 0, std::size_t(kReportSize) - len);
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
