// What the program, the chip-vendor stand-in library, the image tool and the software keyboard
// must agree on about firmware: the bootloader's reports, the ".bin" identity text and the ".ufw"
// container. Plain C++, no I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dravik::fw {

// ".bin" images: the updater reads at most this much, and the identity text sits at a fixed place.
constexpr size_t kMaxBinImage = 0x80000;
constexpr size_t kBinIdentityOffset = 0x10840;
constexpr size_t kBinIdentityMax = 50;

// The identity text of a ".bin" image: up to 50 bytes from its offset, cut at the first NUL; empty
// when the image ends before it.
std::string binIdentity(const std::vector<uint8_t>& image);
// Writes `identity` (cut to 50 bytes) at its offset, growing the image with zeros as needed.
void setBinIdentity(std::vector<uint8_t>& image, const std::string& identity);

// Bootloader reports (report id 1, answers are the command + 1, as everywhere on this keyboard).
enum BootCommand : uint8_t {
    kBootStart = 0x30,  // bytes 6-9 image size (big-endian), 10 isDongle, 11-14 CRC-32 of the image
    kBootData = 0x32,   // byte 5 data length (<= kBootDataMax), bytes 6-9 offset, 10.. data
    kBootFinish = 0x34, // no payload: verify and, when good, restart as the keyboard
};
constexpr size_t kBootDataMax = 54;
// Status byte 6 of every bootloader answer.
enum BootStatus : uint8_t {
    kBootOk = 0,
    kBootTooBig = 1,
    kBootNotStarted = 2,
    kBootBadOffset = 3,
    kBootBadChecksum = 4,
    kBootIncomplete = 5,
    kBootWrongImage = 6,
};

uint32_t crc32(const uint8_t* data, size_t size);
uint16_t crc16(const uint8_t* data, size_t size); // CCITT-FALSE

void putBe32(uint8_t* at, uint32_t value);
uint32_t getBe32(const uint8_t* at);

// ".ufw" container of the chip-vendor route:
//   0  "CVUFW1\0\0"   magic
//   8  model name, 16 bytes, NUL-padded
//   24 version, 4 bytes (not terminated)
//   28 payload size, little-endian 32 bits
//   32 CRC-16 of the payload, little-endian
//   34 CRC-32 of the payload, little-endian
//   38 payload
struct UfwImage {
    std::string model;   // at most 16 bytes
    std::string version; // at most 4 bytes
    std::vector<uint8_t> payload;
    uint16_t crc16 = 0;
    uint32_t crc32 = 0;
};
constexpr size_t kUfwHeader = 38;
constexpr size_t kUfwMaxPayload = 4 * 1024 * 1024;

std::vector<uint8_t> buildUfw(const std::string& model, const std::string& version,
                              const std::vector<uint8_t>& payload);
// False, with the reason, for a file that is not a whole, intact container.
bool parseUfw(const uint8_t* data, size_t size, UfwImage* out, std::string* why);

// Version order of the updater: byte by byte after folding A-Z to a-z, a proper prefix first.
// Plain text order, not numeric ("V2.00.10" sorts before "V2.00.9").
int compareVersions(const std::string& a, const std::string& b);

// The software keyboard's update-mode volume: a folder in the plug-in folder's volumes/
// (SimFolder::volumesPath()), holding a marker file with the model code. The stand-in library
// writes the image beside it and waits for the keyboard's verdict file.
constexpr const char* kVolumeMarker = "CVUPDATE.ID";
constexpr const char* kVolumeImage = "FIRMWARE.UFW";
constexpr const char* kVolumeResult = "RESULT.TXT";

// Results of the chip-vendor library's upgrade call that the program tells apart (the library's
// other codes are only logged).
enum JlResult : int {
    kJlOk = 0,
    kJlDeviceGone = -9,   // the volume went away before the verdict
    kJlDamaged = -10,     // the keyboard found the written image damaged
    kJlWriteFailed = -18, // the image could not be written, or the keyboard took it for another model's
    kJlNoVerdict = -20,   // the keyboard gave no verdict in time
    kJlNameTaken = -21,   // a name the image is written under holds something other than a regular file
};

} // namespace dravik::fw
