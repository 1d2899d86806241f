#include "SdkHidTransport.h"

SdkHidTransport* SdkHidTransport::instance() {
    static SdkHidTransport transport;
    return &transport;
}

int SdkHidTransport::openPath(const char* path) {
    return CDravikHid_OpenPath(path);
}

int SdkHidTransport::setNonblocking(int handle, int nonblock) {
    return CDravikHid_SetNonblocking(handle, nonblock);
}

int SdkHidTransport::readReport(int handle, unsigned char* buf) {
    return CDravikHid_HidReadBuff(handle, buf);
}

int SdkHidTransport::writeReport(int handle, const unsigned char* buf, const char* path) {
    return CDravikHid_HidWriteBuff(handle, buf, path);
}

int SdkHidTransport::close(int handle) {
    return CDravikHid_Close(handle);
}

int SdkHidTransport::waitForReport(int handle, int timeoutMs) {
    return CDravikHid_HidWaitForReport(handle, timeoutMs);
}

int SdkHidTransport::wakeWaiter(int handle) {
    return CDravikHid_HidWakeWaiter(handle);
}

int SdkHidTransport::timerInit(highPrecisionTimerStu* timer) {
    return CDravikHid_highPrecisionTimerInit(timer);
}

int SdkHidTransport::timerStart(highPrecisionTimerStu timer) {
    return CDravikHid_highPrecisionTimerStart(timer);
}

int SdkHidTransport::timerRun(int units, highPrecisionTimerStu timer) {
    return CDravikHid_highPrecisionTimerRuning(units, timer);
}

int SdkHidTransport::timerRunUntilReport(int handle, int units, highPrecisionTimerStu timer, int* unitsLeft) {
    return CDravikHid_highPrecisionTimerRuningUntilReport(handle, units, timer, unitsLeft);
}

int SdkHidTransport::timerStop(highPrecisionTimerStu timer) {
    return CDravikHid_highPrecisionTimerStop(timer);
}
