// The state file: what one run of the keyboard stores, the next run answers with.
#include "SimTestUtil.h"

#include <fstream>
#include <sstream>

using namespace simtest;
using simkbd::SimKeyboard;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

simkbd::SimConfig config(const std::string& statePath) {
    simkbd::SimConfig c;
    c.model = "PL215BTRGB";
    c.statePath = statePath;
    return c;
}

TEST(StateFile, PersistsAcrossTwoInstances) {
    TempDir dir;
    const std::string path = dir.path() + "/state.json";
    const std::string sn = "fedcba9876543210fedcba9876543210";
    const std::string snHex = simkbd::toHex(reinterpret_cast<const uint8_t*>(sn.data()), sn.size());
    std::vector<std::pair<std::string, std::string>> inquiries; // inquiry -> answer of the first run
    {
        SimKeyboard kb;
        std::string why;
        ASSERT_TRUE(kb.init(config(path), &why)) << why;
        talk(kb, R("011500000020" + snHex));
        talk(kb, R("01060000000e0c0301aabbcc11223305 0102"));
        talk(kb, R("01070000000d030000010203040506 000000"));
        talk(kb, R("011301000001000000025807 08"));
        talk(kb, R("01130000000100000000000000 01000101"));
        talk(kb, R("0117020001 38 10 04 00 00"));
        talk(kb, R("0118070000 3a 00 00 00 04 00 05 00 00 04100000"));
        talk(kb, R("010801000236 0a0b0c"));
        for (const char* q : {"0014", "010601", "010701", "011302000001", "000000000001"})
            inquiries.emplace_back(q, H(talk(kb, R(q)).at(0)));
        EXPECT_EQ(H(talk(kb, R("0014")).at(0)), H(R("011500000020" + snHex)));
    }
    SimKeyboard again;
    std::string why;
    ASSERT_TRUE(again.init(config(path), &why)) << why;
    for (const auto& [q, a] : inquiries)
        EXPECT_EQ(H(talk(again, R(q)).at(0)), a) << q;
    EXPECT_EQ(again.keyEntry(2, 0, 14), (simkbd::KeyEntry{0x10, 0x04, 0, 0})); // packet 1, entry 0
    EXPECT_EQ(again.macro(7).playCount, 5);
    EXPECT_EQ(again.macro(7).events().at(0).flags, 0x10);
    EXPECT_EQ(again.state().custom[1][36 * 3 + 1], 0x0b);
    EXPECT_EQ(again.state().locks, (std::array<uint8_t, 4>{1, 0, 1, 1}));
}

TEST(StateFile, CommandLineSerialReplacesTheStoredOne) {
    TempDir dir;
    const std::string path = dir.path() + "/state.json";
    {
        SimKeyboard kb;
        ASSERT_TRUE(kb.init(config(path)));
    }
    simkbd::SimConfig c = config(path);
    c.serial = "tooshort";
    SimKeyboard kb;
    ASSERT_TRUE(kb.init(c));
    EXPECT_EQ(H(talk(kb, R("0014")).at(0)), H(R("011500000020746f6f73686f7274")));
    SimKeyboard later;
    ASSERT_TRUE(later.init(config(path)));
    EXPECT_EQ(later.state().serial, "tooshort");
}

TEST(StateFile, UnreadableFileIsRefusedAndLeftAlone) {
    TempDir dir;
    const std::string path = dir.path() + "/state.json";
    for (const std::string& text : {std::string("not json"), std::string("{\"battery\": 500}"),
                                    std::string("{\"layers\": {\"fn\": [[1,2,3,4]]}}"),
                                    std::string("{\"kbModes\": {\"modes\": [0, 1, 165, 4]}}"),
                                    std::string("{\"sideModes\": {\"modes\": [90]}}")}) {
        SCOPED_TRACE(text);
        writeFile(path, text);
        SimKeyboard kb;
        std::string why;
        EXPECT_FALSE(kb.init(config(path), &why));
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(readFile(path), text);
    }
}

TEST(StateFile, MissingFieldsKeepTheModelDefaults) {
    TempDir dir;
    const std::string path = dir.path() + "/state.json";
    writeFile(path, "{\"battery\": 42, \"kbModes\": {\"modes\": [0, 1], \"speedMax\": 9}}");
    SimKeyboard kb;
    ASSERT_TRUE(kb.init(config(path)));
    EXPECT_EQ(talk(kb, R("000000000001")).at(0)[10], 42);
    EXPECT_EQ(H(talk(kb, R("0109")).at(0)), H(R("010a000000050001a50904")));
    // PL215BTRGB has side light: its default side modes are all there.
    EXPECT_EQ(H(talk(kb, R("0101")).at(0)), H(R("010200000009000102030405a50404")));
    EXPECT_EQ(kb.state().serial.size(), 32u);
}

} // namespace
