// The edits of a macro's event list: where an inserted press goes, what a delete takes, what a
// change does to the partner, and which moves are allowed.
#include "MacroEventList.h"
#include "MacroTestFiles.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace macrotest;

namespace {

// "mark:explain" of every event.
QStringList order(const MacroEventList& list) {
    QStringList out;
    for (const MacroEvent& e : list.events())
        out << e.markNum + QLatin1Char(':') + e.operateExplain.left(1);
    return out;
}

// Presses 1 and 2 one after the other: 1d 1u 2d 2u.
MacroEventList twoPresses() {
    return MacroEventList(keyPress(1, 4, QStringLiteral("A"), 5, 10) +
                          keyPress(2, 5, QStringLiteral("B"), 20, 30));
}

MacroEvent event(int mark, const char* explain) {
    return MacroEvent{QString::number(mark), 0, QStringLiteral("key"), 6, QStringLiteral("C"),
                      QLatin1String(explain)};
}

} // namespace

TEST(MacroEventList, InsertPutsAPressRightBeforeOrAfterTheChosenEvent) {
    struct Case {
        int index;
        bool after;
        QStringList result;
        int downAt;
    };
    const Case cases[] = {
        {0, false, {"3:d", "3:u", "1:d", "1:u", "2:d", "2:u"}, 0},
        {0, true, {"1:d", "3:d", "3:u", "1:u", "2:d", "2:u"}, 1}, // a press inside a press
        {1, true, {"1:d", "1:u", "3:d", "3:u", "2:d", "2:u"}, 2},
        {3, true, {"1:d", "1:u", "2:d", "2:u", "3:d", "3:u"}, 4},
        {3, false, {"1:d", "1:u", "2:d", "3:d", "3:u", "2:u"}, 3},
    };
    for (const Case& c : cases) {
        MacroEventList list = twoPresses();
        EXPECT_EQ(list.nextMark(), 3);
        int at = -1;
        ASSERT_TRUE(list.insertPress(c.index, c.after, event(3, "down"), event(3, "up"), &at));
        EXPECT_EQ(order(list), c.result) << c.index << c.after;
        EXPECT_EQ(at, c.downAt);
    }
    // Two inserts after the same event: the second lands right after it, the first after that.
    MacroEventList list = twoPresses();
    list.insertPress(0, true, event(3, "down"), event(3, "up"));
    list.insertPress(0, true, event(4, "down"), event(4, "up"));
    EXPECT_EQ(order(list), (QStringList{"1:d", "4:d", "4:u", "3:d", "3:u", "1:u", "2:d", "2:u"}));
    EXPECT_EQ(list.totalDelay(), 65);
    EXPECT_EQ(list.downCount(), 4);
}

TEST(MacroEventList, InsertNeverPassesFortyRows) {
    QList<MacroEvent> events;
    for (int m = 0; m < 19; ++m)
        events += keyPress(m, 4, QStringLiteral("A"));
    events.append(keyPress(19, 4, QStringLiteral("A")).first()); // 39 rows
    MacroEventList thirtyNine(events);
    EXPECT_FALSE(thirtyNine.insertPress(0, true, event(30, "down"), event(30, "up")));
    EXPECT_EQ(thirtyNine.size(), 39);
    MacroEventList thirtyEight(events.mid(0, 38));
    EXPECT_TRUE(thirtyEight.insertPress(0, true, event(30, "down"), event(30, "up")));
    EXPECT_EQ(thirtyEight.size(), 40);
    EXPECT_FALSE(thirtyEight.insertPress(0, true, event(31, "down"), event(31, "up")));
    // Marks from 0 to 5: the next is 6; an empty macro starts at 0.
    EXPECT_EQ(MacroEventList(events.mid(0, 12)).nextMark(), 6);
    EXPECT_EQ(MacroEventList().nextMark(), 0);
    EXPECT_FALSE(MacroEventList().insertPress(0, true, event(0, "down"), event(0, "up")));
}

TEST(MacroEventList, DeleteTakesThePressWhicheverHalfWasChosen) {
    for (int index : {0, 1}) {
        MacroEventList list = twoPresses();
        EXPECT_EQ(list.removePress(index), 2);
        EXPECT_EQ(order(list), (QStringList{"2:d", "2:u"}));
        EXPECT_EQ(list.totalDelay(), 50);
    }
    MacroEventList lone(QList<MacroEvent>{event(7, "down")});
    EXPECT_EQ(lone.removePress(0), 1);
    EXPECT_EQ(lone.size(), 0);
    EXPECT_EQ(lone.removePress(0), 0);
}

TEST(MacroEventList, AChangeReachesThePartnerButNotItsDelay) {
    MacroEventList clicks(mousePress(1, 513, 5, 10) + keyPress(2, 4, QStringLiteral("A"), 20, 30));
    // The release of a left click becomes a right click: the press follows with its own code.
    MacroEvent right = clicks.at(1);
    right.keyCode = 517;
    right.codeName = QStringLiteral("Right Click");
    right.delay = 99;
    ASSERT_TRUE(clicks.modify(1, right));
    EXPECT_EQ(clicks.at(0).keyCode, 516);
    EXPECT_EQ(clicks.at(0).codeName, QStringLiteral("Right Click"));
    EXPECT_EQ(clicks.at(0).delay, 5);
    EXPECT_EQ(clicks.at(1).keyCode, 517);
    EXPECT_EQ(clicks.at(1).delay, 99);

    // A key's new name and code reach its partner; a delay past 65535 is kept to 65535.
    MacroEvent b = clicks.at(2);
    b.keyCode = 5;
    b.codeName = QStringLiteral("B");
    b.delay = 70000;
    ASSERT_TRUE(clicks.modify(2, b));
    EXPECT_EQ(clicks.at(3).keyCode, 5);
    EXPECT_EQ(clicks.at(3).codeName, QStringLiteral("B"));
    EXPECT_EQ(clicks.at(3).delay, 30);
    EXPECT_EQ(clicks.at(2).delay, 65535);

    // Without a partner only the event changes.
    MacroEventList lone(QList<MacroEvent>{event(7, "down")});
    MacroEvent changed = lone.at(0);
    changed.delay = 12;
    EXPECT_TRUE(lone.modify(0, changed));
    EXPECT_EQ(lone.at(0).delay, 12);
    EXPECT_FALSE(lone.modify(3, changed));
}

TEST(MacroEventList, AnEventMovesPastOthersButNeverPastItsPartner) {
    struct Case {
        int index;
        bool up;
        int to;
        QStringList result;
    };
    const Case cases[] = {
        {0, true, -1, {"1:d", "1:u", "2:d", "2:u"}},  // top
        {3, false, -1, {"1:d", "1:u", "2:d", "2:u"}}, // bottom
        {1, true, -1, {"1:d", "1:u", "2:d", "2:u"}},  // onto its own press
        {0, false, -1, {"1:d", "1:u", "2:d", "2:u"}}, // onto its own release
        {2, true, 1, {"1:d", "2:d", "1:u", "2:u"}},   {1, false, 2, {"1:d", "2:d", "1:u", "2:u"}},
    };
    for (const Case& c : cases) {
        MacroEventList list = twoPresses();
        EXPECT_EQ(list.move(c.index, c.up), c.to) << c.index << c.up;
        EXPECT_EQ(order(list), c.result) << c.index << c.up;
    }
}
