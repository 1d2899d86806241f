// The SDK's HID calls: start-up, enumeration, transport and the pause. Each returns its failure
// value where the work throws.
#include "DeviceEnumerator.h"
#include "HidapiBackend.h"
#include "HighPrecisionPause.h"
#include "ModelTable.h"
#include "TransportHub.h"
#include "core/NoThrow.h"
#include "dravik_sdk.h"

using dravik::TransportHub;

int CDravikHid_Init() {
    return dravik::noThrow("Init", -1, [&]() -> int {
        bool hidapi = dravik::HidapiBackend::initialise();
        bool table = !dravik::ModelTable::builtin().models().empty();
        TransportHub::instance();
        return hidapi && table ? 0 : -1;
    });
}

int CDravikHid_GetSupportInfoList(std::list<supportInfoStu>* list) {
    return dravik::noThrow("GetSupportInfoList", -1, [&]() -> int {
        if (!list)
            return -1;
        TransportHub::instance().enumerator().fillSupportList(list);
        return 0;
    });
}

int CDravikHid_GetHidInfoList(std::list<std::string>* paths) {
    return dravik::noThrow("GetHidInfoList", -1, [&]() -> int {
        if (!paths)
            return -1;
        for (const auto& device : TransportHub::instance().enumerator().supportedDevices())
            paths->push_back(device.info.path);
        return 0;
    });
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
    return dravik::noThrow("GetHidInfoStuMapList", -1, [&]() -> int {
        if (!models)
            return -1;
        TransportHub::instance().enumerator().fillModelMap(models);
        return 0;
    });
}

bool CDravikHid_GetHidAndFirmwareInfoStu(const char* path, hidStu* hid, firmwareStu* firmware) {
    return dravik::noThrow("GetHidAndFirmwareInfoStu", false, [&]() -> bool {
        return TransportHub::instance().deviceAndFirmware(path, hid, firmware);
    });
}

int CDravikHid_OpenPath(const char* path) {
    return dravik::noThrow("OpenPath", -1, [&]() -> int { return TransportHub::instance().open(path); });
}

int CDravikHid_SetNonblocking(int handle, int nonblock) {
    return dravik::noThrow("SetNonblocking", -1, [&]() -> int {
        return TransportHub::instance().setNonblocking(handle, nonblock != 0);
    });
}

int CDravikHid_HidReadBuff(int handle, unsigned char* buf) {
    return dravik::noThrow("HidReadBuff", -1,
                           [&]() -> int { return TransportHub::instance().read(handle, buf); });
}

int CDravikHid_HidWriteBuff(int handle, const unsigned char* buf, const char* path) {
    return dravik::noThrow("HidWriteBuff", -1,
                           [&]() -> int { return TransportHub::instance().write(handle, buf, path); });
}

int CDravikHid_Close(int handle) {
    return dravik::noThrow("Close", -1, [&]() -> int { return TransportHub::instance().close(handle); });
}

int CDravikHid_HidWaitForReport(int handle, int timeoutMs) {
    return TransportHub::instance().waitReadable(handle, timeoutMs);
}

int CDravikHid_HidWakeWaiter(int handle) {
    return TransportHub::instance().wake(handle);
}

int CDravikHid_highPrecisionTimerInit(highPrecisionTimerStu* timer) {
    return dravik::noThrow("highPrecisionTimerInit", -1, [&]() -> int {
        if (!timer)
            return -1;
        dravik::HighPrecisionPause::init(timer);
        return 0;
    });
}

int CDravikHid_highPrecisionTimerStart(highPrecisionTimerStu) {
    return dravik::noThrow("highPrecisionTimerStart", -1, [&]() -> int { return 0; });
}

int CDravikHid_highPrecisionTimerRuning(int units, highPrecisionTimerStu timer) {
    return dravik::noThrow("highPrecisionTimerRuning", -1, [&]() -> int {
        dravik::HighPrecisionPause::run(units, timer);
        return 0;
    });
}

int CDravikHid_highPrecisionTimerRuningUntilReport(int handle, int units, highPrecisionTimerStu timer,
                                                   int* unitsLeft) {
    return dravik::noThrow("highPrecisionTimerRuningUntilReport", -1, [&]() -> int {
        if (unitsLeft)
            *unitsLeft = 0;
        const int64_t length = dravik::HighPrecisionPause::lengthMicroseconds(units, timer);
        dravik::HighPrecisionPause::narrowTimerSlack();
        int64_t left = 0;
        const int result = TransportHub::instance().pauseUntilReadable(handle, length, &left);
        if (result < 0) {
            dravik::HighPrecisionPause::run(units, timer);
            return -1;
        }
        if (result == 1 && unitsLeft) {
            const int64_t unit = dravik::HighPrecisionPause::unitMicroseconds(timer);
            *unitsLeft = int((left + unit - 1) / unit);
        }
        return result;
    });
}

int CDravikHid_highPrecisionTimerStop(highPrecisionTimerStu) {
    return dravik::noThrow("highPrecisionTimerStop", -1, [&]() -> int { return 0; });
}
