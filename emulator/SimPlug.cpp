#include "SimPlug.h"

#include "SimFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace simkbd {

namespace {

bool makeAddress(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

bool SimPlug::makeDirs(const std::string& dir) {
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        partial = dir.substr(0, pos);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool SimPlug::prepareFolder(const std::string& dir, std::string* why) {
    const dravik::SimFolder::Trust trust = dravik::SimFolder::ensure(dir);
    if (trust == dravik::SimFolder::Trust::Ok)
        return true;
    if (why)
        *why = dir + ": " + dravik::SimFolder::describe(trust);
    return false;
}

namespace {

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

SimPlug::SimPlug(std::string dir, std::string name) : dir_(std::move(dir)), name_(std::move(name)) {}

SimPlug::~SimPlug() {
    unplug();
}

bool SimPlug::plug(const std::string& descriptorJson, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        if (listenFd_ >= 0) {
            ::close(listenFd_);
            listenFd_ = -1;
            ::unlink(socketPath().c_str());
        }
        return false;
    };
    if (isPlugged())
        return true;
    std::string why;
    if (!prepareFolder(dir_, &why))
        return fail(why);
    sockaddr_un addr;
    if (!makeAddress(socketPath(), addr))
        return fail("socket path too long: " + socketPath());

    // A socket file left by a keyboard that died is removed; one that still answers is not ours.
    const int probe = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (probe >= 0) {
        const bool live = ::connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(probe);
        if (live)
            return fail("a keyboard named " + name_ + " is already plugged in " + dir_);
    }
    ::unlink(socketPath().c_str());

    listenFd_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listenFd_ < 0)
        return fail(std::string("socket: ") + std::strerror(errno));
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
        return fail("bind " + socketPath() + ": " + std::strerror(errno));
    if (::listen(listenFd_, 4) != 0)
        return fail(std::string("listen: ") + std::strerror(errno));

    // The descriptor appears whole or not at all: watchers react to its arrival.
    const std::string tmp = dir_ + "/." + name_ + ".json.tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot write " + tmp + ": " + std::strerror(errno));
    const bool written = writeAll(fd, descriptorJson);
    ::close(fd);
    if (!written || ::rename(tmp.c_str(), descriptorPath().c_str()) != 0) {
        const std::string why = std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail("cannot write " + descriptorPath() + ": " + why);
    }
    return true;
}

void SimPlug::unplug() {
    if (!isPlugged())
        return;
    ::unlink(descriptorPath().c_str());
    closeHost();
    ::close(listenFd_);
    listenFd_ = -1;
    ::unlink(socketPath().c_str());
}

void SimPlug::acceptHost() {
    if (listenFd_ < 0)
        return;
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (clientFd_ >= 0) {
            ::close(fd); // one host at a time, as a HID device opened exclusively
            continue;
        }
        clientFd_ = fd;
    }
}

SimPlug::ReadResult SimPlug::read(Report& report) {
    if (clientFd_ < 0)
        return ReadResult::Closed;
    uint8_t buf[128];
    for (;;) {
        const ssize_t n = ::recv(clientFd_, buf, sizeof buf, MSG_DONTWAIT | MSG_TRUNC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return ReadResult::Nothing;
        if (n <= 0) {
            closeHost();
            return ReadResult::Closed;
        }
        if (n != static_cast<ssize_t>(report.size()))
            return ReadResult::WrongSize;
        std::memcpy(report.data(), buf, report.size());
        return ReadResult::Report;
    }
}

bool SimPlug::write(const Report& report, size_t length) {
    if (clientFd_ < 0)
        return false;
    length = std::min(std::max<size_t>(length, 1), report.size());
    for (;;) {
        const ssize_t n = ::send(clientFd_, report.data(), length, MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n == static_cast<ssize_t>(length))
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return false; // the host does not read: the report is lost, the connection stays
        closeHost();
        return false;
    }
}

void SimPlug::closeHost() {
    if (clientFd_ >= 0) {
        ::close(clientFd_);
        clientFd_ = -1;
    }
}

} // namespace simkbd
