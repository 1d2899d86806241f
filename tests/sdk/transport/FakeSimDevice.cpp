#include "FakeSimDevice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace corvyn::test {

void writeDescriptor(const std::string& dir, const std::string& name, const std::string& json) {
    std::string tmp = dir + "/." + name + ".json.tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "wb")) {
        std::fwrite(json.data(), 1, json.size(), f);
        std::fclose(f);
        std::rename(tmp.c_str(), (dir + "/" + name + ".json").c_str());
    }
}

std::string descriptorJson(const FakeIds& ids) {
    char text[1024];
    std::snprintf(
        text, sizeof text,
        "{\"vendor_id\": %d, \"product_id\": %d, \"interface_number\": %d, \"usage_page\": 65280, "
        "\"usage\": 1, \"release_number\": 258, \"serial_number\": \"SN1\", \"manufacturer\": \"%s\", "
        "\"product\": \"%s\", \"identity\": \"%s\"}",
        ids.vendorId, ids.productId, ids.interfaceNumber, ids.manufacturer.c_str(), ids.product.c_str(),
        ids.identity.c_str());
    return text;
}

FakeSimDevice::FakeSimDevice(std::string dir, std::string name, FakeIds ids, Responder responder)
    : dir_(std::move(dir)), name_(std::move(name)), ids_(std::move(ids)), responder_(std::move(responder)) {
    if (!responder_)
        responder_ = [](const Report& r) { return std::optional<Report>(r); };
}

FakeSimDevice::~FakeSimDevice() {
    unplug();
}

bool FakeSimDevice::plug() {
    std::string socketPath = dir_ + "/" + name_ + ".sock";
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof addr.sun_path)
        return false;
    std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size());
    ::unlink(socketPath.c_str());
    listener_ = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0 ||
        ::listen(listener_, 4) < 0 || ::pipe2(stopPipe_, O_CLOEXEC) < 0) {
        unplug();
        return false;
    }
    thread_ = std::thread([this] { run(); });
    writeDescriptor(dir_, name_, descriptorJson(ids_));
    return true;
}

void FakeSimDevice::unplug() {
    ::unlink((dir_ + "/" + name_ + ".json").c_str());
    if (stopPipe_[1] >= 0) {
        char c = 'x';
        (void)!::write(stopPipe_[1], &c, 1);
    }
    if (thread_.joinable())
        thread_.join();
    for (int* fd : {&listener_, &stopPipe_[0], &stopPipe_[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    ::unlink((dir_ + "/" + name_ + ".sock").c_str());
}

void FakeSimDevice::run() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents)
            return;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        ++connections_;
        serve(connection);
        ::close(connection);
        if (fds[1].revents)
            return;
    }
}

void FakeSimDevice::serve(int connection) {
    for (;;) {
        pollfd fds[2] = {{connection, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        if (fds[1].revents) {
            // Unplugged: leave the stop byte for run() to see too.
            return;
        }
        Report request{};
        ssize_t n = ::recv(connection, request.data(), request.size(), 0);
        if (n <= 0)
            return; // host closed
        ++received_;
        if (auto answer = responder_(request))
            ::send(connection, answer->data(), std::min(answerLength_.load(), answer->size()), MSG_NOSIGNAL);
    }
}

} // namespace corvyn::test
