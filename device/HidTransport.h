// The transport calls the HID worker makes, behind one interface: the real one forwards to the
// maker SDK, tests put a recording fake in its place. Results follow the SDK's conventions.
#pragma once

#include "dravik_sdk.h"

class HidTransport {
public:
    virtual ~HidTransport();

    // Handle, 0 on failure.
    virtual int openPath(const char* path) = 0;
    virtual int setNonblocking(int handle, int nonblock) = 0;
    // > 0: one 64-byte report copied into buf; 0: none waiting; < 0: error or device gone.
    virtual int readReport(int handle, unsigned char* buf) = 0;
    // 0 written, -1 failed.
    virtual int writeReport(int handle, const unsigned char* buf, const char* path) = 0;
    virtual int close(int handle) = 0;
    // Sleeps until the keyboard may have a report (1), or wakeWaiter(handle) was called or
    // timeoutMs passed (0); -1 no such handle. A wake-up given while nobody waits ends the next
    // wait at once.
    virtual int waitForReport(int handle, int timeoutMs) = 0;
    virtual int wakeWaiter(int handle) = 0;

    virtual int timerInit(highPrecisionTimerStu* timer) = 0;
    virtual int timerStart(highPrecisionTimerStu timer) = 0;
    virtual int timerRun(int units, highPrecisionTimerStu timer) = 0;
    // The same pause, ended early when the keyboard may have a report (1, with *unitsLeft what is
    // left of it); 0 after the whole pause, when no report came meanwhile. Queuing a report does
    // not end it.
    virtual int timerRunUntilReport(int handle, int units, highPrecisionTimerStu timer, int* unitsLeft) = 0;
    virtual int timerStop(highPrecisionTimerStu timer) = 0;
};
