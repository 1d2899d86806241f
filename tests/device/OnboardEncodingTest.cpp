// The onboard key entries and macro blocks against the encoding tables, case by case: every item
// type, every table value and the edges between them; the macro events, the block's room and the
// five 0x18 reports.
#include "OnboardFixture.h"
#include "OnboardKeyEncoder.h"
#include "OnboardKeyPacker.h"
#include "OnboardMacroEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace onboardtest;

namespace {

struct EntryCase {
    const char* what;
    int key;
    bool hasItem;
    const char* type;
    const char* p2;
    const char* value;
    std::array<int, 4> expected;
};

keyOperateInfo item(const char* type, const char* p1, const char* p2, const char* value) {
    keyOperateInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.type, type);
    std::strcpy(info.p1, p1);
    std::strcpy(info.p2, p2);
    std::strcpy(info.value, value);
    return info;
}

std::array<int, 4> asInts(const OnboardKeyEncoder::Entry& e) {
    return {e[0], e[1], e[2], e[3]};
}

// Key 0x2C (44) for the key's own code, so that a default entry is told apart from a remap.
const std::vector<EntryCase> kEntryCases = {
    {"blank position", 0, false, "", "", "", {0, 0, 0, 0}},
    {"blank position ignores an item for key 0", 0, true, "0", "", "30", {0, 0, 0, 0}},
    {"no item: plain key", 44, false, "", "", "", {0, 44, 0, 0}},
    {"no item: Fn", -10, false, "", "", "", {1, 0, 0, 0}},
    {"no item: 215 calculator", 215, false, "", "", "", {7, 0x32, 0, 0}},
    {"no item: 127 mute", 127, false, "", "", "", {7, 0x12, 0, 0}},
    {"no item: 128 volume up", 128, false, "", "", "", {7, 0x10, 0, 0}},
    {"no item: 129 volume down", 129, false, "", "", "", {7, 0x11, 0, 0}},
    {"type -1 reads as no item", 127, true, "-1", "", "", {7, 0x12, 0, 0}},
    {"disable on 127", 127, true, "5", "", "0", {0, 0, 0, 0}},
    {"disable on 215", 215, true, "5", "", "0", {0, 0, 0, 0}},
    {"remap", 44, true, "0", "", "30", {0, 30, 0, 0}},
    {"remap to Fn", 44, true, "0", "", "-10", {1, 0, 0, 0}},
    {"remap to -20", 44, true, "0", "", "-20", {20, 0, 0, 0}},
    {"combination mask 5 key 4", 44, true, "2", "", "5,4", {19, 0xE0, 0xE2, 4}},
    {"combination mask 2 key 30", 44, true, "2", "", "2,30", {19, 0xE1, 30, 0}},
    {"combination mask 0 key 30", 44, true, "2", "", "0,30", {19, 0, 30, 0}},
    {"combination mask 7: highest bit is second", 44, true, "2", "", "7,4", {19, 0xE0, 0xE2, 4}},
    {"combination right Win alone", 44, true, "2", "", "128,9", {19, 0xE7, 9, 0}},
    {"combination all eight", 44, true, "2", "", "255,9", {19, 0xE0, 0xE7, 9}},
    {"combination right Ctrl and right Shift", 44, true, "2", "", "48,4", {19, 0xE4, 0xE5, 4}},
    {"combination left Win and right Alt", 44, true, "2", "", "72,7", {19, 0xE3, 0xE6, 7}},
    {"combination without key", 44, true, "2", "", "1", {19, 0xE0, 0, 0}},
    {"multimedia 0", 44, true, "3", "", "0", {7, 0x10, 0, 0}},
    {"multimedia 7 not offered", 44, true, "3", "", "7", {7, 0x17, 0, 0}},
    {"multimedia 1 volume down", 44, true, "3", "", "1", {7, 0x11, 0, 0}},
    {"multimedia 2 mute", 44, true, "3", "", "2", {7, 0x12, 0, 0}},
    {"multimedia 3 play/pause", 44, true, "3", "", "3", {7, 0x13, 0, 0}},
    {"multimedia 4 next track", 44, true, "3", "", "4", {7, 0x14, 0, 0}},
    {"multimedia 5 prev track", 44, true, "3", "", "5", {7, 0x15, 0, 0}},
    {"multimedia 6 stop", 44, true, "3", "", "6", {7, 0x16, 0, 0}},
    {"multimedia 8 player", 44, true, "3", "", "8", {7, 0x30, 0, 0}},
    {"multimedia 9 calculator", 44, true, "3", "", "9", {7, 0x32, 0, 0}},
    {"multimedia 10 computer", 44, true, "3", "", "10", {7, 0x34, 0, 0}},
    {"multimedia 13 screen brightness+", 44, true, "3", "", "13", {7, 0x38, 0, 0}},
    {"multimedia 14 screen brightness-", 44, true, "3", "", "14", {7, 0x39, 0, 0}},
    {"multimedia 11 browser", 44, true, "3", "", "11", {7, 0x23, 0, 0}},
    {"multimedia 12 email", 44, true, "3", "", "12", {7, 0x20, 0, 0}},
    {"multimedia 15 search", 44, true, "3", "", "15", {7, 0x21, 0, 0}},
    {"multimedia 16 outside", 44, true, "3", "", "16", {7, 0, 0, 0}},
    {"multimedia -1 outside", 44, true, "3", "", "-1", {7, 0, 0, 0}},
    {"mouse left", 44, true, "4", "", "0", {18, 0, 1, 0}},
    {"mouse center", 44, true, "4", "", "1", {18, 0, 4, 0}},
    {"mouse right", 44, true, "4", "", "2", {18, 0, 2, 0}},
    {"mouse scroll up", 44, true, "4", "", "3", {18, 1, 1, 0}},
    {"mouse scroll down", 44, true, "4", "", "4", {18, 1, 0xFF, 0}},
    {"mouse forward", 44, true, "4", "", "5", {18, 0, 8, 0}},
    {"mouse backward", 44, true, "4", "", "6", {18, 0, 0x10, 0}},
    {"mouse sniper", 44, true, "4", "", "7", {18, 0, 0, 0}},
    {"mouse outside", 44, true, "4", "", "8", {18, 0, 0, 0}},
    {"text", 44, true, "6", "", "hello", {22, 0, 0, 44}},
    {"switch profile", 44, true, "7", "", "2", {22, 0, 0, 44}},
    {"launch", 44, true, "8", "", "/usr/bin/true", {22, 0, 0, 44}},
    {"shortcut close window", 44, true, "9", "", "0", {19, 0xE2, 0x3D, 0}},
    {"shortcut switch windows", 44, true, "9", "", "1", {19, 0xE2, 0x2B, 0}},
    {"shortcut show desktop", 44, true, "9", "", "2", {19, 0xE3, 0x07, 0}},
    {"shortcut my computer", 44, true, "9", "", "3", {19, 0xE3, 0x08, 0}},
    {"shortcut lock", 44, true, "9", "", "4", {19, 0xE3, 0x0F, 0}},
    {"shortcut copy", 44, true, "9", "", "5", {19, 0xE0, 0x06, 0}},
    {"shortcut cut", 44, true, "9", "", "6", {19, 0xE0, 0x1B, 0}},
    {"shortcut paste", 44, true, "9", "", "7", {19, 0xE0, 0x19, 0}},
    {"shortcut find", 44, true, "9", "", "8", {19, 0xE0, 0x09, 0}},
    {"shortcut new", 44, true, "9", "", "9", {19, 0xE0, 0x11, 0}},
    {"shortcut print", 44, true, "9", "", "10", {19, 0xE0, 0x13, 0}},
    {"shortcut save", 44, true, "9", "", "11", {19, 0xE0, 0x16, 0}},
    {"shortcut outside", 44, true, "9", "", "12", {19, 0, 0, 0}},
    {"function group 0 lock keyboard", 44, true, "19", "0", "0", {17, 0, 0, 0}},
    {"function group 1", 44, true, "19", "1", "2", {17, 1, 2, 0}},
    {"function group 2 unlock win", 44, true, "19", "2", "2", {17, 2, 2, 0}},
    {"function group 3 value 300", 44, true, "19", "3", "300", {17, 3, 1, 44}},
    {"function group 3 value 200", 44, true, "19", "3", "200", {17, 3, 0, 200}},
    {"function group 3 value 65535", 44, true, "19", "3", "65535", {17, 3, 0xFF, 0xFF}},
    {"function group 4", 44, true, "19", "4", "1", {17, 4, 1, 0}},
    {"function group 5", 44, true, "19", "5", "1", {17, 5, 1, 0}},
    {"function group 6", 44, true, "19", "6", "1", {17, 6, 1, 0}},
    {"function group 7", 44, true, "19", "7", "1", {17, 7, 1, 0}},
    {"function group 8 FN1 layer", 44, true, "19", "8", "2", {17, 8, 2, 0}},
    {"function group 9", 44, true, "19", "9", "3", {17, 9, 3, 0}},
    {"function group 10 power query", 44, true, "19", "10", "0", {17, 10, 0, 0}},
    {"function group 11 2.4G", 44, true, "19", "11", "1,0", {17, 11, 1, 0}},
    {"function group 11 bluetooth 3", 44, true, "19", "11", "0,2", {17, 11, 0, 2}},
    {"function group 11 bluetooth 1", 44, true, "19", "11", "0,0", {17, 11, 0, 0}},
    {"function group 11 USB", 44, true, "19", "11", "2,0", {17, 11, 2, 0}},
    {"function group 3 value 256", 44, true, "19", "3", "256", {17, 3, 1, 0}},
    {"function group 8 default layer", 44, true, "19", "8", "0", {17, 8, 0, 0}},
    {"function group 11 without comma", 44, true, "19", "11", "2", {17, 11, 2, 0}},
    {"function group 12 outside", 44, true, "19", "12", "1", {0, 44, 0, 0}},
    {"function group -1 outside", 44, true, "19", "-1", "1", {0, 44, 0, 0}},
    {"light mode event", 44, true, "20", "", "3", {2, 3, 0, 0}},
    {"light mode event overall", 44, true, "20", "", "0", {2, 0, 0, 0}},
    {"light direction loop", 44, true, "23", "", "2", {5, 2, 0, 0}},
    {"custom light 1", 44, true, "25", "", "0", {8, 0, 0, 0}},
    {"side light all", 44, true, "30", "", "2", {10, 2, 0, 0}},
    {"side off p2 0 with value 1", 44, true, "34", "0", "1", {17, 4, 1, 0}},
    {"light off p2 1 value 1", 44, true, "26", "1", "1", {17, 5, 1, 0}},
    {"light brightness event", 44, true, "21", "", "1", {3, 1, 0, 0}},
    {"light speed event", 44, true, "22", "", "1", {4, 1, 0, 0}},
    {"light direction event", 44, true, "23", "", "2", {5, 2, 0, 0}},
    {"light colour event", 44, true, "24", "", "2", {6, 2, 0, 0}},
    {"custom light event", 44, true, "25", "", "1", {8, 1, 0, 0}},
    {"light off p2 0 close all", 44, true, "26", "0", "0", {17, 4, 0, 0}},
    {"light off p2 0 close back light", 44, true, "26", "0", "1", {17, 4, 1, 0}},
    {"light off p2 1 stop", 44, true, "26", "1", "0", {17, 5, 0, 0}},
    {"light off p2 2 outside", 44, true, "26", "2", "0", {0, 44, 0, 0}},
    {"light recording", 44, true, "27", "", "5", {9, 0, 0, 0}},
    {"side mode event", 44, true, "30", "", "2", {10, 2, 0, 0}},
    {"side brightness event", 44, true, "31", "", "1", {11, 1, 0, 0}},
    {"side speed event", 44, true, "32", "", "0", {12, 0, 0, 0}},
    {"side colour event", 44, true, "33", "", "2", {13, 2, 0, 0}},
    {"side off p2 0", 44, true, "34", "0", "0", {17, 4, 0, 0}},
    {"side off p2 1", 44, true, "34", "1", "0", {17, 6, 0, 0}},
    {"side off p2 3 outside", 44, true, "34", "3", "0", {0, 44, 0, 0}},
    {"type 10 no onboard function", 44, true, "10", "", "1", {0, 44, 0, 0}},
    {"type 11 no onboard function", 44, true, "11", "", "1", {0, 44, 0, 0}},
    {"type 15 no onboard function", 44, true, "15", "", "1", {0, 44, 0, 0}},
    {"type 18 no onboard function", 44, true, "18", "", "1", {0, 44, 0, 0}},
    {"type 28 no onboard function", 44, true, "28", "", "1", {0, 44, 0, 0}},
    {"type 29 no onboard function", 44, true, "29", "", "1", {0, 44, 0, 0}},
    {"type 35 no onboard function", 44, true, "35", "", "1", {0, 44, 0, 0}},
    {"type -2 no onboard function", 44, true, "-2", "", "1", {0, 44, 0, 0}},
    {"Fn key remapped keeps the remap", -10, true, "0", "", "30", {0, 30, 0, 0}},
};

