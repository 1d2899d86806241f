#include "SimBackend.h"

#include "SimConnection.h"
#include "SimDescriptor.h"
#include "SimFolder.h"

#include <cstdio>

namespace dravik {

namespace {

HidDeviceInfo infoFrom(const std::string& name, const SimDescriptor& d) {
    HidDeviceInfo info;
    info.path = SimFolder::pathForName(name);
    info.vendorId = d.vendorId;
    info.productId = d.productId;
    info.interfaceNumber = d.interfaceNumber;
    info.releaseNumber = d.releaseNumber;
    info.manufacturer = d.manufacturer;
    info.product = d.product;
    info.serialNumber = d.serialNumber;
    return info;
}

} // namespace

SimFolder SimBackend::folder() const {
    return fixedDir_ ? SimFolder(*fixedDir_) : SimFolder();
}

std::vector<HidDeviceInfo> SimBackend::enumerate() {
    SimFolder f = folder();
    std::vector<HidDeviceInfo> devices;
    for (const auto& name : f.deviceNames()) {
        // A descriptor that cannot be read is a device we cannot describe: leave it out.
        std::string why;
        if (auto d = SimDescriptor::readFile(f.descriptorPath(name), &why))
            devices.push_back(infoFrom(name, *d));
        else
            std::fprintf(stderr, "sim: descriptor of %s skipped: %s\n", name.c_str(), why.c_str());
    }
    return devices;
}

std::optional<HidDeviceInfo> SimBackend::find(const std::string& path) {
    std::string name = SimFolder::nameFromPath(path);
    if (name.empty())
        return std::nullopt;
    SimFolder f = folder();
    auto d = SimDescriptor::readFile(f.descriptorPath(name));
    if (!d)
        return std::nullopt;
    return infoFrom(name, *d);
}

std::unique_ptr<HidConnection> SimBackend::open(const std::string& path) {
    std::string name = SimFolder::nameFromPath(path);
    if (name.empty())
        return nullptr;
    return SimConnection::connect(folder().socketPath(name));
}

std::optional<std::string> SimBackend::readIdentity(const HidDeviceInfo& device) {
    std::string name = SimFolder::nameFromPath(device.path);
    if (name.empty())
        return std::nullopt;
    auto d = SimDescriptor::readFile(folder().descriptorPath(name));
    if (!d || d->identity.empty())
        return std::nullopt;
    return d->identity;
}

} // namespace dravik
