// The onboard download as the program sends it (0x17 key packets, 0x18 macro packets) and what
// the keyboard's memory holds afterwards.
#include "SimTestUtil.h"

#include <cjson/cJSON.h>

using namespace simtest;
using simkbd::SimKeyboard;

namespace {

using Block = std::array<uint8_t, 248>;

// The five 0x18 packets of one slot, laid out as the download writes them.
std::vector<Report> macroPackets(int slot, const Block& block, int playMode, int count, int length) {
    std::vector<Report> out;
    for (int p = 0; p < 5; ++p) {
        Report r{};
        r[0] = 1;
        r[1] = 0x18;
        r[2] = static_cast<uint8_t>(slot);
        r[4] = static_cast<uint8_t>(p);
        r[5] = p < 4 ? 58 : 24;
        if (p == 0) {
            r[7] = static_cast<uint8_t>(playMode - 1);
            r[9] = static_cast<uint8_t>(length);
            r[11] = static_cast<uint8_t>(count);
            std::copy(block.begin(), block.begin() + 50, r.begin() + 14);
        } else if (p < 4) {
            std::copy(block.begin() + 50 + 58 * (p - 1), block.begin() + 50 + 58 * p, r.begin() + 6);
        } else {
            std::copy(block.begin() + 224, block.end(), r.begin() + 6);
        }
        out.push_back(r);
    }
    return out;
}

// A layer's 0x17 packets: 14 entries each, the last one shorter.
std::vector<Report> keyPackets(int layerByte, const std::array<simkbd::KeyEntry, 132>& entries) {
    std::vector<Report> out;
    for (int p = 0; p * 14 < 132; ++p) {
        Report r{};
        r[0] = 1;
        r[1] = 0x17;
        r[2] = static_cast<uint8_t>(layerByte);
        r[4] = static_cast<uint8_t>(p);
        const int keys = std::min(14, 132 - p * 14);
        r[5] = static_cast<uint8_t>(keys * 4);
        for (int i = 0; i < keys; ++i)
            std::copy(entries[p * 14 + i].begin(), entries[p * 14 + i].end(), r.begin() + 6 + i * 4);
        out.push_back(r);
    }
    return out;
}

struct Download {
    std::array<simkbd::KeyEntry, 132> defaultLayer{};
    std::array<simkbd::KeyEntry, 132> fnLayer{};
    Block macro{};
    int skipClearingSlot = -1;
};

Download sampleDownload() {
    Download d;
    d.defaultLayer[0] = {0, 0x29, 0, 0};       // Esc stays Esc
    d.defaultLayer[23] = {16, 0x14, 0, 0};     // row 1, column 1: macro in slot 0
    d.defaultLayer[131] = {19, 0xE0, 6, 0};    // Ctrl+C on the last key
    d.fnLayer[22 * 5 + 21] = {22, 0, 0, 0x3A}; // a computer-side action
    d.fnLayer[2] = {7, 0x32, 0, 0};
    const uint8_t events[] = {0x04, 0x10, 0x00, 0x00,  // A down
                              0x04, 0x00, 0x00, 0x32,  // A up after 50 ms
                              0x01, 0x11, 0x01, 0x2C}; // left button down after 300 ms
    std::copy(std::begin(events), std::end(events), d.macro.begin());
    return d;
}

// Sends the download in the program's order and returns every answer.
std::vector<Report> runDownload(SimKeyboard& kb, const Download& d) {
    std::vector<Report> answers;
    auto send = [&](const Report& r) {
        kb.receive(r, 0);
        for (const Report& a : kb.takeOutput(0))
            answers.push_back(a);
    };
    for (const Report& r : macroPackets(0, d.macro, 2, 5, 12))
        send(r);
    for (const Report& r : keyPackets(0, d.defaultLayer))
        send(r);
    for (const Report& r : keyPackets(2, d.fnLayer))
        send(r);
    for (int slot = 1; slot < 10; ++slot)
        if (slot != d.skipClearingSlot)
            for (const Report& r : macroPackets(slot, Block{}, 1, 0, 0))
                send(r);
    return answers;
}

int statusDownloadByte(SimKeyboard& kb) {
    const auto out = talk(kb, R("000000000001"));
    EXPECT_EQ(out.size(), 1u);
    return out.empty() ? -1 : out[0][13];
}

TEST(OnboardMemory, DownloadIsDecodedFromLayersAndSlots) {
    SimKeyboard kb;
    makeKeyboard(kb);
    const Download d = sampleDownload();
    const auto answers = runDownload(kb, d);

    // One answer per report: 0x18 per 0x17, 0x19 per 0x18 echoing slot and packet.
    ASSERT_EQ(answers.size(), 5u + 10u + 10u + 45u);
    EXPECT_EQ(H(answers[2]), H(R("0119000002")));
    EXPECT_EQ(H(answers[5]), H(R("0118000000")));
    EXPECT_EQ(H(answers[5 + 19]), H(R("0118020009")));
    EXPECT_EQ(H(answers.back()), H(R("0119090004")));

    EXPECT_EQ(kb.keyEntry(0, 0, 0), (simkbd::KeyEntry{0, 0x29, 0, 0}));
    EXPECT_EQ(kb.keyEntry(0, 1, 1), (simkbd::KeyEntry{16, 0x14, 0, 0}));
    EXPECT_EQ(kb.keyEntry(0, 5, 21), (simkbd::KeyEntry{19, 0xE0, 6, 0}));
    EXPECT_EQ(kb.keyEntry(2, 5, 21), (simkbd::KeyEntry{22, 0, 0, 0x3A}));
    EXPECT_EQ(kb.keyEntry(2, 0, 2), (simkbd::KeyEntry{7, 0x32, 0, 0}));
    EXPECT_EQ(kb.keyEntry(2, 1, 1), (simkbd::KeyEntry{0, 0, 0, 0}));

    const simkbd::MacroSlot& m = kb.macro(0);
    EXPECT_EQ(m.playMode, 1); // "play multiple times" is mode 2, sent as 2 - 1
    EXPECT_EQ(m.playCount, 5);
    EXPECT_EQ(m.packets, 0x1F);
    const auto ev = m.events();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].code, 0x04);
    EXPECT_EQ(ev[0].flags, 0x10);
    EXPECT_EQ(ev[1].delayMs, 50);
    EXPECT_EQ(ev[2].code, 0x01);
    EXPECT_EQ(ev[2].flags, 0x11);
    EXPECT_EQ(ev[2].delayMs, 300);
    for (int s = 1; s < 10; ++s)
        EXPECT_TRUE(kb.macro(s).empty()) << s;

    // Download status: reported once, then 0 again.
    EXPECT_EQ(statusDownloadByte(kb), 1);
    EXPECT_EQ(statusDownloadByte(kb), 0);

    // The state file's view decodes the same memory.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(kb.state().toJson().c_str()),
                                                         cJSON_Delete);
    ASSERT_TRUE(root);
    const cJSON* entry =
        cJSON_GetArrayItem(cJSON_GetObjectItem(cJSON_GetObjectItem(root.get(), "layers"), "default"), 23);
    ASSERT_TRUE(cJSON_IsArray(entry));
    EXPECT_EQ(cJSON_GetArrayItem(entry, 0)->valueint, 16);
    EXPECT_EQ(cJSON_GetArrayItem(entry, 1)->valueint, 0x14);
    const cJSON* slot0 = cJSON_GetArrayItem(cJSON_GetObjectItem(root.get(), "macros"), 0);
    const cJSON* ev2 = cJSON_GetArrayItem(cJSON_GetObjectItem(slot0, "events"), 2);
    ASSERT_TRUE(ev2);
    EXPECT_EQ(cJSON_GetObjectItem(ev2, "flags")->valueint, 0x11);
    EXPECT_EQ(cJSON_GetObjectItem(ev2, "delay")->valueint, 300);
}