TEST(OnboardKeyEncoding, EveryItemTypeAndTableValue) {
    int slotCalls = 0;
    auto takeSlot = [&](const keyOperateInfo&) { return ++slotCalls, 99; };
    for (const EntryCase& c : kEntryCases) {
        const keyOperateInfo info = item(c.type, "1", c.p2, c.value);
        const auto got = OnboardKeyEncoder::encode(c.key, c.hasItem ? &info : nullptr, takeSlot);
        EXPECT_EQ(asInts(got), c.expected) << c.what;
    }
    EXPECT_EQ(slotCalls, 0) << "only a macro item takes a slot";
}

TEST(OnboardKeyEncoding, MacroItemTakesTheSlotItsMacroWasSentTo) {
    std::vector<std::string> asked;
    auto takeSlot = [&](const keyOperateInfo& info) {
        asked.push_back(info.value);
        return int(asked.size()) + 2;
    };
    const keyOperateInfo info = item("1", "1", "1", "7");
    EXPECT_EQ(asInts(OnboardKeyEncoder::encode(44, &info, takeSlot)), (std::array<int, 4>{16, 44, 3, 0}));
    EXPECT_EQ(asInts(OnboardKeyEncoder::encode(0x2D, &info, takeSlot)), (std::array<int, 4>{16, 0x2D, 4, 0}));
    EXPECT_EQ(asked, (std::vector<std::string>{"7", "7"})) << "the same macro on two keys is sent twice";
}

