#include "SimBackend.h"

#include "SimConnection.h"
#include "SimDescriptor.h"
#include "SimFolder.h"

#include <cstdio>
#include <sys/stat.h>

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

// The descriptor of a device in a folder the program may use, when it is the user's own file.
std::optional<SimDescriptor> ownDescriptor(const SimFolder& folder, const std::string& name) {
    const std::string path = folder.descriptorPath(name);
    if (!folder.isTrusted() || !SimFolder::isOwnEntry(path, S_IFREG))
        return std::nullopt;
    return SimDescriptor::readFile(path);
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
    auto d = ownDescriptor(folder(), name);
    if (!d)
        return std::nullopt;
    return infoFrom(name, *d);
}

std::unique_ptr<HidConnection> SimBackend::open(const std::string& path) {
    std::string name = SimFolder::nameFromPath(path);
    if (name.empty())
        return nullptr;
    // A socket someone else put there would take the keyboard's reports: only the user's own.
    const SimFolder f = folder();
    const std::string socket = f.socketPath(name);
    if (!f.isTrusted())
        return nullptr;
    if (!SimFolder::isOwnEntry(socket, S_IFSOCK)) {
        struct stat st {};
        if (::lstat(socket.c_str(), &st) == 0)
            std::fprintf(stderr, "sim: %s skipped: not a socket of this user's\n", socket.c_str());
        return nullptr;
    }
    return SimConnection::connect(socket);
}

std::optional<std::string> SimBackend::readIdentity(const HidDeviceInfo& device) {
    std::string name = SimFolder::nameFromPath(device.path);
    if (name.empty())
        return std::nullopt;
    auto d = ownDescriptor(folder(), name);
    if (!d || d->identity.empty())
        return std::nullopt;
    return d->identity;
}

} // namespace dravik
