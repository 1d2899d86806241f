// Misbehaviour on request: dropped, delayed and garbled answers, and vanishing mid-transfer.
#include "SimTestUtil.h"

using namespace simtest;
using simkbd::FaultKind;
using simkbd::FaultRule;
using simkbd::SimKeyboard;

namespace {

const char* kMacro = "01180000003a";

TEST(Faults, DropTheNthAnswerOnly) {
    SimKeyboard kb;
    makeKeyboard(kb);
    kb.faults().add({FaultKind::Drop, 0x18, 2, 0});
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 1u);
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 0u); // the program's resend path
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 1u);
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 1u);
    // Other commands are not counted by the switch.
    EXPECT_EQ(talk(kb, R("0109")).size(), 1u);
}

TEST(Faults, CountZeroMeansEveryAnswerUntilCleared) {
    SimKeyboard kb;
    makeKeyboard(kb);
    kb.faults().add({FaultKind::Drop, 0x00, 0, 0});
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(talk(kb, R("000000000001")).empty());
    kb.faults().clear();
    EXPECT_EQ(talk(kb, R("000000000001")).size(), 1u);
}

TEST(Faults, DelayHoldsOneAnswerWhileOthersPass) {
    SimKeyboard kb;
    makeKeyboard(kb);
    kb.faults().add({FaultKind::Delay, 0x14, 1, 300});
    EXPECT_TRUE(talk(kb, R("0014"), 1000).empty());
    ASSERT_TRUE(kb.nextDueMs().has_value());
    EXPECT_DOUBLE_EQ(*kb.nextDueMs(), 1300);
    const auto modes = talk(kb, R("0109"), 1010);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0][1], 0x0A);
    EXPECT_TRUE(kb.takeOutput(1299).empty());
    const auto late = kb.takeOutput(1300);
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0][1], 0x15);
    EXPECT_FALSE(kb.nextDueMs().has_value());
    // The next inquiry is answered at once again.
    EXPECT_EQ(talk(kb, R("0014"), 1400).size(), 1u);
}

TEST(Faults, HeldAnswersDieWithTheConnection) {
    SimKeyboard kb;
    makeKeyboard(kb);
    kb.faults().add({FaultKind::Delay, 0x18, 0, 500});
    kb.receive(R(kMacro), 0);
    kb.hostClosed();
    EXPECT_TRUE(kb.takeOutput(1000).empty());
}

TEST(Faults, GarbageKeepsTheCommandByteAndSpoilsTheRest) {
    SimKeyboard kb;
    makeKeyboard(kb);
    const Report good = talk(kb, R("0109")).at(0);
    kb.faults().add({FaultKind::Garbage, 0x09, 1, 0});
    const Report bad = talk(kb, R("0109")).at(0);
    EXPECT_EQ(bad[0], 1);
    EXPECT_EQ(bad[1], 0x0A);
    int differing = 0;
    for (size_t i = 2; i < 64; ++i)
        differing += bad[i] != good[i];
    EXPECT_GT(differing, 32);
    EXPECT_EQ(H(talk(kb, R("0109")).at(0)), H(good));
}

TEST(Faults, VanishAfterTheNthReportOfACommand) {
    SimKeyboard kb;
    makeKeyboard(kb);
    kb.faults().add({FaultKind::Vanish, 0x18, 3, 0});
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 1u);
    EXPECT_EQ(talk(kb, R("0014")).size(), 1u);
    EXPECT_FALSE(kb.takeVanish());
    EXPECT_EQ(talk(kb, R(kMacro)).size(), 1u);
    EXPECT_FALSE(kb.takeVanish());
    // The third: gone before its answer leaves.
    EXPECT_TRUE(talk(kb, R(kMacro)).empty());
    EXPECT_TRUE(kb.takeVanish());
    EXPECT_FALSE(kb.takeVanish());
}

// A write that fails on its way in: the keyboard neither applies nor answers the n-th report
// of the command, and takes the ones after it as usual.
TEST(Faults, RefusedReportsAreNeitherAppliedNorAnswered) {
    SimKeyboard kb;
    makeKeyboard(kb);
    const std::string before = H(talk(kb, R("010601")).at(0));
    kb.faults().add({FaultKind::Refuse, 0x06, 1, 0});
    EXPECT_TRUE(talk(kb, R("01060000000e0b0000ff00000000000000")).empty());
    EXPECT_EQ(H(talk(kb, R("010601")).at(0)), before) << "the refused write was applied";
    EXPECT_TRUE(talk(kb, R("01060000000e0b0000ff00000000000000")).empty());
    EXPECT_EQ(talk(kb, R("010601")).at(0)[6], 0x0B) << "the next write is taken";

    // Refused inquiries go unanswered, and a vanish on the same report still happens.
    kb.faults().add({FaultKind::Refuse, 0x14, 1, 0});
    kb.faults().add({FaultKind::Vanish, 0x14, 1, 0});
    EXPECT_TRUE(talk(kb, R("0014")).empty());
    EXPECT_TRUE(kb.takeVanish());
    EXPECT_EQ(talk(kb, R("0014")).size(), 1u);
}