TEST(OnboardKeyEncoding, FieldsAreReadAsLeadingSignedNumbers) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"12", 12},  {"-20", -20}, {"+7", 7},
                 {"3abc", 3}, {"abc", 0},   {"", 0},
                 {"-", 0},    {" 5", 0},    {"99999999999999", 2147483647}};
    for (const auto& c : cases) {
        char field[16] = {};
        std::strcpy(field, c.text);
        EXPECT_EQ(OnboardKeyEncoder::fieldNumber(field), c.expected) << '"' << c.text << '"';
    }
    char unterminated[4] = {'1', '2', '3', '4'};
    EXPECT_EQ(OnboardKeyEncoder::fieldNumber(unterminated), 1234) << "reads no further than the field";
}

TEST(OnboardKeyPacket, FullLayoutMakesNineFullReportsAndAShortLast) {
    OnboardKeyPacker packer(OnboardKeyPacker::kLayerFn, 132);
    QList<QByteArray> reports;
    QByteArray entries;
    for (int i = 0; i < 132; ++i) {
        const OnboardKeyEncoder::Entry e{quint8(i), quint8(i + 1), quint8(i + 2), quint8(i + 3)};
        entries.append(bytes({i, i + 1, i + 2, i + 3}));
        QByteArray report;
        if (packer.add(e, &report))
            reports.append(report);
    }
    ASSERT_EQ(reports.size(), 10);
    EXPECT_EQ(reports, keyReports(2, entries));
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(int(quint8(reports[p][5])), 56) << p;
    EXPECT_EQ(int(quint8(reports[9][5])), 24);
    EXPECT_EQ(reports[9].mid(30), QByteArray(34, '\0')) << "bytes after the last entry stay 0";
}

