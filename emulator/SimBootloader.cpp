#include "SimBootloader.h"

#include "FirmwareFormat.h"

#include <algorithm>
#include <cstring>

namespace simkbd {

namespace fw = dravik::fw;

namespace {

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return fw::compareVersions(a, b) == 0;
}

} // namespace

std::string identityField(const std::string& identity, size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        start = identity.find(',', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const size_t end = identity.find(',', start);
    return identity.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void SimBootloader::reset() {
    started_ = false;
    expectedSize_ = 0;
    expectedCrc_ = 0;
    image_.clear();
    received_ = 0;
    vanishThisAttempt_ = false;
}

Report SimBootloader::answer(uint8_t command, uint8_t status) const {
    Report r{};
    r[0] = 1;
    r[1] = static_cast<uint8_t>(command + 1);
    r[5] = 5;
    r[6] = status;
    fw::putBe32(&r[7], static_cast<uint32_t>(received_));
    return r;
}

std::optional<Report> SimBootloader::receive(const Report& in) {
    if (in[0] != 1)
        return std::nullopt;
    switch (in[1]) {
    case fw::kBootStart: {
        reset();
        const uint32_t size = fw::getBe32(&in[6]);
        if (size == 0 || size > fw::kMaxBinImage)
            return answer(in[1], fw::kBootTooBig);
        started_ = true;
        expectedSize_ = size;
        expectedCrc_ = fw::getBe32(&in[11]);
        image_.assign(size, 0);
        vanishThisAttempt_ = vanishArmed_;
        vanishArmed_ = false;
        return answer(in[1], fw::kBootOk);
    }
    case fw::kBootData: {
        if (!started_)
            return answer(in[1], fw::kBootNotStarted);
        const size_t length = in[5];
        const uint32_t offset = fw::getBe32(&in[6]);
        if (length > fw::kBootDataMax || offset != received_ || received_ + length > expectedSize_)
            return answer(in[1], fw::kBootBadOffset);
        std::memcpy(image_.data() + received_, &in[10], length);
        received_ += length;
        if (vanishThisAttempt_ && received_ * 2 >= expectedSize_) {
            vanish_ = true;
            reset();
            return std::nullopt;
        }
        return answer(in[1], fw::kBootOk);
    }
    case fw::kBootFinish: {
        if (!started_)
            return answer(in[1], fw::kBootNotStarted);
        if (received_ != expectedSize_)
            return answer(in[1], fw::kBootIncomplete);
        if (fw::crc32(image_.data(), image_.size()) != expectedCrc_ || failAttempts_ > 0) {
            failAttempts_ = std::max(0, failAttempts_ - 1);
            reset();
            return answer(in[1], fw::kBootBadChecksum);
        }
        // An image for another model would leave a keyboard that no longer fits its keys:
        // refused, the old firmware stays.
        const std::string identity = fw::binIdentity(image_);
        if (!equalIgnoringCase(identityField(identity, 4), model_)) {
            reset();
            return answer(in[1], fw::kBootWrongImage);
        }
        Report ok = answer(in[1], fw::kBootOk);
        flashed_ = identity;
        reset();
        return ok;
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> SimBootloader::takeFlashed() {
    auto v = std::move(flashed_);
    flashed_.reset();
    return v;
}

bool SimBootloader::takeVanish() {
    const bool v = vanish_;
    vanish_ = false;
    return v;
}

} // namespace simkbd
