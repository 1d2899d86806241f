#include "SimFolder.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dravik {

namespace {

const char* envOrNull(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

constexpr char kDescriptorSuffix[] = ".json";
constexpr std::size_t kDescriptorSuffixLen = sizeof kDescriptorSuffix - 1;

} // namespace

std::string SimFolder::resolve() {
    if (const char* dir = envOrNull("CORVYN_SIM_DIR"))
        return dir;
    if (const char* runtime = envOrNull("XDG_RUNTIME_DIR"))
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

std::vector<std::string> SimFolder::deviceNames() const {
    std::vector<std::string> names;
    DIR* d = opendir(dir_.c_str());
    if (!d)
        return names;
    while (const dirent* entry = readdir(d)) {
        std::string file = entry->d_name;
        if (file.size() <= kDescriptorSuffixLen ||
            file.compare(file.size() - kDescriptorSuffixLen, kDescriptorSuffixLen, kDescriptorSuffix) != 0)
            continue;
        std::string name = file.substr(0, file.size() - kDescriptorSuffixLen);
        if (isValidName(name))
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
