// The hook's decisions as plain tables: the X keycode table, the event translator, the press/release
// classifier and the held-key list. No X server needed.
#include "HeldKeyList.h"
#include "HookKeyRules.h"
#include "X11EventTranslator.h"
#include "X11KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(X11KeyTable, KeysGiveUsLayoutVirtualKeyScanCodeAndExtendedFlag) {
    struct Row {
        unsigned keycode;
        bool numLock;
        int vk;
        int scan;
        bool extended;
    };
    const Row rows[] = {
        {9, false, 0x1B, 0x01, false},   // Escape
        {10, false, 0x31, 0x02, false},  // 1
        {19, false, 0x30, 0x0B, false},  // 0
        {24, false, 'Q', 0x10, false},   // Q
        {38, false, 'A', 0x1E, false},   // A
        {58, false, 'M', 0x32, false},   // M
        {49, false, 0xC0, 0x29, false},  // `
        {51, false, 0xDC, 0x2B, false},  // backslash
        {94, false, 0xE2, 0x56, false},  // ISO key
        {36, false, 0x0D, 0x1C, false},  // Return
        {104, false, 0x0D, 0x1C, true},  // keypad Enter
        {37, false, 0xA2, 0x1D, false},  // left Ctrl
        {105, false, 0xA3, 0x1D, true},  // right Ctrl
        {50, false, 0xA0, 0x2A, false},  // left Shift
        {62, false, 0xA1, 0x36, false},  // right Shift
        {64, false, 0xA4, 0x38, false},  // left Alt
        {108, false, 0xA5, 0x38, true},  // right Alt
        {133, false, 0x5B, 0x5B, true},  // left Windows
        {135, false, 0x5D, 0x5D, true},  // Menu
        {66, false, 0x14, 0x3A, false},  // Caps Lock
        {77, false, 0x90, 0x45, true},   // Num Lock
        {78, false, 0x91, 0x46, false},  // Scroll Lock
        {127, false, 0x13, 0x45, false}, // Pause
        {107, false, 0x2C, 0x37, true},  // Print Screen
        {67, false, 0x70, 0x3B, false},  // F1
        {96, false, 0x7B, 0x58, false},  // F12
        {110, false, 0x24, 0x47, true},  // Home
        {119, false, 0x2E, 0x53, true},  // Delete
        {111, false, 0x26, 0x48, true},  // Up
        {106, false, 0x6F, 0x35, true},  // keypad /
        {63, false, 0x6A, 0x37, false},  // keypad *
        {82, false, 0x6D, 0x4A, false},  // keypad -
        {86, false, 0x6B, 0x4E, false},  // keypad +
        // The keypad by Num Lock: the same scan code, never extended, the code of the meaning.
        {79, true, 0x67, 0x47, false},
        {79, false, 0x24, 0x47, false},
        {80, true, 0x68, 0x48, false},
        {80, false, 0x26, 0x48, false},
        {84, true, 0x65, 0x4C, false},
        {84, false, 0x0C, 0x4C, false},
        {90, true, 0x60, 0x52, false},
        {90, false, 0x2D, 0x52, false},
        {91, true, 0x6E, 0x53, false},
        {91, false, 0x2E, 0x53, false},
        {121, false, 0xAD, 0x20, true}, // Mute
        {172, false, 0xB3, 0x22, true}, // Play/Pause
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "keycode " << r.keycode << " numLock " << r.numLock);
        X11KeyTable::Key key;
        ASSERT_TRUE(X11KeyTable::lookup(r.keycode, r.numLock, &key));
        EXPECT_EQ(key.vk, r.vk);
        EXPECT_EQ(key.scan, r.scan);
        EXPECT_EQ(key.extended, r.extended);
    }
}

