#include "TransportHub.h"

#include "FirmwareIdentity.h"
#include "HidapiBackend.h"
#include "SimBackend.h"
#include "core/TextCopy.h"

#include <cstdio>

namespace dravik {

TransportHub::TransportHub(const ModelTable& table)
    : TransportHub(table, std::make_unique<SimBackend>(), std::make_unique<HidapiBackend>()) {}

TransportHub::TransportHub(const ModelTable& table, std::unique_ptr<HidBackend> sim,
                           std::unique_ptr<HidBackend> hidapi)
    : sim_(std::move(sim)), hidapi_(std::move(hidapi)), enumerator_(table, *sim_, *hidapi_) {}

TransportHub& TransportHub::instance() {
    static TransportHub transport(ModelTable::builtin());
    return transport;
}

int TransportHub::open(const char* path) {
    std::string p;
    if (!acceptPath(path, p, sizeof(hidStu::hidPath)))
        return 0;
    HidBackend& backend = enumerator_.backendFor(p);
    auto connection = backend.open(p);
    if (!connection)
        return 0;
    // The identity is taken now, while nobody else uses the device, so that a later
    // enumeration can describe this keyboard even while its worker keeps it busy.
    std::optional<std::string> identity = handles_.cachedIdentity(p);
    if (!identity) {
        if (auto device = enumerator_.classify(backend.find(p).value_or(HidDeviceInfo{})))
            identity = backend.readIdentity(device->info);
    }
    return handles_.add(std::move(connection), p, std::move(identity));
}

int TransportHub::setNonblocking(int handle, bool nonblocking) {
    auto entry = handles_.get(handle);
    if (!entry)
        return -1;
    entry->connection->setNonblocking(nonblocking);
    return 0;
}

int TransportHub::read(int handle, unsigned char* buf) {
    if (!buf)
        return -1;
    auto entry = handles_.get(handle);
    if (!entry)
        return -1;
    const int n = entry->connection->read(buf);
    if (n == kReportCutShort) {
        if (!entry->cutShortLogged.exchange(true))
            std::fprintf(stderr, "---------- *** HID report cut short on [%s] *** ----------\n",
                         entry->path.c_str());
        return -1;
    }
    if (n < 0 && !entry->goneSeen.exchange(true))
        handles_.forgetIdentity(entry->path);
    return n;
}

int TransportHub::write(int handle, const unsigned char* buf, const char* pathForLog) {
    if (!buf)
        return -1;
    auto entry = handles_.get(handle);
    if (!entry)
        return -1;
    int n = entry->connection->write(buf);
    if (n < 0 && !entry->failureLogged.exchange(true))
        std::fprintf(stderr, "---------- *** HID write failed on [%s] *** ----------\n",
                     pathForLog ? pathForLog : entry->path.c_str());
    return n;
}

int TransportHub::close(int handle) {
    auto entry = handles_.remove(handle);
    if (!entry)
        return -1;
    entry->connection->shutdown();
    entry->connection->wake();
    return 0;
}

int TransportHub::waitReadable(int handle, int timeoutMs) {
    auto entry = handles_.get(handle);
    return entry ? entry->connection->waitReadable(timeoutMs) : -1;
}

int TransportHub::pauseUntilReadable(int handle, int64_t microseconds, int64_t* leftMicroseconds) {
    auto entry = handles_.get(handle);
    if (!entry)
        return -1;
    return entry->connection->pauseUntilReadable(microseconds, leftMicroseconds) ? 1 : 0;
}

int TransportHub::wake(int handle) {
    auto entry = handles_.get(handle);
    if (!entry)
        return -1;
    entry->connection->wake();
    return 0;
}

bool TransportHub::deviceAndFirmware(const char* path, hidStu* hid, firmwareStu* firmware) {
    std::string p;
    if (!hid || !firmware || !acceptPath(path, p, sizeof(hidStu::hidPath)))
        return false;
    auto device = enumerator_.supportedDevice(p);
    if (!device)
        return false;
    std::optional<std::string> identity = handles_.cachedIdentity(p);
    if (!identity) {
        identity = enumerator_.backendFor(p).readIdentity(device->info);
        if (!identity)
            return false;
        handles_.rememberIdentity(p, *identity);
    }
    DeviceEnumerator::fillHidStu(*device, hid);
    FirmwareIdentity::fill(*identity, firmware);
    return true;
}

} // namespace dravik
