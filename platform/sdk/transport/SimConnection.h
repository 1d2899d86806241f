// A connection to a simulated keyboard: a SOCK_SEQPACKET socket, one 64-byte message per report.
#pragma once

#include "HidConnection.h"

#include <atomic>
#include <memory>
#include <string>

namespace dravik {

class SimConnection : public HidConnection {
public:
    // nullptr when nothing listens at socketPath or it does not take the connection in time.
    static std::unique_ptr<SimConnection> connect(const std::string& socketPath);
    ~SimConnection() override;

    void setNonblocking(bool nonblocking) override { nonblocking_ = nonblocking; }
    int read(unsigned char* buf) override;
    int write(const unsigned char* buf) override;
    void shutdown() override;

    // How long a write may wait for a keyboard that stopped reading before it fails.
    static constexpr int kWriteTimeoutMs = 2000;
    // How long opening waits for a keyboard whose queue of connections is full.
    static constexpr int kConnectTimeoutMs = 250;
    static constexpr int kConnectRetryMs = 10;

protected:
    int readinessFd() const override { return fd_; }
    bool failed() const override { return gone_; }

private:
    explicit SimConnection(int fd) : fd_(fd) {}

    int fd_;
    std::atomic<bool> nonblocking_{false};
    std::atomic<bool> gone_{false};
};

} // namespace dravik
