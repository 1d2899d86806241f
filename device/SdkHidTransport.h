// The transport of the running program: every call goes straight to the maker SDK, which is
// thread-safe across handles, so one shared instance serves every worker.
#pragma once

#include "HidTransport.h"

class SdkHidTransport : public HidTransport {
public:
    static SdkHidTransport* instance();

    int openPath(const char* path) override;
    int setNonblocking(int handle, int nonblock) override;
    int readReport(int handle, unsigned char* buf) override;
    int writeReport(int handle, const unsigned char* buf, const char* path) override;
    int close(int handle) override;
    int waitForReport(int handle, int timeoutMs) override;
    int wakeWaiter(int handle) override;

    int timerInit(highPrecisionTimerStu* timer) override;
    int timerStart(highPrecisionTimerStu timer) override;
    int timerRun(int units, highPrecisionTimerStu timer) override;
    int timerRunUntilReport(int handle, int units, highPrecisionTimerStu timer, int* unitsLeft) override;
    int timerStop(highPrecisionTimerStu timer) override;
};