TEST(OnboardMemory, LongMacroSpansAllFivePackets) {
    SimKeyboard kb;
    makeKeyboard(kb);
    Block block{};
    for (int i = 0; i < 248; ++i)
        block[i] = static_cast<uint8_t>(i + 1);
    for (const Report& r : macroPackets(3, block, 1, 1, 248))
        talk(kb, r);
    EXPECT_EQ(kb.macro(3).block, block);
    EXPECT_EQ(kb.macro(3).events().size(), 62u);
    EXPECT_EQ(kb.macro(3).events()[61].code, 245);
}

TEST(OnboardMemory, ResendOverwritesAndRepeatsTheSameAnswer) {
    SimKeyboard kb;
    makeKeyboard(kb);
    Block first{}, second{};
    first[60] = 0xAA;
    second[60] = 0xBB;
    const Report a = macroPackets(0, first, 1, 1, 0)[1];
    const Report b = macroPackets(0, second, 1, 1, 0)[1];
    EXPECT_EQ(H(talk(kb, a).at(0)), H(R("0119000001")));
    EXPECT_EQ(H(talk(kb, b).at(0)), H(R("0119000001")));
    EXPECT_EQ(kb.macro(0).block[60], 0xBB);
    EXPECT_EQ(kb.macro(0).block[60 + 58], 0); // not appended behind the first copy
}

TEST(OnboardMemory, DownloadStatusReportsFailures) {
    struct Case {
        const char* name;
        int skipSlot;
        bool failSwitch;
        bool extraSlot10;
        int expected;
    };
    const Case cases[] = {
        {"complete", -1, false, false, 1},
        {"slot 5 never cleared", 5, false, false, 2},
        {"failure on request", -1, true, false, 2},
        {"an eleventh slot", -1, false, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimKeyboard kb;
        makeKeyboard(kb);
        if (c.failSwitch)
            kb.faults().setFailNextDownload(true);
        if (c.extraSlot10) {
            // Still acknowledged: the program must not hang on it.
            EXPECT_EQ(H(talk(kb, macroPackets(10, Block{}, 1, 1, 0)[0]).at(0)), H(R("01190a0000")));
        }
        Download d = sampleDownload();
        d.skipClearingSlot = c.skipSlot;
        runDownload(kb, d);
        EXPECT_EQ(statusDownloadByte(kb), c.expected);
        EXPECT_EQ(statusDownloadByte(kb), 0);
        // A second, complete download is judged on its own.
        runDownload(kb, sampleDownload());
        EXPECT_EQ(statusDownloadByte(kb), 1);
    }
}

TEST(OnboardMemory, ResentLastPacketKeepsTheResult) {
    SimKeyboard kb;
    makeKeyboard(kb);
    runDownload(kb, sampleDownload());
    // The program missed the last 0x19 and sends slot 9 packet 4 again.
    const Report last = macroPackets(9, Block{}, 1, 0, 0)[4];
    EXPECT_EQ(H(talk(kb, last).at(0)), H(R("0119090004")));
    EXPECT_EQ(statusDownloadByte(kb), 1);
}

} // namespace
