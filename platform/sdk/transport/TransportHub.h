// The transport behind the SDK's HID calls: both backends, the handle table and enumeration.
#pragma once

#include "DeviceEnumerator.h"
#include "HandleTable.h"
#include "HidBackend.h"
#include "ModelTable.h"
#include "dravik_sdk.h"

#include <memory>

namespace dravik {

class TransportHub {
public:
    // The software keyboard folder follows the environment; real devices through hidapi.
    explicit TransportHub(const ModelTable& table);
    TransportHub(const ModelTable& table, std::unique_ptr<HidBackend> sim,
                 std::unique_ptr<HidBackend> hidapi);

    // The process-wide transport over the built-in model table.
    static TransportHub& instance();

    DeviceEnumerator& enumerator() { return enumerator_; }
    const HandleTable& handles() const { return handles_; }

    int open(const char* path);
    int setNonblocking(int handle, bool nonblocking);
    int read(int handle, unsigned char* buf);
    int write(int handle, const unsigned char* buf, const char* pathForLog);
    int close(int handle);
    // See HidConnection::waitReadable and wake; -1 for a handle that is not open.
    int waitReadable(int handle, int timeoutMs);
    int wake(int handle);
    // See HidConnection::pauseUntilReadable: 1 ended early, 0 whole, -1 no such handle (no pause).
    int pauseUntilReadable(int handle, int64_t microseconds, int64_t* leftMicroseconds);

    bool deviceAndFirmware(const char* path, hidStu* hid, firmwareStu* firmware);

private:
    std::unique_ptr<HidBackend> sim_;
    std::unique_ptr<HidBackend> hidapi_;
    DeviceEnumerator enumerator_;
    HandleTable handles_;
};

} // namespace dravik
