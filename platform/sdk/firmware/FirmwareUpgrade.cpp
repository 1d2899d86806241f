// Firmware transfer to a keyboard's bootloader over the ordinary transport: start, data blocks
// each acknowledged, finish. The bootloader verifies the whole image before it switches to it, so
// a transfer that breaks off leaves the old firmware running (see README.md for the reports).
#include "FirmwareFormat.h"
#include "TransportHub.h"
#include "core/NoThrow.h"
#include "core/RegularFile.h"
#include "dravik_sdk.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

namespace fw = dravik::fw;
using dravik::TransportHub;

// A bootloader answers within a few milliseconds; a silent one is given up on after this.
constexpr int kAnswerTimeoutMs = 2000;

// Only a regular file, read without blocking and never more than the bootloader takes: a FIFO or
// a device named as the image must not hold the upgrade, nor a huge file fill the memory.
bool readImage(const char* path, int maxSize, std::vector<uint8_t>* image) {
    if (!path)
        return false;
    const size_t limit = maxSize > 0 ? static_cast<size_t>(maxSize) : fw::kMaxBinImage;
    std::string bytes;
    if (dravik::RegularFile::read(path, limit, bytes) != dravik::RegularFile::Status::Ok || bytes.empty())
        return false;
    image->assign(bytes.begin(), bytes.end());
    return true;
}

void pauseBriefly() {
    const timespec t{0, 200 * 1000};
    ::clock_nanosleep(CLOCK_MONOTONIC, 0, &t, nullptr);
}

// Sends one report and waits for the bootloader's answer to it; false on a failed write, a
// vanished device or silence.
bool exchange(int handle, const unsigned char* out, unsigned char* answer) {
    TransportHub& transport = TransportHub::instance();
    if (transport.write(handle, out, "bootloader") < 0)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        const int n = transport.read(handle, answer);
        if (n < 0)
            return false;
        if (n > 0 && answer[0] == 1 && answer[1] == out[1] + 1)
            return true;
        if (n == 0)
            pauseBriefly();
    }
    return false;
}

int upgrade(int handle, const char* imagePath, int maxSize, int isDongle,
            dravikFirmwareProgressCallback progress) {
    std::vector<uint8_t> image;
    if (!readImage(imagePath, maxSize, &image))
        return -1;
    TransportHub::instance().setNonblocking(handle, true);
    const int total = static_cast<int>(image.size());
    unsigned char out[64];
    unsigned char in[64];

    std::memset(out, 0, sizeof out);
    out[0] = 1;
    out[1] = fw::kBootStart;
    out[5] = 9;
    fw::putBe32(out + 6, static_cast<uint32_t>(image.size()));
    out[10] = static_cast<unsigned char>(isDongle ? 1 : 0);
    fw::putBe32(out + 11, fw::crc32(image.data(), image.size()));
    if (!exchange(handle, out, in) || in[6] != fw::kBootOk)
        return -1;
    if (progress)
        progress(total, 0);

    for (size_t offset = 0; offset < image.size();) {
        const size_t length = std::min(fw::kBootDataMax, image.size() - offset);
        std::memset(out, 0, sizeof out);
        out[0] = 1;
        out[1] = fw::kBootData;
        out[5] = static_cast<unsigned char>(length);
        fw::putBe32(out + 6, static_cast<uint32_t>(offset));
        std::memcpy(out + 10, image.data() + offset, length);
        if (!exchange(handle, out, in) || in[6] != fw::kBootOk)
            return -1;
        offset += length;
        if (progress)
            progress(total, static_cast<int>(offset));
    }

    std::memset(out, 0, sizeof out);
    out[0] = 1;
    out[1] = fw::kBootFinish;
    if (!exchange(handle, out, in))
        return -1;
    return in[6] == fw::kBootOk ? 0 : -1;
}

} // namespace

int CDravikHid_FirmwareUpgrade(int handle, const char* imagePath, int maxSize, int /*unknown*/, int isDongle,
                               dravikFirmwareProgressCallback progress) {
    return dravik::noThrow("FirmwareUpgrade", -1,
                           [&] { return upgrade(handle, imagePath, maxSize, isDongle, progress); });
}
