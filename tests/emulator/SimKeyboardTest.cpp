// The keyboard's answers, byte for byte, and its silence where no answer is described.
#include "CommandInterpreter.h"
#include "ModelTable.h"
#include "SimTestUtil.h"

#include <sstream>

using namespace simtest;
using simkbd::SimKeyboard;

namespace {

// "0123456789abcdef" twice, as ASCII.
const std::string kSerialHex = "3031323334353637383961626364656630313233343536373839616263646566";

struct AnswerCase {
    std::string name;
    std::string in;
    std::string out; // the one expected answer, zero-padded
};

// Default T41RGB state: Wave lights, modes 0-16 without 13 plus 100, side modes 0-5, steps 4/4,
// sleep 300/600 s, battery 100, the Fn key (row 5, column 11) fixed on the FN layer.
std::vector<AnswerCase> answerTable() {
    return {
        {"heartbeat gives status", "000000000001", "010100000008000000006400000000"},
        {"serial number inquiry, report id 0", "0014", "011500000020" + kSerialHex},
        {"keyboard light inquiry", "010601", "01070000000c020402ff00000000ff000100"},
        {"side light inquiry", "010701", "01080000000c02040200ff000000ff000100"},
        {"keyboard modes", "0109", "010a00000014000102030405060708090a0b0c0e0f1064a50404"},
        {"side modes", "0101", "010200000009000102030405a50404"},
        {"key layout", "010d", "010e000000160000000000000000000000200000000000000000000000"},
        {"write sleep is acked", "0113010000010000000258070800", "0114"},
        {"read sleep", "011302000001", "011402000001000000012c0258"},
        {"firmware switch", "010a", "010b"},
        {"onboard keys echo layer and packet", "0117020003380000001004", "0118020003"},
        {"onboard macro echoes slot and packet", "01180400023a", "0119040002"},
    };
}

TEST(SimKeyboardAnswers, EveryInquiryHasItsExactAnswer) {
    for (const AnswerCase& c : answerTable()) {
        SCOPED_TRACE(c.name);
        SimKeyboard kb;
        makeKeyboard(kb);
        const auto out = talk(kb, R(c.in));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(H(out[0]), H(R(c.out)));
    }
}

// Writes are applied and never answered: an echo would loop through the program.
TEST(SimKeyboardAnswers, WritesAndUndescribedReportsStaySilent) {
    const std::vector<std::pair<std::string, std::string>> silent = {
        {"filtered key report 0x03", "0103000000090200040000000000"},
        {"full-key echo 0x04", "010400000015010203"},
        {"keyboard light write 0x06/0", "010600000 00e0a0403ff000000ff0000010000"},
        {"side light write 0x07/0", "0107000000 0d01040300ff0000ff00000000"},
        {"custom colours slot 0", "010800000036ff0000"},
        {"custom colours slot 2, last packet", "010802000712ff0000"},
        {"colour stream keys", "010e00000036ffffff"},
        {"colour stream side", "010e01000136ffffff"},
        {"reset", "01130000000101"},
        {"key locks", "011300000001000000000000000101"},
        {"serial number write", "011500000020" + kSerialHex},
        {"sync on", "01160000000101"},
        {"sync frame", "012812340001ff0000"},
        {"0x06 with an unknown selector", "010605"},
        {"host sends a device command 0x02", "0102"},
        {"host sends 0x19", "0119"},
        {"unknown command 0x30", "0130"},
    };
    for (const auto& [name, hex] : silent) {
        SCOPED_TRACE(name);
        std::string compact;
        for (char ch : hex)
            if (ch != ' ')
                compact.push_back(ch);
        SimKeyboard kb;
        makeKeyboard(kb);
        EXPECT_TRUE(talk(kb, R(compact)).empty());
        EXPECT_FALSE(kb.nextDueMs().has_value());
    }
}

TEST(SimKeyboardSequences, StartUpWithABadSerialNumber) {
    SimKeyboard kb;
    makeKeyboard(kb, "T41RGB", false, "bad");
    // 1-2: the inquiry brings the short serial number.
    auto out = talk(kb, R("0014"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(H(out[0]), H(R("011500000020626164")));
    // 3: the program writes a new one; no answer.
    const std::string fresh = "00112233445566778899aabbccddeeff";
    std::string freshHex = simkbd::toHex(reinterpret_cast<const uint8_t*>(fresh.data()), fresh.size());
    EXPECT_TRUE(talk(kb, R("011500000020" + freshHex)).empty());
    // 4-5: three inquiries queued back to back are answered in order; a heartbeat interleaves.
    kb.receive(R("010601"), 1);
    kb.receive(R("010701"), 1);
    kb.receive(R("000000000001"), 1);
    kb.receive(R("0109"), 1);
    out = kb.takeOutput(1);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0][1], 0x07);
    EXPECT_EQ(out[1][1], 0x08);
    EXPECT_EQ(out[2][1], 0x01);
    EXPECT_NE(out[2][5], 0); // a status with byte 5 = 0 would be dropped
    EXPECT_EQ(out[3][1], 0x0A);
    // 6-7
    out = talk(kb, R("0101"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0][1], 0x02);
    out = talk(kb, R("010d"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0][1], 0x0E);
    // The written serial number comes back on the next inquiry.
    out = talk(kb, R("0014"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(H(out[0]), H(R("011500000020" + freshHex)));
}

TEST(SimKeyboardWrites, LightWritesComeBackOnInquiry) {
    SimKeyboard kb;
    makeKeyboard(kb);
    // Bytes 62-63 carry the program's time stamp; they are not part of the setting.
    simkbd::Report w = R("01060000000e030103102030405060020007");
    w[62] = 0x12;
    w[63] = 0x34;
    EXPECT_TRUE(talk(kb, w).empty());
    auto out = talk(kb, R("010601"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(H(out[0]), H(R("01070000000c030103102030405060020007")));

    EXPECT_TRUE(talk(kb, R("01070000000d0400010a0b0c0d0e0f030100")).empty());
    out = talk(kb, R("010701"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(H(out[0]), H(R("01080000000c0400010a0b0c0d0e0f030100")));
}

TEST(SimKeyboardWrites, SleepTimesAreStoredHighByteFirst) {
    const struct {
        const char* write;
        const char* read;
    } cases[] = {
        {"011301000001000000025807 08", "011402000001000000025807 08"},
        {"0113010000010000000 0c8012c", "01140200000100000000c8012c"},
    };
    for (const auto& c : cases) {
        SimKeyboard kb;
        makeKeyboard(kb);
        auto out = talk(kb, R(c.write));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(H(out[0]), H(R("0114")));
        out = talk(kb, R("011302000001"));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(H(out[0]), H(R(c.read)));
    }
}

TEST(SimKeyboardWrites, LocksTurnTheKeyFilterOnAndResetLeavesThem) {
    SimKeyboard kb;
    makeKeyboard(kb);
    EXPECT_EQ(talk(kb, R("000000000001"))[0][6], 0);
    talk(kb, R("011300000001000000000000000100")); // Win locked
    EXPECT_EQ(talk(kb, R("000000000001"))[0][6], 1);
    EXPECT_EQ(kb.state().locks, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    // A reset (byte 6 = 1) restores the lights, not the locks.
    talk(kb, R("01060000000e0b0000ff00000000000000"));
    talk(kb, R("01130000000101"));
    EXPECT_EQ(kb.state().locks, (std::array<uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(H(talk(kb, R("010601"))[0]), H(R("01070000000c020402ff00000000ff000100")));
    talk(kb, R("011300000001"));
    EXPECT_EQ(talk(kb, R("000000000001"))[0][6], 0);
}

// The stream's batch count is what the streaming benchmark reports as received or dropped, so a
// batch missing a packet, repeating one or taking them out of order must not count as whole.
TEST(SimKeyboardWrites, ColourStreamBatchesCountWholeOnlyInOrder) {
    // T41RGB: key packets 0-7, then side packets 0-1 (33 LEDs). Each case is one batch followed by
    // the start of the next, which is what closes it.
    const std::vector<std::pair<int, int>> whole = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4},
                                                    {0, 5}, {0, 6}, {0, 7}, {1, 0}, {1, 1}};
    auto without = [&](size_t at) {
        auto packets = whole;
        packets.erase(packets.begin() + static_cast<long>(at));
        return packets;
    };
    auto swapped = whole;
    std::swap(swapped[3], swapped[4]);
    auto repeated = whole;
    repeated.insert(repeated.begin() + 5, {0, 4});
    auto longer = whole;
    longer.push_back({1, 2});
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> packets;
        int batches;
        int partial;
    } cases[] = {
        {"whole", whole, 1, 0},
        {"a key packet lost", without(6), 0, 1},
        {"last side packet lost", without(9), 0, 1},
        {"out of order", swapped, 0, 1},
        {"a packet twice", repeated, 0, 1},
        {"a side packet too many", longer, 0, 1},
    };
    for (const auto& c : cases) {
        SimKeyboard kb;
        makeKeyboard(kb);
        double now = 0;
        for (int batch = 0; batch < 2; ++batch, now += 40)
            for (const auto& [kind, packet] : c.packets) {
                simkbd::Report r = R("010e");
                r[2] = static_cast<uint8_t>(kind);
                r[4] = static_cast<uint8_t>(packet);
                talk(kb, r, now);
            }
        talk(kb, R("010e00000036"), now); // opens a third batch, closing the second
        EXPECT_EQ(kb.streamBatches(), 2 * c.batches) << c.name;
        EXPECT_EQ(kb.streamPartialBatches(), 2 * c.partial) << c.name;
        EXPECT_DOUBLE_EQ(kb.streamLongestGapMs(), 40.0) << c.name;
    }
}

TEST(SimKeyboardWrites, CustomColoursAndColourStreamLandByPacket) {
    SimKeyboard kb;
    makeKeyboard(kb); // T41RGB: 33 side LEDs
    // Custom slot 1: packet p carries keys 18p..18p+17; the last packet 6 keys.
    for (int p = 0; p < 8; ++p) {
        simkbd::Report r = R("0108010000");
        r[4] = static_cast<uint8_t>(p);
        r[5] = p < 7 ? 54 : 18;
        for (int i = 0; i < (p < 7 ? 54 : 18); ++i)
            r[6 + i] = static_cast<uint8_t>(p * 54 + i);
        EXPECT_TRUE(talk(kb, r).empty());
    }
    const auto& slot = kb.state().custom[1];
    for (int i = 0; i < 132 * 3; ++i)
        ASSERT_EQ(slot[i], static_cast<uint8_t>(i)) << i;
    EXPECT_EQ(kb.state().custom[0], (std::array<uint8_t, 396>{}));

    // Stream: key packet 7 fills keys 126-131; side packet 1 fills LEDs 18-32 and no further.
    simkbd::Report keys = R("010e00000712");
    keys[6] = 0xAA;
    keys[6 + 17] = 0xBB;
    keys[6 + 18] = 0xCC; // beyond the last key: ignored
    talk(kb, keys);
    EXPECT_EQ(kb.streamKeyColours()[126 * 3], 0xAA);
    EXPECT_EQ(kb.streamKeyColours()[131 * 3 + 2], 0xBB);
    simkbd::Report side = R("010e01000136");
    for (int i = 0; i < 54; ++i)
        side[6 + i] = 0x11;
    talk(kb, side);
    ASSERT_EQ(kb.streamSideColours().size(), 99u);
    EXPECT_EQ(kb.streamSideColours()[18 * 3], 0x11);
    EXPECT_EQ(kb.streamSideColours()[98], 0x11);
    EXPECT_EQ(kb.streamSideColours()[17 * 3], 0x00);
    EXPECT_EQ(kb.streamPackets(), 2);
    talk(kb, R("01160000000101"));
    EXPECT_TRUE(kb.syncOn());
    talk(kb, R("01160000000100"));
    EXPECT_FALSE(kb.syncOn());
}

TEST(SimKeyboardReceiver, KeyboardComesAndGoes) {
    SimKeyboard kb;
    makeKeyboard(kb, "Q28MVBTRGB", true);
    EXPECT_EQ(H(talk(kb, R("000000000001"))[0]), H(R("010100000008000000006401000000")));
    kb.setReceiverKeyboardPresent(false);
    EXPECT_EQ(H(talk(kb, R("000000000001"))[0]), H(R("010100000008000000000001010000")));
    // While it is away only the receiver answers: status, serial number, capabilities.
    EXPECT_TRUE(talk(kb, R("010601")).empty());
    EXPECT_TRUE(talk(kb, R("010d")).empty());
    EXPECT_TRUE(talk(kb, R("0118000000")).empty());
    EXPECT_EQ(talk(kb, R("0014")).size(), 1u);
    EXPECT_EQ(talk(kb, R("0109")).size(), 1u);
    EXPECT_EQ(talk(kb, R("0101")).size(), 1u);
    // The serial number the receiver reports is the one it takes: a written one comes back.
    const std::string sn = "00112233445566778899aabbccddeeff";
    const std::string snHex = simkbd::toHex(reinterpret_cast<const uint8_t*>(sn.data()), sn.size());
    EXPECT_TRUE(talk(kb, R("011500000020" + snHex)).empty());
    EXPECT_EQ(H(talk(kb, R("0014")).at(0)), H(R("011500000020" + snHex)));
    kb.setReceiverKeyboardPresent(true);
    EXPECT_EQ(talk(kb, R("000000000001"))[0][12], 0);
    EXPECT_EQ(talk(kb, R("010601")).size(), 1u);
}

TEST(SimKeyboardModels, EveryModelOfTheTablePlugsWiredAndByReceiver) {
    for (const dravik::SupportedModel& m : dravik::ModelTable::builtin().models()) {
        for (bool receiver : {false, true}) {
            if (receiver && !m.receiver)
                continue;
            SCOPED_TRACE(m.model + (receiver ? " receiver" : " wired"));
            SimKeyboard kb;
            makeKeyboard(kb, m.model, receiver);
            const dravik::UsbId id = receiver ? *m.receiver : m.wired;
            EXPECT_EQ(kb.vendorId(), id.vid);
            EXPECT_EQ(kb.productId(), id.pid);
            std::vector<std::string> fields;
            std::istringstream in(kb.identity());
            for (std::string f; std::getline(in, f, ',');)
                fields.push_back(f);
            ASSERT_EQ(fields.size(), 6u);
            EXPECT_EQ(fields[4], m.model);
            const auto status = talk(kb, R("000000000001"));
            ASSERT_EQ(status.size(), 1u);
            EXPECT_EQ(status[0][11], receiver ? 1 : 0);
            const auto side = talk(kb, R("0101"));
            ASSERT_EQ(side.size(), 1u);
            if (m.sideLeds > 0) {
                EXPECT_EQ(H(side[0]), H(R("010200000009000102030405a50404")));
            } else {
                // No side light: a marker right at byte 6, so the list is empty.
                EXPECT_EQ(side[0][6], 0xA5);
            }
        }
    }
}

TEST(SimKeyboardModels, UnknownModelAndWiredOnlyReceiverAreRefused) {
    simkbd::SimConfig c;
    c.model = "NOPE";
    SimKeyboard kb;
    EXPECT_FALSE(kb.init(c));
    c.model = "T41RGB";
    c.receiver = true;
    std::string why;
    EXPECT_FALSE(kb.init(c, &why));
    EXPECT_NE(why.find("receiver"), std::string::npos);
}

TEST(SimKeyboardControl, CommandsQueueTheirReportsOrFailCleanly) {
    struct Case {
        const char* command;
        bool ok;
        const char* report; // expected unsolicited report, or "" for none
    };
    const Case cases[] = {
        {"status", true, "010100000008000000006400000000"},
        {"send 0105 0a", true, "01050a"},
        {"send zz", false, ""},
        {"key-state 0200040000000000", true, "0104000000080200040000000000"},
        {"key-state 0200", false, ""},
        {"full-key 01020304050607080910111213", true, "01050000000d01020304050607080910111213"},
        {"light kb 0a0000ff000000ff0000 0000", true, "01070000000c0a0000ff000000ff00000000"},
        {"light side", true, "01080000000c02040200ff000000ff000100"},
        {"custom-slot 1", true, "010901"},
        {"pc-action 0x3a 1", true, "01200000000000000 03a01"},
        {"pc-action 58 2", false, ""},
        {"fault drop 0x18 2", true, ""},
        {"fault explode 0x18 2", false, ""},
        {"fault delay 0x14 1", false, ""},
        {"battery 101", false, ""},
        {"charging 3", false, ""},
        {"receiver-keyboard off", false, ""}, // a wired keyboard has no receiver
        {"modes kb 1,2,0xa5 4 4", false, ""}, // a marker cannot be a mode
        {"frobnicate", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        SimKeyboard kb;
        makeKeyboard(kb);
        simkbd::CommandInterpreter ci(kb);
        const simkbd::CommandResult r = ci.run(c.command, 0);
        EXPECT_EQ(r.ok, c.ok) << r.reply();
        const auto out = kb.takeOutput(0);
        if (*c.report) {
            std::string compact;
            for (const char* p = c.report; *p; ++p)
                if (*p != ' ')
                    compact.push_back(*p);
            ASSERT_EQ(out.size(), 1u);
            EXPECT_EQ(H(out[0]), H(R(compact)));
        } else {
            EXPECT_TRUE(out.empty());
        }
    }
}

TEST(SimKeyboardControl, SettingsChangeLaterAnswers) {
    SimKeyboard kb;
    makeKeyboard(kb);
    simkbd::CommandInterpreter ci(kb);
    ASSERT_TRUE(ci.run("battery 55", 0).ok);
    ASSERT_TRUE(ci.run("charging 1", 0).ok);
    ASSERT_TRUE(ci.run("modes side none 0 0", 0).ok);
    ASSERT_TRUE(ci.run("modes kb 0,1,2 9 3", 0).ok);
    ASSERT_TRUE(ci.run("serial short", 0).ok);
    EXPECT_EQ(H(talk(kb, R("000000000001"))[0]), H(R("010100000008000000013700000000")));
    EXPECT_EQ(H(talk(kb, R("0101"))[0]), H(R("010200000003a50000")));
    EXPECT_EQ(H(talk(kb, R("0109"))[0]), H(R("010a00000006000102a50903")));
    EXPECT_EQ(H(talk(kb, R("0014"))[0]), H(R("01150000002073686f7274")));
    // The keyboard switching to its custom light runs Custom (mode 10) from then on.
    ASSERT_TRUE(ci.run("custom-slot 0", 0).ok);
    kb.takeOutput(0);
    EXPECT_EQ(talk(kb, R("010601"))[0][6], 10);
    // plug, unplug and quit are the program's to carry out.
    EXPECT_EQ(ci.run("unplug", 0).action, simkbd::HostAction::Unplug);
    EXPECT_EQ(ci.run("plug", 0).action, simkbd::HostAction::Plug);
    EXPECT_EQ(ci.run("quit", 0).action, simkbd::HostAction::Quit);
}

} // namespace

TEST(SimKeyboardControl, FloodSendsItsReportsInTurnAtItsPaceBesideTheAnswers) {
    SimKeyboard kb;
    makeKeyboard(kb);
    simkbd::CommandInterpreter ci(kb);
    for (const char* bad : {"flood 5 1000", "flood 0 1000 0109", "flood 5 0 0109", "flood 5 1000 zz"})
        EXPECT_FALSE(ci.run(bad, 0).ok) << bad;
    ASSERT_TRUE(ci.run("flood 5 1000 010901 01070000000c", 10).ok);
    EXPECT_EQ(kb.nextDueMs().value_or(-1), 10.0);
    // Due at 10, 11, 12, 13 and 14 ms; an answer goes out beside them.
    kb.receive(R("0109"), 12.5);
    const auto first = kb.takeOutput(12.5);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(H(first[0]), H(R("010a00000014000102030405060708090a0b0c0e0f1064a50404")));
    EXPECT_EQ(H(first[1]), H(R("010901")));
    EXPECT_EQ(H(first[2]), H(R("01070000000c")));
    EXPECT_EQ(H(first[3]), H(R("010901")));
    EXPECT_EQ(ci.run("flood", 12.5).text, "3 5");
    EXPECT_EQ(kb.nextDueMs().value_or(-1), 13.0);
    EXPECT_EQ(kb.takeOutput(100).size(), 2u);
    EXPECT_TRUE(kb.takeOutput(1000).empty()) << "the count is reached";
    EXPECT_FALSE(kb.nextDueMs().has_value());

    // A flood far behind its pace catches up a bounded number of reports a call; stop ends it.
    ASSERT_TRUE(ci.run("flood 100000 1000000 0101", 0).ok);
    const size_t turn = kb.takeOutput(1000).size();
    EXPECT_GT(turn, 0u);
    EXPECT_LT(turn, 100000u);
    EXPECT_DOUBLE_EQ(kb.nextDueMs().value_or(-1), double(turn) / 1000.0);
    ASSERT_TRUE(ci.run("flood stop", 1000).ok);
    EXPECT_TRUE(kb.takeOutput(2000).empty());
}
