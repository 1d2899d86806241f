// The chip-vendor upgrade library of the ".ufw" route, ours: it checks a ".ufw" container and
// writes it to a keyboard in its update mode. Such a keyboard shows up as a volume: a folder with
// a marker file, in the software keyboard's plug-in folder (volumes/) or mounted under
// /media/<user> or /run/media/<user>. Drive letters A to Z name those volumes in a stable order.
// Loaded by the program with dlopen; every entry returns 0 for success and never throws.
//
// Whatever else runs as this user can write into the software keyboard's folder, and anybody can
// write to a drive, so any name on a volume may hold a planted link or FIFO. Every file there is
// therefore reached beneath the volume's open folder, never through a link and never by an open
// that can block; the image is only ever written into a file this library has just created. The
// software keyboard's volumes are used only while its folder keeps to the rule every user of that
// folder keeps to (SimFolder): a folder of another user's, one others may write to or a link leaves
// its volumes unseen (written to the log), as if there were none, and the drives of real keyboards
// are looked for as ever: anybody may make that folder first in a shared /tmp.
#include "FirmwareFormat.h"
#include "UfwVolume.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace fw = dravik::fw;
using dravik::jl::Descriptor;

namespace {

// Result codes, in the vendor's style.
constexpr int kOk = fw::kJlOk;
constexpr int kBadArgument = -3;
constexpr int kNotUpdateDevice = -5;
constexpr int kNoImage = -6;
constexpr int kDeviceGone = fw::kJlDeviceGone;
constexpr int kWriteFailed = fw::kJlWriteFailed;

std::mutex g_lock;
bool g_loaded = false;
fw::UfwImage g_image;

void copyText(const std::string& text, char* out, int size, bool terminate) {
    if (!out || size <= 0)
        return;
    std::memset(out, 0, static_cast<size_t>(size));
    const size_t room = terminate ? static_cast<size_t>(size) - 1 : static_cast<size_t>(size);
    std::memcpy(out, text.data(), std::min(room, text.size()));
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
        // A software keyboard's folder that fails the rule holds no volume of ours; a keyboard's
        // drive that is not mounted yet is still to come.
        const Descriptor folder(dravik::jl::openVolume(drive));
        if (!folder.valid())
            return kNotUpdateDevice;
        std::string model;
        if (!folder.valid() || !dravik::jl::readSmallText(folder.get(), fw::kVolumeMarker, &model))
            return kNotUpdateDevice;
        copyText(model, pidVid, pidVidSize, true);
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
        const Descriptor folder(dravik::jl::openVolume(drive));
        if (!folder.valid())
            return kDeviceGone;
        const int written = dravik::jl::writeImage(folder.get(), bytes, progress);
        if (written != kOk)
            return written;
        const int verdict = dravik::jl::awaitVerdict(folder.get());
        if (verdict == kOk && progress)
            progress(100);
        return verdict;
    } catch (...) {
        return kWriteFailed;
    }
}

} // extern "C"
