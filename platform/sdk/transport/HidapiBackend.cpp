#include "HidapiBackend.h"

#include "HidapiConnection.h"

#include <hidapi.h>

#include <cwchar>
#include <mutex>

namespace dravik {

namespace {

// hidapi keeps its last open/enumerate error in one process-wide place: enumerations and
// opens are serialised so a GUI-thread enumeration and a firmware worker's open cannot
// trample it. Reads and writes on open devices do not take this lock.
std::mutex& hidapiGlobalMutex() {
    static std::mutex m;
    return m;
}

std::string utf8(const wchar_t* text) {
    std::string out;
    if (!text)
        return out;
    for (; *text; ++text) {
        auto c = static_cast<uint32_t>(*text);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

bool HidapiBackend::initialise() {
    static const bool ok = hid_init() == 0;
    return ok;
}

std::vector<HidDeviceInfo> HidapiBackend::enumerate() {
    std::vector<HidDeviceInfo> devices;
    if (!initialise())
        return devices;
    std::lock_guard<std::mutex> lock(hidapiGlobalMutex());
    hid_device_info* list = hid_enumerate(0, 0);
    for (hid_device_info* d = list; d; d = d->next) {
        if (!d->path)
            continue;
        HidDeviceInfo info;
        info.path = d->path;
        info.vendorId = d->vendor_id;
        info.productId = d->product_id;
        info.interfaceNumber = d->interface_number;
        info.releaseNumber = d->release_number;
        info.manufacturer = utf8(d->manufacturer_string);
        info.product = utf8(d->product_string);
        info.serialNumber = utf8(d->serial_number);
        devices.push_back(std::move(info));
    }
    hid_free_enumeration(list);
    return devices;
}

std::unique_ptr<HidConnection> HidapiBackend::open(const std::string& path) {
    if (path.empty() || !initialise())
        return nullptr;
    hid_device* device;
    {
        std::lock_guard<std::mutex> lock(hidapiGlobalMutex());
        device = hid_open_path(path.c_str());
    }
    if (!device)
        return nullptr;
    return std::make_unique<HidapiConnection>(device, path);
}

std::optional<std::string> HidapiBackend::readIdentity(const HidDeviceInfo& device) {
    // A connection of its own: hidraw allows several, and a feature report does not take an
    // input report away from a worker reading the same keyboard.
    auto connection = open(device.path);
    if (!connection)
        return std::nullopt;
    return static_cast<HidapiConnection*>(connection.get())->readIdentity();
}

} // namespace dravik