TEST(OnboardKeyPacket, CountsThatFillReportsExactlySendNoEmptyReport) {
    for (int count : {0, 1, 13, 14, 15, 28}) {
        OnboardKeyPacker packer(OnboardKeyPacker::kLayerDefault, count);
        QList<QByteArray> reports;
        for (int i = 0; i < count; ++i) {
            QByteArray report;
            if (packer.add({0, quint8(4 + i), 0, 0}, &report))
                reports.append(report);
        }
        EXPECT_EQ(reports.size(), (count + 13) / 14) << count;
        for (int p = 0; p < reports.size(); ++p) {
            EXPECT_EQ(int(reports[p][4]), p);
            EXPECT_EQ(int(reports[p][2]), 0);
            EXPECT_EQ(int(quint8(reports[p][5])), 4 * qMin(14, count - 14 * p)) << count << " packet " << p;
        }
    }
}

struct EventCase {
    const char* what;
    keyOrMouseEventInfo event;
    bool encoded;
    std::array<int, 4> expected;
};

TEST(OnboardMacroEncoding, EventsDelaysAndSkippedEvents) {
    const std::vector<EventCase> cases = {
        {"key press, no delay", event("key", "4", "down", "0"), true, {4, 0x10, 0, 0}},
        {"key release", event("key", "4", "up", "0"), true, {4, 0, 0, 0}},
        {"delay 100", event("key", "4", "up", "100"), true, {4, 0, 0, 100}},
        {"delay 255", event("key", "4", "up", "255"), true, {4, 0, 0, 255}},
        {"delay 256", event("key", "4", "up", "256"), true, {4, 0, 1, 0}},
        {"delay 1000", event("key", "4", "up", "1000"), true, {4, 0, 3, 0xE8}},
        {"delay 65535", event("key", "4", "up", "65535"), true, {4, 0, 0xFF, 0xFF}},
        {"delay above 65535 clamped", event("key", "4", "up", "70000"), true, {4, 0, 0xFF, 0xFF}},
        {"negative delay clamped", event("key", "4", "up", "-5"), true, {4, 0, 0, 0}},
        {"not exactly down is a release", event("key", "4", "Down", "0"), true, {4, 0, 0, 0}},
        {"left press", event("mouse", "513", "down", "0"), true, {1, 0x11, 0, 0}},
        {"left release", event("mouse", "514", "up", "0"), true, {1, 0x01, 0, 0}},
        {"right press", event("mouse", "516", "down", "0"), true, {2, 0x11, 0, 0}},
        {"right release", event("mouse", "517", "up", "0"), true, {2, 0x01, 0, 0}},
        {"middle press", event("mouse", "519", "down", "0"), true, {4, 0x11, 0, 0}},
        {"middle release", event("mouse", "520", "up", "0"), true, {4, 0x01, 0, 0}},
        {"type holding key", event("hotkey", "5", "down", "0"), true, {5, 0x10, 0, 0}},
        {"unknown key skipped", event("key", "-1", "down", "0"), false, {}},
        {"key code beyond a byte skipped", event("key", "300", "down", "0"), false, {}},
        {"wheel message skipped", event("mouse", "522", "down", "0"), false, {}},
        {"unknown type skipped", event("touch", "4", "down", "0"), false, {}},
        {"type is case-sensitive", event("Key", "4", "down", "0"), false, {}},
    };
    for (const EventCase& c : cases) {
        std::array<quint8, 4> out{};
        ASSERT_EQ(OnboardMacroEncoder::encodeEvent(c.event, &out), c.encoded) << c.what;
        if (c.encoded) {
            EXPECT_EQ((std::array<int, 4>{out[0], out[1], out[2], out[3]}), c.expected) << c.what;
        }
    }
}

