// A connection to a real keyboard through hidapi (hidraw).
#pragma once

#include "HidConnection.h"

#include <atomic>
#include <optional>
#include <string>

struct hid_device_;

namespace dravik {

class HidapiConnection : public HidConnection {
public:
    // path: the hidraw node the device was opened on, watched for readiness (see below).
    HidapiConnection(hid_device_* device, const std::string& path);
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

protected:
    // hidapi does not hand out its descriptor. A second descriptor on the same hidraw node gets
    // its own copy of every input report, so it turns readable whenever hidapi's does; its
    // copies are only a hint and are thrown away once seen. The worker waits only after a read
    // found hidapi's queue empty, so a stale hint costs one empty read and a report arriving
    // later always leaves its copy here. Nodes that are not hidraw are looked at in slices.
    int readinessFd() const override { return hintFd_; }
    void readinessSeen() override;
    bool failed() const override { return failed_; }

private:
    hid_device_* device_;
    int hintFd_ = -1;
    std::atomic<bool> failed_{false};
};

} // namespace dravik
