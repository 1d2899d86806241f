#include "FirmwareFormat.h"

#include <algorithm>
#include <cstring>

namespace dravik::fw {

namespace {

constexpr char kUfwMagic[8] = {'C', 'V', 'U', 'F', 'W', '1', 0, 0};

void putLe32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t getLe32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

std::string fixedText(const uint8_t* at, size_t size) {
    const auto* end = static_cast<const uint8_t*>(std::memchr(at, 0, size));
    return std::string(reinterpret_cast<const char*>(at), end ? size_t(end - at) : size);
}

unsigned char fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

} // namespace

std::string binIdentity(const std::vector<uint8_t>& image) {
    if (image.size() <= kBinIdentityOffset)
        return {};
    const size_t available = std::min(kBinIdentityMax, image.size() - kBinIdentityOffset);
    return fixedText(image.data() + kBinIdentityOffset, available);
}

void setBinIdentity(std::vector<uint8_t>& image, const std::string& identity) {
    if (image.size() < kBinIdentityOffset + kBinIdentityMax)
        image.resize(kBinIdentityOffset + kBinIdentityMax, 0);
    std::fill_n(image.begin() + kBinIdentityOffset, kBinIdentityMax, 0);
    std::copy_n(identity.begin(), std::min(identity.size(), kBinIdentityMax),
                image.begin() + kBinIdentityOffset);
}

uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint16_t crc16(const uint8_t* data, size_t size) {
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

void putBe32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

uint32_t getBe32(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

std::vector<uint8_t> buildUfw(const std::string& model, const std::string& version,
                              const std::vector<uint8_t>& payload) {
    std::vector<uint8_t> out(kUfwHeader, 0);
    std::memcpy(out.data(), kUfwMagic, sizeof kUfwMagic);
    std::memcpy(out.data() + 8, model.data(), std::min<size_t>(model.size(), 16));
    std::memcpy(out.data() + 24, version.data(), std::min<size_t>(version.size(), 4));
    putLe32(out.data() + 28, static_cast<uint32_t>(payload.size()));
    const uint16_t c16 = crc16(payload.data(), payload.size());
    out[32] = static_cast<uint8_t>(c16);
    out[33] = static_cast<uint8_t>(c16 >> 8);
    putLe32(out.data() + 34, crc32(payload.data(), payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

bool parseUfw(const uint8_t* data, size_t size, UfwImage* out, std::string* why) {
    auto fail = [why](const char* text) {
        if (why)
            *why = text;
        return false;
    };
    if (!data || size < kUfwHeader || std::memcmp(data, kUfwMagic, sizeof kUfwMagic) != 0)
        return fail("not a firmware container");
    const uint32_t payloadSize = getLe32(data + 28);
    if (payloadSize > kUfwMaxPayload || size - kUfwHeader != payloadSize)
        return fail("payload size does not match the file");
    UfwImage image;
    image.model = fixedText(data + 8, 16);
    image.version = fixedText(data + 24, 4);
    image.crc16 = static_cast<uint16_t>(data[32] | data[33] << 8);
    image.crc32 = getLe32(data + 34);
    image.payload.assign(data + kUfwHeader, data + size);
    if (crc16(image.payload.data(), image.payload.size()) != image.crc16 ||
        crc32(image.payload.data(), image.payload.size()) != image.crc32)
        return fail("checksum mismatch");
    if (out)
        *out = std::move(image);
    return true;
}

int compareVersions(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = fold(static_cast<unsigned char>(a[i]));
        const unsigned char y = fold(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace dravik::fw
