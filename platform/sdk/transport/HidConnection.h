// One open device, whichever backend carries it. Reports are always 64 bytes with the report
// id at byte 0, in both directions, so callers never see how a backend frames them.
//
// A worker that has nothing to send and found nothing to read sleeps in waitReadable(): poll()
// on the device's descriptor together with the connection's own eventfd, which wake() signals
// when the worker's caller queues a report (or closes). The eventfd counts, so a wake-up given
// before the worker sleeps is never lost: the next wait returns at once.
#pragma once

#include <cstdint>

namespace dravik {

constexpr int kReportSize = 64;
// What read() gives for a report that came shorter than 64 bytes: a failed exchange, never a
// report filled up with zeros (a cut-off status byte would read as "ok"). The device stays open
// and the next read may succeed.
constexpr int kReportCutShort = -2;

class HidConnection {
public:
    HidConnection();
    virtual ~HidConnection();
    HidConnection(const HidConnection&) = delete;
    HidConnection& operator=(const HidConnection&) = delete;

    virtual void setNonblocking(bool nonblocking) = 0;
    // One report into buf[64]: kReportSize when a report was read, 0 when none is waiting
    // (non-blocking only), kReportCutShort when what came was shorter than a report (buf then
    // holds nothing of it), -1 when the device failed or is gone.
    virtual int read(unsigned char* buf) = 0;
    // The 64 bytes unchanged: kReportSize written, -1 failed or gone.
    virtual int write(const unsigned char* buf) = 0;
    // Wakes a read blocked on this connection; the device is released when the last user lets go.
    virtual void shutdown() {}

    // Sleeps until a report may be waiting (1), or wake() was called or timeoutMs (< 0: no
    // limit) passed (0). A device that failed is not watched (it would be "ready" for ever):
    // only the wake-up and the time end the wait then.
    int waitReadable(int timeoutMs);
    void wake();
    // A pause of the given length that ends early when a report may be waiting: true then, with
    // what is left of the pause in *leftMicroseconds; false after the whole pause. Unlike
    // waitReadable it does not watch the wake-up: a report queued meanwhile does not cut the
    // pause short, and its wake-up stays for the next wait. A failed device or a backend without
    // a descriptor gets a plain pause; the latter then answers true (with nothing left), since a
    // report may have come without anything saying so. False means no report came meanwhile.
    bool pauseUntilReadable(int64_t microseconds, int64_t* leftMicroseconds);

protected:
    // The descriptor that becomes readable when a report arrives, -1 when the backend has none.
    virtual int readinessFd() const { return -1; }
    // After the descriptor was seen readable (a backend whose descriptor is only a hint clears
    // it here).
    virtual void readinessSeen() {}
    virtual bool failed() const { return false; }

private:
    int wakeFd_;
};

} // namespace dravik
