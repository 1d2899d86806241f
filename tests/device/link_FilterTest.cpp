// The key-report filter: presses and releases found between reports, the outgoing key report kept
// in line with the keys held, and the four key locks.
#include "DKeyReportFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using T = DKeyReportFilter::Transition;

QByteArray keys(std::vector<int> bytes) {
    QByteArray r(8, '\0');
    for (size_t i = 0; i < bytes.size() && i < 8; ++i)
        r[int(i)] = char(bytes[i]);
    return r;
}

profileFunctionInfo locks(bool altTab, bool altF4, bool shiftTab, bool winKey) {
    profileFunctionInfo info{};
    std::strcpy(info.altTab, altTab ? "1" : "0");
    std::strcpy(info.altF4, altF4 ? "1" : "0");
    std::strcpy(info.shiftTab, shiftTab ? "1" : "0");
    std::strcpy(info.winKey, winKey ? "1" : "0");
    return info;
}

// Feeds a report through the key-state step as the link does.
void feed(DKeyReportFilter& f, const QByteArray& report) {
    for (const T& t : f.takeReport(report))
        f.updateKeyReport(t.code, t.pressed);
}

TEST(LinkKeyFilter, TransitionsInOrder) {
    DKeyReportFilter f;
    // Ctrl and Alt (bits 0, 2) with A and Tab.
    EXPECT_EQ(f.takeReport(keys({0x05, 0, 4, 43})),
              (QList<T>{{224, true}, {226, true}, {4, true}, {43, true}}));
    // Ctrl released, Shift pressed, A released, F4 pressed: presses first, then releases.
    EXPECT_EQ(f.takeReport(keys({0x06, 0, 43, 61})),
              (QList<T>{{225, true}, {61, true}, {224, false}, {4, false}}));
    // The same report again: nothing.
    EXPECT_TRUE(f.takeReport(keys({0x06, 0, 61, 43})).isEmpty()) << "slot order does not matter";
    EXPECT_EQ(f.takeReport(keys({})), (QList<T>{{225, false}, {226, false}, {61, false}, {43, false}}));
    EXPECT_EQ(f.lastKeyReport(), keys({}));
}

