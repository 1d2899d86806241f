// A connection to a real keyboard through hidapi (hidraw).
#pragma once

#include "HidConnection.h"

#include <optional>
#include <string>

struct hid_device_;

namespace dravik {

class HidapiConnection : public HidConnection {
public:
    explicit HidapiConnection(hid_device_* device) : device_(device) {}
    ~HidapiConnection() override;

    void setNonblocking(bool nonblocking) override;
    int read(unsigned char* buf) override;
    int write(const unsigned char* buf) override;

    // GET_FEATURE report 1, answered like a 0x0D report: the identity text from byte 6.
    std::optional<std::string> readIdentity();

    // What hid_read handed over (n bytes of raw, or n <= 0) as the callers' 64-byte report.
    static int shapeReport(const unsigned char* raw, int n, unsigned char* buf);

    // The identity out of such an answer of `length` bytes (report id at byte 0).
    static std::optional<std::string> identityFromFeature(const unsigned char* report, int length);

private:
    hid_device_* device_;
};

} // namespace dravik