TEST(X11KeyTable, TableIsSortedUniqueAndUnknownKeycodesAreRefused) {
    const auto& entries = X11KeyTable::entries();
    std::set<int> vks;
    for (size_t i = 1; i < entries.size(); ++i) {
        EXPECT_LT(entries[i - 1].keycode, entries[i].keycode) << "lookup needs ascending keycodes";
    }
    for (const auto& e : entries) {
        // Apart from Return/keypad Enter, no two keys share a code with Num Lock on.
        if (e.vk != 0x0D) {
            EXPECT_TRUE(vks.insert(e.vk).second)
                << "duplicate vk " << int(e.vk) << " at keycode " << int(e.keycode);
        }
        EXPECT_NE(e.vk, 0);
        EXPECT_NE(e.scan, 0);
    }
    X11KeyTable::Key key;
    for (unsigned unknown : {0u, 8u, 92u, 255u, 300u}) {
        EXPECT_FALSE(X11KeyTable::lookup(unknown, true, &key)) << unknown;
    }
}

TEST(X11EventTranslator, FlagsAltAndAutoRepeat) {
    struct Step {
        unsigned keycode;
        bool press;
        bool reported;
        int vk;
        int flags;
    };
    const std::vector<Step> steps = {
        {38, true, true, 'A', 0x00},                                   // A down
        {38, true, false, 0, 0},                                       // auto-repeat: dropped
        {38, true, false, 0, 0},                                       //
        {38, false, true, 'A', 0x80},                                  // A up
        {38, false, true, 'A', 0x80},                                  // a stray release is still a release
        {64, true, true, 0xA4, 0x20},                                  // left Alt down: Alt already held
        {105, true, true, 0xA3, 0x21},                                 // right Ctrl with Alt held
        {105, false, true, 0xA3, 0xA1}, {108, true, true, 0xA5, 0x21}, // right Alt as well
        {64, false, true, 0xA4, 0xA0},                                 // left Alt up, right Alt still held
        {108, false, true, 0xA5, 0x81},                                // last Alt up: no Alt flag
        {104, true, true, 0x0D, 0x01},                                 // keypad Enter
        {104, false, true, 0x0D, 0x81}, {92, true, false, 0, 0},       // no PC key
    };
    X11EventTranslator t;
    t.reset(false);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE(i);
        HookKeyEvent ev;
        ASSERT_EQ(t.translateKey(s.keycode, s.press, 1000 + i, &ev), s.reported);
        if (s.reported) {
            EXPECT_EQ(ev.vk, s.vk);
            EXPECT_EQ(ev.flags, s.flags);
            EXPECT_EQ(ev.time, 1000 + i);
        }
    }
}

TEST(X11EventTranslator, KeypadFollowsNumLockFromStartStateAndToggles) {
    struct Case {
        bool numLockAtStart;
        int beforeToggle;
        int afterToggle;
    };
    for (const Case c : {Case{false, 0x23, 0x61}, Case{true, 0x61, 0x23}}) {
        SCOPED_TRACE(c.numLockAtStart);
        X11EventTranslator t;
        t.reset(c.numLockAtStart);
        HookKeyEvent ev;
        ASSERT_TRUE(t.translateKey(87, true, 0, &ev)); // keypad 1
        EXPECT_EQ(ev.vk, c.beforeToggle);
        ASSERT_TRUE(t.translateKey(87, false, 0, &ev));
        EXPECT_EQ(ev.vk, c.beforeToggle) << "the release matches its press";
        ASSERT_TRUE(t.translateKey(77, true, 0, &ev));
        ASSERT_TRUE(t.translateKey(77, true, 0, &ev) == false) << "a repeated Num Lock does not toggle again";
        ASSERT_TRUE(t.translateKey(77, false, 0, &ev));
        ASSERT_TRUE(t.translateKey(87, true, 0, &ev));
        EXPECT_EQ(ev.vk, c.afterToggle);
        EXPECT_EQ(ev.scan, 0x4F);
        EXPECT_EQ(ev.flags, 0x00);
        EXPECT_EQ(t.numLockOn(), !c.numLockAtStart);
    }
}

