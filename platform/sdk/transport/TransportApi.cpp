// The SDK's HID calls: start-up, enumeration, transport and the pause.
#include "DeviceEnumerator.h"
#include "HidapiBackend.h"
#include "HighPrecisionPause.h"
#include "ModelTable.h"
#include "TransportHub.h"
#include "dravik_sdk.h"

using dravik::TransportHub;

int CDravikHid_Init() {
    bool hidapi = dravik::HidapiBackend::initialise();
    bool table = !dravik::ModelTable::builtin().models().empty();
    TransportHub::instance();
    return hidapi && table ? 0 : -1;
}

int CDravikHid_GetSupportInfoList(std::list<supportInfoStu>* list) {
    if (!list)
        return -1;
    TransportHub::instance().enumerator().fillSupportList(list);
    return 0;
}

int CDravikHid_GetHidInfoList(std::list<std::string>* paths) {
    if (!paths)
        return -1;
    for (const auto& device : TransportHub::instance().enumerator().supportedDevices())
        paths->push_back(device.info.path);
    return 0;
}

int CDravikHid_GetUpdateModePathList(std::list<std::string>* paths) {
    if (!paths)
        return -1;
    try {
        for (const auto& path : TransportHub::instance().enumerator().updateModePaths())
            paths->push_back(path);
    } catch (...) {
        return -1;
    }
    return 0;
}

int CDravikHid_GetHidInfoStuMapList(std::map<std::string, hidInfoStu>* models) {
    if (!models)
        return -1;
    TransportHub::instance().enumerator().fillModelMap(models);
    return 0;
}

bool CDravikHid_GetHidAndFirmwareInfoStu(const char* path, hidStu* hid, firmwareStu* firmware) {
    return TransportHub::instance().deviceAndFirmware(path, hid, firmware);
}

int CDravikHid_OpenPath(const char* path) {
    return TransportHub::instance().open(path);
}

int CDravikHid_SetNonblocking(int handle, int nonblock) {
    return TransportHub::instance().setNonblocking(handle, nonblock != 0);
}

int CDravikHid_HidReadBuff(int handle, unsigned char* buf) {
    return TransportHub::instance().read(handle, buf);
}

int CDravikHid_HidWriteBuff(int handle, const unsigned char* buf, const char* path) {
    return TransportHub::instance().write(handle, buf, path);
}

int CDravikHid_Close(int handle) {
    return TransportHub::instance().close(handle);
}

int CDravikHid_HidWaitForReport(int handle, int timeoutMs) {
    return TransportHub::instance().waitReadable(handle, timeoutMs);
}

int CDravikHid_HidWakeWaiter(int handle) {
    return TransportHub::instance().wake(handle);
}

int CDravikHid_highPrecisionTimerInit(highPrecisionTimerStu* timer) {
    if (!timer)
        return -1;
    dravik::HighPrecisionPause::init(timer);
    return 0;
}

int CDravikHid_highPrecisionTimerStart(highPrecisionTimerStu) {
    return 0;
}

int CDravikHid_highPrecisionTimerRuning(int units, highPrecisionTimerStu timer) {
    dravik::HighPrecisionPause::run(units, timer);
    return 0;
}

int CDravikHid_highPrecisionTimerStop(highPrecisionTimerStu) {
    return 0;
}
