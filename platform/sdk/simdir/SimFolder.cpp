#include "SimFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

namespace dravik {

namespace {

const char* envOrNull(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A folder named relative to wherever the process was started would be another folder for every
// program that looks for it, and may lie anywhere (started from /, "run" is /run): such a value
// counts as unset, as a relative runtime folder does for every other user of it.
const char* absoluteEnvOrNull(const char* name) {
    const char* value = envOrNull(name);
    return value && value[0] == '/' ? value : nullptr;
}

constexpr char kDescriptorSuffix[] = ".json";
constexpr std::size_t kDescriptorSuffixLen = sizeof kDescriptorSuffix - 1;

// The last refusal of each kind written to the log, so a folder polled at every enumeration is told
// about once.
std::mutex refusalMutex;
std::string lastRefusal;
std::string lastVolumesRefusal;

void logRefusalOnce(std::string* last, const char* what, const std::string& path, SimFolder::Trust trust) {
    const std::string text = trust == SimFolder::Trust::Ok || trust == SimFolder::Trust::Missing
                                 ? std::string()
                                 : path + ": " + SimFolder::describe(trust);
    std::lock_guard<std::mutex> lock(refusalMutex);
    if (text == *last)
        return;
    *last = text;
    if (!text.empty())
        std::fprintf(stderr, "sim: %s, %s\n", what, text.c_str());
}

void logRefusal(const std::string& dir, SimFolder::Trust trust) {
    logRefusalOnce(&lastRefusal, "software keyboards refused", dir, trust);
}

void logVolumesRefusal(const std::string& path, SimFolder::Trust trust) {
    logRefusalOnce(&lastVolumesRefusal, "update volumes refused, nothing is written there", path, trust);
}

std::mutex listenerMutex;
int lastListenerId = 0;
std::map<int, SimFolder::UsableListener>& listeners() {
    static std::map<int, SimFolder::UsableListener> l;
    return l;
}

} // namespace

int SimFolder::addUsableListener(UsableListener listener) {
    std::lock_guard<std::mutex> lock(listenerMutex);
    listeners().emplace(++lastListenerId, std::move(listener));
    return lastListenerId;
}

void SimFolder::removeUsableListener(int id) {
    std::lock_guard<std::mutex> lock(listenerMutex);
    listeners().erase(id);
}

SimFolder::Trust SimFolder::check(const std::string& dir) {
    return PrivateFolder::check(dir);
}

SimFolder::Trust SimFolder::ensure(const std::string& dir) {
    return PrivateFolder::ensure(dir);
}

const char* SimFolder::describe(Trust trust) {
    return PrivateFolder::describe(trust);
}

bool SimFolder::isTrusted() const {
    const Trust trust = check(dir_);
    logRefusal(dir_, trust);
    if (trust != Trust::Ok)
        return false;
    std::lock_guard<std::mutex> lock(listenerMutex);
    for (const auto& listener : listeners())
        listener.second(dir_);
    return true;
}

bool SimFolder::isOwnEntry(const std::string& path, mode_t type) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == type && st.st_uid == getuid();
}

std::string SimFolder::resolve() {
    if (const char* dir = absoluteEnvOrNull("CORVYN_SIM_DIR"))
        return dir;
    if (const char* runtime = absoluteEnvOrNull("XDG_RUNTIME_DIR"))
        return std::string(runtime) + "/corvyn-sim";
    return "/tmp/corvyn-sim-" + std::to_string(unsigned(getuid()));
}

SimFolder::SimFolder() : dir_(resolve()) {}

SimFolder::SimFolder(std::string dir) : dir_(std::move(dir)) {}

std::string SimFolder::socketPath(const std::string& name) const {
    return dir_ + "/" + name + ".sock";
}

std::string SimFolder::descriptorPath(const std::string& name) const {
    return dir_ + "/" + name + kDescriptorSuffix;
}

std::string SimFolder::volumesPath() const {
    return dir_ + "/" + kVolumesFolder;
}

int SimFolder::openVolumes(Trust* trust) const {
    const int folder = PrivateFolder::open(dir_, trust);
    if (folder < 0) {
        logVolumesRefusal(dir_, *trust);
        return -1;
    }
    const int volumes = PrivateFolder::openBelow(folder, kVolumesFolder, trust);
    ::close(folder);
    logVolumesRefusal(volumesPath(), *trust);
    return volumes;
}

SimFolder::Trust SimFolder::ensureVolumes() const {
    Trust trust = ensure(dir_);
    if (trust == Trust::Ok) {
        const int folder = PrivateFolder::open(dir_, &trust);
        if (folder >= 0) {
            ::mkdirat(folder, kVolumesFolder, 0700);
            ::close(folder);
        }
    }
    const int volumes = openVolumes(&trust);
    if (volumes >= 0)
        ::close(volumes);
    return trust;
}

std::vector<std::string> SimFolder::deviceNames() const {
    std::vector<std::string> names;
    if (!isTrusted())
        return names;
    DIR* d = opendir(dir_.c_str());
    if (!d)
        return names;
    while (const dirent* entry = readdir(d)) {
        std::string file = entry->d_name;
        if (file.size() <= kDescriptorSuffixLen ||
            file.compare(file.size() - kDescriptorSuffixLen, kDescriptorSuffixLen, kDescriptorSuffix) != 0)
            continue;
        std::string name = file.substr(0, file.size() - kDescriptorSuffixLen);
        if (!isValidName(name))
            continue;
        if (!isOwnEntry(dir_ + "/" + file, S_IFREG)) {
            std::fprintf(stderr,
                         "sim: descriptor of %s skipped: %s/%s is not a regular file of this user's\n",
                         name.c_str(), dir_.c_str(), file.c_str());
            continue;
        }
        names.push_back(std::move(name));
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string SimFolder::pathForName(const std::string& name) {
    return kPathPrefix + name;
}

bool SimFolder::isSimPath(const std::string& hidPath) {
    return hidPath.compare(0, std::strlen(kPathPrefix), kPathPrefix) == 0;
}

std::string SimFolder::nameFromPath(const std::string& hidPath) {
    if (!isSimPath(hidPath))
        return {};
    std::string name = hidPath.substr(std::strlen(kPathPrefix));
    return isValidName(name) ? name : std::string();
}

bool SimFolder::isValidName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.')
        return false;
    for (unsigned char c : name)
        if (c < 0x21 || c > 0x7E || c == '/')
            return false;
    return true;
}

} // namespace dravik
