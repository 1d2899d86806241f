// A document kept in memory stays within a few times its file however often it is written, with
// what pugixml holds measured after every few hundred writes.
#include "StoreTestFiles.h"

#include "store/StoreDocument.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <sys/stat.h>

using namespace storetest;

namespace {

std::size_t fileSize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? std::size_t(st.st_size) : 0;
}

class StoreMemoryTest : public StoreTest {
protected:
    StoreMemoryTest() : StoreTest(true) {}
};

// Hundreds of light items written over and over in no order, as the light settings of a keyboard
// sending noise would be stored: pugixml leaves the room of every replaced value where it was, so
// without a bound the document grows with each write.
TEST_F(StoreMemoryTest, ItemsWrittenOverAndOverDoNotGrowTheDocumentInMemory) {
    std::mt19937 rng(20240611);
    const auto any = [&rng](int below) { return int(rng() % unsigned(below)); };
    const std::string file = makeProfileFile("appProfile_Default.xml", {1, 2});
    const char* p = file.c_str();
    dravik::StoreDocument::clearCache();
    std::size_t most = 0;
    std::map<std::pair<int, int>, colorInfoData> written;
    for (int i = 1; i <= 6000; ++i) {
        colorInfoData d{};
        d.hidType = any(2);
        d.ledType = any(256);
        d.brightness = any(256) + 1;
        d.speed = any(256) + 1;
        d.topR = any(256);
        d.direction = any(256);
        d.extra = any(256);
        const int stored = CDravikXML_IsProFileAlreadyHaveLightInfo(p, "1", d.hidType, d.ledType)
                               ? CDravikXML_ModifyProFileLightInfoItem(p, "1", d.hidType, d.ledType, d)
                               : CDravikXML_AddProFileLightInfoItem(p, "1", d);
        ASSERT_EQ(stored, 0) << "write " << i;
        ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(p, "1", d.hidType, d.ledType), 0)
            << "write " << i;
        written[{d.hidType, d.ledType}] = d;
        if (i % 250 != 0)
            continue;
        // A freshly read file takes about five times its size, and a document a page or two.
        const std::size_t held = dravik::StoreDocument::allocatedBytes(), size = fileSize(file);
        ASSERT_LE(held, 12 * size + (1u << 20)) << "after " << i << " writes, a file of " << size;
        most = std::max(most, held);
    }
    std::printf("at most %zu bytes held for a file of %zu bytes\n", most, fileSize(file));

    // Documents dropped on the way were read back from their files: nothing written is missing.
    for (const auto& [key, record] : written) {
        colorInfoData stored{};
        ASSERT_TRUE(CDravikXML_SelectProfileColorDataInfo(p, "1", key.first, key.second, &stored));
        EXPECT_EQ(std::memcmp(&stored, &record, sizeof record), 0) << key.first << "/" << key.second;
    }
}

} // namespace