TEST(X11EventTranslator, ButtonsBecomeMouseMessagesWithPosition) {
    struct Row {
        unsigned button;
        bool press;
        bool reported;
        int message;
        unsigned mouseData;
    };
    const Row rows[] = {
        {1, true, true, 513, 0},
        {1, false, true, 514, 0},
        {3, true, true, 516, 0},
        {3, false, true, 517, 0},
        {2, true, true, 519, 0},
        {2, false, true, 520, 0},
        {4, true, true, 0x20A, 0x00780000},
        {4, false, false, 0, 0},
        {5, true, true, 0x20A, 0xFF880000},
        {5, false, false, 0, 0},
        {6, true, true, 0x20E, 0xFF880000},
        {7, true, true, 0x20E, 0x00780000},
        {8, true, true, 0x20B, 0x00010000},
        {8, false, true, 0x20C, 0x00010000},
        {9, true, true, 0x20B, 0x00020000},
        {10, true, false, 0, 0},
    };
    X11EventTranslator t;
    t.reset(false);
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "button " << r.button << " press " << r.press);
        HookMouseEvent ev;
        ASSERT_EQ(t.translateButton(r.button, r.press, -5, 1079, 77, &ev), r.reported);
        if (r.reported) {
            EXPECT_EQ(ev.message, r.message);
            EXPECT_EQ(ev.mouseData, r.mouseData);
            EXPECT_EQ(ev.x, -5);
            EXPECT_EQ(ev.y, 1079);
            EXPECT_EQ(ev.time, 77u);
        }
    }
}

TEST(HookKeyRules, PressReleaseClassifier) {
    struct Row {
        int flags;
        bool press;
    };
    const Row rows[] = {
        {0x00, true},  {0x01, true},  {0x11, true},  {0x20, true},  {0x21, true},
        {0x10, true}, // injected without the extended bit: still a press
        {0x30, true},  {0x31, true},  {0x02, true},  {0x40, true},  {0x80, false},
        {0x81, false}, {0x90, false}, {0xA0, false}, {0xA1, false}, {0xB1, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(HookKeyRules::isKeyPress(r.flags), r.press) << "flags 0x" << std::hex << r.flags;
    }
}

TEST(HookKeyRules, OnlyTheLockAndCtrlKeysAreNeverSwallowed) {
    const std::set<int> passed = {0x14, 0x90, 0x91, 0xA2, 0xA3};
    for (int vk = 0; vk < 256; ++vk) {
        EXPECT_EQ(HookKeyRules::isNeverSwallowed(vk), passed.count(vk) == 1) << vk;
    }
    for (int mode : {1, 2, 3, 4}) {
        EXPECT_TRUE(HookKeyRules::modeSwallowsKeys(mode)) << mode;
    }
    EXPECT_FALSE(HookKeyRules::modeSwallowsKeys(5));
}

TEST(HeldKeyList, KeepsPressOrderRemovesInPlaceAndStopsAtCapacity) {
    HeldKeyList list;
    for (int vk : {0x41, 0x42, 0x43, 0x44}) {
        ASSERT_TRUE(list.append(vk));
    }
    EXPECT_TRUE(list.remove(0x42));
    EXPECT_FALSE(list.remove(0x42));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(0), 0x41);
    EXPECT_EQ(list.at(1), 0x43);
    EXPECT_EQ(list.at(2), 0x44);
    EXPECT_EQ(list.at(3), 0) << "the freed last place is cleared";
    EXPECT_TRUE(list.contains(0x44));
    EXPECT_FALSE(list.contains(0x42));

    list.clear();
    EXPECT_EQ(list.count(), 0);
    for (int i = 0; i < HeldKeyList::kCapacity; ++i) {
        ASSERT_TRUE(list.append(i));
    }
    EXPECT_FALSE(list.append(200));
    EXPECT_EQ(list.count(), HeldKeyList::kCapacity);
    EXPECT_FALSE(list.contains(200));
}
} // namespace