TEST(OnboardMacroEncoding, UnknownEventIsSkippedWithoutShiftingTheBlock) {
    const std::list<keyOrMouseEventInfo> events = {
        event("key", "4", "down", "0"), event("mouse", "600", "down", "7"), event("key", "4", "up", "9")};
    const auto block = OnboardMacroEncoder::buildBlock(events);
    EXPECT_EQ(block.eventCount, 2);
    EXPECT_EQ(block.skipped, 1);
    QByteArray expected = bytes({4, 0x10, 0, 0, 4, 0, 0, 9});
    expected.append(QByteArray(240, '\0'));
    EXPECT_EQ(block.bytes, expected);
    const auto reports = OnboardMacroEncoder::packets(3, block, 1, 1);
    EXPECT_EQ(reports, macroReports(3, 0, 8, 1, expected)) << "the length counts only what was encoded";
}

TEST(OnboardMacroEncoding, SeventyEventsSendTheFirstSixtyTwo) {
    const auto events = keyEvents(70);
    const auto block = OnboardMacroEncoder::buildBlock(events);
    EXPECT_EQ(block.eventCount, 62);
    EXPECT_EQ(block.dropped, 8);
    ASSERT_EQ(block.bytes.size(), 248);
    QByteArray expected;
    for (int i = 0; i < 62; ++i)
        expected.append(bytes({4 + (i / 2) % 20, i % 2 ? 0 : 0x10, 0, i}));
    EXPECT_EQ(block.bytes, expected);
    const auto reports = OnboardMacroEncoder::packets(9, block, 4, 1);
    EXPECT_EQ(reports, macroReports(9, 3, 248, 1, expected));
    EXPECT_EQ(int(quint8(reports[4][6 + 20])), 4 + (60 / 2) % 20) << "event 61 ends packet 4";
}