// An answer cut short leaves as a shorter message: only its first bytes, the rest zero in the
// report the caller is handed, and the answers after it whole again.
TEST(Faults, AShortAnswerLeavesWithOnlyItsFirstBytes) {
    SimKeyboard kb;
    makeKeyboard(kb);
    const Report whole = talk(kb, R("0014")).at(0);
    kb.faults().add({FaultKind::Short, 0x14, 1, 0, 9});
    kb.receive(R("0014"), 0);
    const auto cut = kb.takeOutgoing(0);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].length, 9u);
    for (size_t i = 0; i < 64; ++i)
        EXPECT_EQ(cut[0].report[i], i < 9 ? whole[i] : 0) << i;
    kb.receive(R("0014"), 0);
    const auto next = kb.takeOutgoing(0);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].length, 64u);
    EXPECT_EQ(H(next[0].report), H(whole));

    // The bootloader's answers, which leave at once, pass the same switches.
    kb.faults().add({FaultKind::Short, 0x34, 1, 0, 2});
    kb.faults().add({FaultKind::Drop, 0x32, 1, 0});
    EXPECT_FALSE(kb.answerNow(0x32, R("01330000000500")).has_value());
    const auto finish = kb.answerNow(0x34, R("01350000000500"));
    ASSERT_TRUE(finish.has_value());
    EXPECT_EQ(finish->length, 2u);
    EXPECT_EQ(kb.answerNow(0x34, R("01350000000500"))->length, 64u);
}

TEST(Faults, SwitchTextIsParsedStrictly) {
    const struct {
        std::vector<std::string> words;
        bool ok;
        FaultKind kind;
        int command, nth, delay;
        int length = 0;
    } cases[] = {
        {{"short", "0x34", "1", "2"}, true, FaultKind::Short, 0x34, 1, 0, 2},
        {{"short", "0x14", "0", "63"}, true, FaultKind::Short, 0x14, 0, 0, 63},
        {{"short", "0x14", "1", "64"}, false, FaultKind::Short, 0, 0, 0},
        {{"short", "0x14", "1", "0"}, false, FaultKind::Short, 0, 0, 0},
        {{"short", "0x14", "1"}, false, FaultKind::Short, 0, 0, 0},
        {{"drop", "0x18", "2"}, true, FaultKind::Drop, 0x18, 2, 0},
        {{"delay", "20", "1", "1500"}, true, FaultKind::Delay, 20, 1, 1500},
        {{"garbage", "0x0a", "0"}, true, FaultKind::Garbage, 0x0A, 0, 0},
        {{"vanish", "0x17", "4"}, true, FaultKind::Vanish, 0x17, 4, 0},
        {{"refuse", "0x06", "0"}, true, FaultKind::Refuse, 0x06, 0, 0},
        {{"refuse", "0x06"}, false, FaultKind::Refuse, 0, 0, 0},
        {{"drop", "0x118", "2"}, false, FaultKind::Drop, 0, 0, 0},
        {{"drop", "0x18", "-1"}, false, FaultKind::Drop, 0, 0, 0},
        {{"drop", "0x18"}, false, FaultKind::Drop, 0, 0, 0},
        {{"delay", "0x18", "1"}, false, FaultKind::Delay, 0, 0, 0},
        {{"delay", "0x18", "1", "soon"}, false, FaultKind::Delay, 0, 0, 0},
        {{"explode", "0x18", "1"}, false, FaultKind::Drop, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[0] + " " + (c.words.size() > 1 ? c.words[1] : ""));
        FaultRule rule;
        std::string why;
        ASSERT_EQ(simkbd::FaultPlan::parse(c.words, rule, &why), c.ok) << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty());
            continue;
        }
        EXPECT_EQ(rule.kind, c.kind);
        EXPECT_EQ(rule.command, c.command);
        EXPECT_EQ(rule.nth, c.nth);
        EXPECT_EQ(rule.delayMs, c.delay);
        EXPECT_EQ(rule.length, c.length);
    }
}

} // namespace
