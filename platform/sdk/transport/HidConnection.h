// One open device, whichever backend carries it. Reports are always 64 bytes with the report
// id at byte 0, in both directions, so callers never see how a backend frames them.
#pragma once

namespace dravik {

constexpr int kReportSize = 64;

class HidConnection {
public:
    virtual ~HidConnection();

    virtual void setNonblocking(bool nonblocking) = 0;
    // One report into buf[64]: kReportSize when a report was read, 0 when none is waiting
    // (non-blocking only), -1 when the device failed or is gone.
    virtual int read(unsigned char* buf) = 0;
    // The 64 bytes unchanged: kReportSize written, -1 failed or gone.
    virtual int write(const unsigned char* buf) = 0;
    // Wakes a read blocked on this connection; the device is released when the last user lets go.
    virtual void shutdown() {}
};

} // namespace dravik
