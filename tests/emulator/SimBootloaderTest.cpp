// The software keyboard's bootloader takes an image only whole, intact and for its own model.
#include "SimBootloader.h"
#include "FirmwareFormat.h"

#include <gtest/gtest.h>

namespace fw = dravik::fw;
using simkbd::Report;
using simkbd::SimBootloader;

namespace {

std::vector<uint8_t> imageFor(const std::string& model) {
    std::vector<uint8_t> image(0x11000, 0x5A);
    fw::setBinIdentity(image, "CVK32F1,01,keyboard,0105," + model + ",V1.0.1");
    return image;
}

Report start(const std::vector<uint8_t>& image, uint32_t crc) {
    Report r{};
    r[0] = 1;
    r[1] = fw::kBootStart;
    fw::putBe32(&r[6], static_cast<uint32_t>(image.size()));
    fw::putBe32(&r[11], crc);
    return r;
}

Report data(const std::vector<uint8_t>& image, size_t offset, size_t length) {
    Report r{};
    r[0] = 1;
    r[1] = fw::kBootData;
    r[5] = static_cast<uint8_t>(length);
    fw::putBe32(&r[6], static_cast<uint32_t>(offset));
    std::copy_n(image.begin() + long(offset), length, r.begin() + 10);
    return r;
}

Report finish() {
    Report r{};
    r[0] = 1;
    r[1] = fw::kBootFinish;
    return r;
}

// Sends a whole image; the status of the finish (or -1 when a block went unanswered).
int send(SimBootloader& boot, const std::vector<uint8_t>& image, uint32_t crc) {
    auto a = boot.receive(start(image, crc));
    if (!a || (*a)[1] != fw::kBootStart + 1 || (*a)[6] != fw::kBootOk)
        return -1;
    for (size_t off = 0; off < image.size(); off += fw::kBootDataMax) {
        a = boot.receive(data(image, off, std::min(fw::kBootDataMax, image.size() - off)));
        if (!a || (*a)[6] != fw::kBootOk)
            return -1;
    }
    a = boot.receive(finish());
    return a ? (*a)[6] : -1;
}

} // namespace

TEST(SimBootloader, TakesAWholeIntactImageForItsModel) {
    SimBootloader boot("VD49RGB");
    const auto image = imageFor("VD49RGB");
    EXPECT_EQ(send(boot, image, fw::crc32(image.data(), image.size())), fw::kBootOk);
    const auto flashed = boot.takeFlashed();
    ASSERT_TRUE(flashed.has_value());
    EXPECT_EQ(simkbd::identityField(*flashed, 5), "V1.0.1");
    EXPECT_FALSE(boot.takeFlashed().has_value());
}

TEST(SimBootloader, RefusesWhatWouldLeaveABrokenKeyboard) {
    const auto image = imageFor("VD49RGB");
    const uint32_t crc = fw::crc32(image.data(), image.size());
    {
        SimBootloader boot("VD49RGB");
        EXPECT_EQ(send(boot, image, crc ^ 1), fw::kBootBadChecksum);
        EXPECT_FALSE(boot.takeFlashed());
    }
    {
        SimBootloader boot("T41RGB");
        EXPECT_EQ(send(boot, image, crc), fw::kBootWrongImage);
        EXPECT_FALSE(boot.takeFlashed());
    }
    {
        SimBootloader boot("VD49RGB");
        ASSERT_TRUE(boot.receive(start(image, crc)));
        EXPECT_EQ((*boot.receive(data(image, 54, 54)))[6], fw::kBootBadOffset) << "a block out of order";
        EXPECT_EQ((*boot.receive(finish()))[6], fw::kBootIncomplete);
        EXPECT_FALSE(boot.takeFlashed());
    }
    {
        SimBootloader boot("VD49RGB");
        EXPECT_EQ((*boot.receive(data(image, 0, 54)))[6], fw::kBootNotStarted);
        std::vector<uint8_t> huge(fw::kMaxBinImage + 1);
        EXPECT_EQ((*boot.receive(start(huge, 0)))[6], fw::kBootTooBig);
    }
}

TEST(SimBootloader, PlannedFailuresAndVanish) {
    const auto image = imageFor("VD49RGB");
    const uint32_t crc = fw::crc32(image.data(), image.size());
    SimBootloader boot("VD49RGB");
    boot.failNextAttempts(2);
    EXPECT_EQ(send(boot, image, crc), fw::kBootBadChecksum);
    EXPECT_EQ(send(boot, image, crc), fw::kBootBadChecksum);
    EXPECT_EQ(send(boot, image, crc), fw::kBootOk);
    EXPECT_TRUE(boot.takeFlashed());

    boot.vanishNextAttempt();
    EXPECT_EQ(send(boot, image, crc), -1);
    EXPECT_TRUE(boot.takeVanish());
    EXPECT_FALSE(boot.takeFlashed());
}
