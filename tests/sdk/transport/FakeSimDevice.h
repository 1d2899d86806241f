// A stand-in keyboard plugged into a software-keyboard folder, for transport tests: it listens
// on D/N.sock (SOCK_SEQPACKET), publishes D/N.json, and answers every 64-byte message it gets
// through a responder (an echo unless told otherwise).
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace corvyn::test {

using Report = std::array<unsigned char, 64>;

struct FakeIds {
    int vendorId = 0x3A5C;
    int productId = 0x0104; // T41RGB, wired
    int interfaceNumber = 1;
    std::string identity = "CHIPX,N01,KB,C7,T41RGB,V1.02,2024-05-01 10:00";
    std::string manufacturer = "Corvyn";
    std::string product = "Corvyn T41";
};

// Writes D/N.json the way a keyboard must: temporary file, then rename.
void writeDescriptor(const std::string& dir, const std::string& name, const std::string& json);
std::string descriptorJson(const FakeIds& ids);

class FakeSimDevice {
public:
    using Responder = std::function<std::optional<Report>(const Report& request)>;

    FakeSimDevice(std::string dir, std::string name, FakeIds ids = {}, Responder responder = nullptr);
    ~FakeSimDevice();
    FakeSimDevice(const FakeSimDevice&) = delete;
    FakeSimDevice& operator=(const FakeSimDevice&) = delete;

    // Listen, then publish the descriptor. False when the socket cannot be set up.
    bool plug();
    // Descriptor first, then the connection and the socket, as a keyboard unplugs.
    void unplug();

    // Answers leave as messages of this many bytes (a keyboard that cuts its reports short).
    void setAnswerLength(std::size_t length) { answerLength_ = length; }

    std::string path() const { return "sim:" + name_; }
    const std::string& name() const { return name_; }
    int received() const { return received_; }
    int connections() const { return connections_; }

private:
    void run();
    void serve(int connection);

    std::string dir_;
    std::string name_;
    FakeIds ids_;
    Responder responder_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
    std::atomic<int> received_{0};
    std::atomic<int> connections_{0};
    std::atomic<std::size_t> answerLength_{64};
};

} // namespace corvyn::test