TEST(LinkKeyFilter, OutgoingReportFollowsTheKeysHeld) {
    DKeyReportFilter f;
    feed(f, keys({0x02, 0, 4, 5}));
    EXPECT_EQ(f.outKeyReport(), keys({0x02, 0, 4, 5}));
    feed(f, keys({0x02, 0, 5}));
    EXPECT_EQ(f.outKeyReport(), keys({0x02, 0, 5})) << "released keys leave and later keys move down";
    EXPECT_EQ(f.outKeyCount(), 3);
    feed(f, keys({}));
    EXPECT_EQ(f.outKeyReport(), keys({}));
    EXPECT_EQ(f.outKeyCount(), 2);

    // No duplicates: pressing a held key again adds nothing; a release removes every occurrence.
    f.updateKeyReport(4, true);
    f.updateKeyReport(4, true);
    f.updateKeyReport(7, true);
    EXPECT_EQ(f.outKeyReport(), keys({0, 0, 4, 7}));
    f.updateKeyReport(4, false);
    EXPECT_EQ(f.outKeyReport(), keys({0, 0, 7}));
    f.updateKeyReport(4, false);
    EXPECT_EQ(f.outKeyCount(), 3) << "releasing a key not held changes nothing";

    // Six slots: a seventh key is not stored; code 0 never is.
    for (int code : {8, 9, 10, 11, 12, 13, 0})
        f.updateKeyReport(code, true);
    EXPECT_EQ(f.outKeyReport(), keys({0, 0, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(f.outKeyCount(), 8);
    f.updateKeyReport(7, false);
    EXPECT_EQ(f.outKeyReport(), keys({0, 0, 8, 9, 10, 11, 12, 0}));
}

TEST(LinkKeyFilter, ModifierBitToCode) {
    const unsigned bits[] = {1, 2, 4, 8, 16, 32, 64, 128};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(DKeyReportFilter::modifierBitToCode(bits[i]), 224 + i);
    for (unsigned other : {0u, 3u, 6u, 0x88u, 256u, 0xFFFFFFFFu})
        EXPECT_EQ(DKeyReportFilter::modifierBitToCode(other), -1) << other;
}

TEST(LinkKeyFilter, LockTable) {
    struct Case {
        const char* name;
        QByteArray held;
        profileFunctionInfo locks;
        QByteArray sent;
    };
    const Case cases[] = {
        {"left Win removed", keys({0x08, 0, 4}), locks(0, 0, 0, 1), keys({0x00, 0, 4})},
        {"right Win removed", keys({0x80, 0, 4}), locks(0, 0, 0, 1), keys({0x00, 0, 4})},
        {"both Win keys and Ctrl", keys({0x89}), locks(0, 0, 0, 1), keys({0x01})},
        {"Win kept when its lock is off", keys({0x08, 0, 43}), locks(1, 1, 1, 0), keys({0x08, 0, 43})},
        {"Win rule wins over Alt+Tab", keys({0x0C, 0, 43}), locks(1, 0, 0, 1), keys({0x04, 0, 43})},
        {"Alt+Tab", keys({0x04, 0, 43}), locks(1, 0, 0, 0), keys({0x04})},
        {"right Alt+Tab", keys({0x40, 0, 4, 43, 5}), locks(1, 0, 0, 0), keys({0x40, 0, 4, 5})},
        {"Alt+Tab lock off", keys({0x04, 0, 43}), locks(0, 1, 1, 0), keys({0x04, 0, 43})},
        {"Alt+F4", keys({0x04, 0, 61}), locks(0, 1, 0, 0), keys({0x04})},
        {"Alt+F4 and Alt+Tab", keys({0x04, 0, 43, 61, 4}), locks(1, 1, 0, 0), keys({0x04, 0, 4})},
        {"Shift+Tab", keys({0x02, 0, 43}), locks(0, 0, 1, 0), keys({0x02})},
        {"right Shift+Tab", keys({0x20, 0, 43}), locks(0, 0, 1, 0), keys({0x20})},
        {"Shift+F4 is not a lock", keys({0x02, 0, 61}), locks(1, 1, 1, 0), keys({0x02, 0, 61})},
        {"Tab alone", keys({0, 0, 43}), locks(1, 1, 1, 1), keys({0, 0, 43})},
        {"Ctrl+Tab", keys({0x01, 0, 43}), locks(1, 1, 1, 1), keys({0x01, 0, 43})},
        {"Shift+Alt+Tab: Shift rule", keys({0x06, 0, 43}), locks(0, 0, 1, 0), keys({0x06})},
        {"Shift+Alt+Tab: Alt rule", keys({0x06, 0, 43}), locks(1, 0, 0, 0), keys({0x06})},
        {"Ctrl+Alt+F4", keys({0x05, 0, 61}), locks(0, 1, 0, 0), keys({0x05})},
        {"Ctrl+Shift+Tab", keys({0x03, 0, 43}), locks(0, 0, 1, 0), keys({0x03})},
        {"Ctrl+Alt+Tab, only Shift lock", keys({0x05, 0, 43}), locks(0, 0, 1, 0), keys({0x05, 0, 43})},
    };
    for (const Case& c : cases) {
        DKeyReportFilter f;
        feed(f, c.held);
        f.applyLocks(c.locks);
        EXPECT_EQ(f.outKeyReport().toHex(), c.sent.toHex()) << c.name;
    }
}

TEST(LinkKeyFilter, AKeyRemovedByALockStaysOutWhileHeld) {
    DKeyReportFilter f;
    feed(f, keys({0x04, 0, 43}));
    f.applyLocks(locks(1, 0, 0, 0));
    EXPECT_EQ(f.outKeyReport(), keys({0x04}));
    // Another key joins while Alt and Tab stay held: Tab does not come back.
    feed(f, keys({0x04, 0, 43, 4}));
    EXPECT_EQ(f.outKeyReport(), keys({0x04, 0, 4}));
    feed(f, keys({}));
    EXPECT_EQ(f.outKeyReport(), keys({}));
    EXPECT_EQ(f.outKeyCount(), 2);
}

} // namespace
