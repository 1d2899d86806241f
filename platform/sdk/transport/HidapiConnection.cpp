#include "HidapiConnection.h"

#include "core/TextCopy.h"

#include <hidapi.h>

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace dravik {

namespace {

constexpr unsigned char kIdentityReportId = 1;
constexpr unsigned char kIdentityCommand = 0x0D;
constexpr int kIdentityOffset = 6;

} // namespace

HidapiConnection::HidapiConnection(hid_device_* device, const std::string& path) : device_(device) {
    if (path.rfind("/dev/hidraw", 0) == 0)
        hintFd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

HidapiConnection::~HidapiConnection() {
    if (hintFd_ >= 0)
        ::close(hintFd_);
    hid_close(device_);
}

void HidapiConnection::readinessSeen() {
    unsigned char discard[kReportSize + 1];
    while (::read(hintFd_, discard, sizeof discard) > 0) {
    }
}

void HidapiConnection::setNonblocking(bool nonblocking) {
    hid_set_nonblocking(device_, nonblocking ? 1 : 0);
}

int HidapiConnection::read(unsigned char* buf) {
    unsigned char raw[kReportSize + 1];
    const int got = hid_read(device_, raw, sizeof raw);
    // A report cut short is a failed exchange, not a failed device: keep watching it.
    failed_ = got < 0;
    return shapeReport(raw, got, buf);
}

int HidapiConnection::shapeReport(const unsigned char* raw, int n, unsigned char* buf) {
    if (n < 0)
        return -1;
    if (n == 0)
        return 0;
    // hidraw hands numbered reports over with their id first (64 bytes for our keyboards) and
    // unnumbered ones without it (63 data bytes): give both the shape of a report with its id
    // at byte 0, id 0 for the unnumbered kind.
    if (n == kReportSize - 1) {
        buf[0] = 0;
        std::memcpy(buf + 1, raw, std::size_t(n));
        return kReportSize;
    }
    // Anything shorter is a report cut short: its missing bytes are unknown, not zeros.
    if (n < kReportSize - 1)
        return kReportCutShort;
    std::memcpy(buf, raw, std::size_t(kReportSize));
    return kReportSize;
}

int HidapiConnection::write(const unsigned char* buf) {
    // Byte 0 is the report id for hidraw as it is for the callers: the bytes go out unchanged.
    int n = hid_write(device_, buf, kReportSize);
    return n < 0 ? -1 : n;
}

std::optional<std::string> HidapiConnection::readIdentity() {
    unsigned char report[kReportSize + 1] = {kIdentityReportId};
    int n = hid_get_feature_report(device_, report, sizeof report);
    return identityFromFeature(report, n);
}

std::optional<std::string> HidapiConnection::identityFromFeature(const unsigned char* report, int length) {
    if (length <= kIdentityOffset || report[0] != kIdentityReportId || report[1] != kIdentityCommand)
        return std::nullopt;
    int end = kIdentityOffset;
    while (end < length && report[end])
        ++end;
    if (end == kIdentityOffset)
        return std::nullopt;
    std::string raw(reinterpret_cast<const char*>(report) + kIdentityOffset,
                    std::size_t(end - kIdentityOffset));
    return toUtf8(raw.c_str());
}

} // namespace dravik
