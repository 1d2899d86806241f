// The chip-vendor upgrade library of the ".ufw" route, ours: it checks a ".ufw" container and
// writes it to a keyboard in its update mode. Such a keyboard shows up as a volume: a folder with
// a marker file, in the software keyboard's plug-in folder (volumes/) or mounted under
// /media/<user> or /run/media/<user>. Drive letters A to Z name those volumes in a stable order.
// Loaded by the program with dlopen; every entry returns 0 for success and never throws.
#include "FirmwareFormat.h"
#include "SimFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fw = dravik::fw;

namespace {

// Result codes, in the vendor's style.
constexpr int kOk = 0;
constexpr int kBadArgument = -3;
constexpr int kNotUpdateDevice = -5;
constexpr int kNoImage = -6;
constexpr int kDeviceGone = -9;
constexpr int kWriteFailed = -18;
constexpr int kNoVerdict = -20;

// How long the keyboard may take to check a written image before the write counts as failed.
constexpr auto kVerdictTimeout = std::chrono::seconds(10);

std::mutex g_lock;
bool g_loaded = false;
fw::UfwImage g_image;

bool isFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<std::string> volumesBelow(const std::string& root) {
    std::vector<std::string> found;
    DIR* d = ::opendir(root.c_str());
    if (!d)
        return found;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.')
            continue;
        const std::string volume = root + "/" + name;
        if (isFile(volume + "/" + fw::kVolumeMarker))
            found.push_back(volume);
    }
    ::closedir(d);
    std::sort(found.begin(), found.end());
    return found;
}

// The update-mode volumes in the order the letters name them: the software keyboard's first,
// then mounted ones.
std::vector<std::string> volumes() {
    std::vector<std::string> all = volumesBelow(dravik::SimFolder::resolve() + "/" + fw::kVolumesFolder);
    if (const passwd* pw = ::getpwuid(::getuid())) {
        for (const std::string& root :
             {std::string("/media/") + pw->pw_name, std::string("/run/media/") + pw->pw_name}) {
            const auto more = volumesBelow(root);
            all.insert(all.end(), more.begin(), more.end());
        }
    }
    return all;
}

std::string volumeFor(char drive) {
    if (drive < 'A' || drive > 'Z')
        return {};
    const auto all = volumes();
    const size_t index = static_cast<size_t>(drive - 'A');
    return index < all.size() ? all[index] : std::string();
}

std::string readSmallText(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return {};
    char buf[64] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    std::string text(buf, n);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

void copyText(const std::string& text, char* out, int size, bool terminate) {
    if (!out || size <= 0)
        return;
    std::memset(out, 0, static_cast<size_t>(size));
    const size_t room = terminate ? static_cast<size_t>(size) - 1 : static_cast<size_t>(size);
    std::memcpy(out, text.data(), std::min(room, text.size()));
}

int writeImage(const std::string& volume, const std::vector<uint8_t>& bytes, void (*progress)(int)) {
    const std::string part = volume + "/" + fw::kVolumeImage + ".part";
    const std::string target = volume + "/" + fw::kVolumeImage;
    ::unlink((volume + "/" + fw::kVolumeResult).c_str());
    FILE* f = std::fopen(part.c_str(), "wb");
    if (!f)
        return kDeviceGone;
    constexpr size_t kChunk = 4096;
    int shown = -1;
    for (size_t done = 0; done < bytes.size();) {
        const size_t n = std::min(kChunk, bytes.size() - done);
        if (std::fwrite(bytes.data() + done, 1, n, f) != n) {
            std::fclose(f);
            ::unlink(part.c_str());
            return kWriteFailed;
        }
        done += n;
        // The last percent waits for the keyboard's verdict.
        const int percent = static_cast<int>(done * 99 / bytes.size());
        if (progress && percent != shown) {
            shown = percent;
            progress(percent);
        }
    }
    if (std::fclose(f) != 0 || ::rename(part.c_str(), target.c_str()) != 0) {
        ::unlink(part.c_str());
        return kWriteFailed;
    }
    return kOk;
}

int awaitVerdict(const std::string& volume) {
    const std::string result = volume + "/" + fw::kVolumeResult;
    const auto deadline = std::chrono::steady_clock::now() + kVerdictTimeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (isFile(result)) {
            const std::string text = readSmallText(result);
            char* end = nullptr;
            const long code = std::strtol(text.c_str(), &end, 10);
            return (end && end != text.c_str()) ? static_cast<int>(code) : kNoVerdict;
        }
        if (!isFile(volume + "/" + fw::kVolumeMarker))
            return kDeviceGone;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return kNoVerdict;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int JL_loadUfwData(const unsigned char* data, int size) {
    try {
        if (!data || size <= 0)
            return kBadArgument;
        fw::UfwImage image;
        if (!fw::parseUfw(data, static_cast<size_t>(size), &image, nullptr))
            return kNoImage;
        std::lock_guard<std::mutex> lock(g_lock);
        g_image = std::move(image);
        g_loaded = true;
        return kOk;
    } catch (...) {
        return kWriteFailed;
    }
}

__attribute__((visibility("default"))) int JL_getUfwCrc(uint16_t* crc16, uint32_t* crc32) {
    try {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_loaded)
            return kNoImage;
        if (crc16)
            *crc16 = g_image.crc16;
        if (crc32)
            *crc32 = g_image.crc32;
        return kOk;
    } catch (...) {
        return kNoImage;
    }
}

__attribute__((visibility("default"))) int JL_getUfwPidVid(char* name, int nameSize, char* version,
                                                           int versionSize) {
    try {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!g_loaded)
            return kNoImage;
        copyText(g_image.model, name, nameSize, true);
        copyText(g_image.version, version, versionSize, false);
        return kOk;
    } catch (...) {
        return kNoImage;
    }
}

__attribute__((visibility("default"))) int JL_queryDevicePidVid(char drive, char* pidVid, int pidVidSize,
                                                                char* version, int versionSize) {
    try {
        if (drive < 'A' || drive > 'Z')
            return kBadArgument;
        const std::string volume = volumeFor(drive);
        if (volume.empty())
            return kNotUpdateDevice;
        copyText(readSmallText(volume + "/" + fw::kVolumeMarker), pidVid, pidVidSize, true);
        copyText(std::string(), version, versionSize, true);
        return kOk;
    } catch (...) {
        return kNotUpdateDevice;
    }
}

__attribute__((visibility("default"))) int JL_upgradeDevice(char drive, int, int, void (*progress)(int)) {
    try {
        std::vector<uint8_t> bytes;
        {
            std::lock_guard<std::mutex> lock(g_lock);
            if (!g_loaded)
                return kNoImage;
            bytes = fw::buildUfw(g_image.model, g_image.version, g_image.payload);
        }
        const std::string volume = volumeFor(drive);
        if (volume.empty())
            return kDeviceGone;
        const int written = writeImage(volume, bytes, progress);
        if (written != kOk)
            return written;
        const int verdict = awaitVerdict(volume);
        if (verdict == kOk && progress)
            progress(100);
        return verdict;
    } catch (...) {
        return kWriteFailed;
    }
}

} // extern "C"