TEST(OnboardMacroEncoding, FortyOneEventsFillPacketsZeroToTwo) {
    const auto block = OnboardMacroEncoder::buildBlock(keyEvents(41));
    const auto reports = OnboardMacroEncoder::packets(0, block, 2, 5);
    ASSERT_EQ(reports.size(), 5);
    EXPECT_EQ(int(quint8(reports[0][9])), 164);
    EXPECT_EQ(int(reports[0][7]), 1) << "play multiple times";
    EXPECT_EQ(int(reports[0][11]), 5) << "play count";
    // Event 12 starts at block byte 48: its code and flags end packet 0, its delay opens packet 1.
    EXPECT_EQ(int(reports[0][62]), 4 + 6);
    EXPECT_EQ(int(reports[0][63]), 0x10);
    EXPECT_EQ(int(reports[1][6]), 0);
    EXPECT_EQ(int(reports[1][7]), 12);
    // Block byte 163 (the last delay byte of event 40) sits in packet 2 at 6 + 163 - 108.
    EXPECT_EQ(int(reports[2][6 + 55]), 40);
    EXPECT_EQ(reports[2].mid(62), QByteArray(2, '\0'));
    EXPECT_EQ(reports[3].mid(6), QByteArray(58, '\0'));
    EXPECT_EQ(reports[4].mid(6), QByteArray(58, '\0'));
}

TEST(OnboardMacroEncoding, PlayModesOutsideTheFourPlayOnce) {
    const auto block = OnboardMacroEncoder::buildBlock({});
    for (auto [mode, expected] :
         std::vector<std::pair<int, int>>{{1, 0}, {3, 2}, {4, 3}, {0, 0}, {5, 0}, {-3, 0}})
        EXPECT_EQ(int(OnboardMacroEncoder::packets(0, block, mode, 1)[0][7]), expected) << mode;
    EXPECT_EQ(OnboardMacroEncoder::packets(1, block, 1, 1), macroReports(1, 0, 0, 1, QByteArray()))
        << "a macro without events is an empty block";
}

TEST(OnboardMacroEncoding, ClearingReportsCarryOnlyTheHeader) {
    const auto reports = OnboardMacroEncoder::clearingPackets(6);
    EXPECT_EQ(reports, macroReports(6, 0, 0, 0, QByteArray()));
}

} // namespace
