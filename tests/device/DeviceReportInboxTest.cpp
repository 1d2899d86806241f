// The hand-over of read reports to the GUI thread: what waits, in which order, and what a flood
// leaves behind.
#include "DeviceReportInbox.h"
#include "ReportBytes.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Reports named by text: "L5" keyboard light (byte 6 = 5), "S5" side light, "C1" custom slot 1,
// "E25" an event of command 0x19 tagged 25, "K3" a key state; statuses as "B<battery>" (valid,
// filter off, wired), "F<battery>" (key filter on), "R<battery>" (through a receiver whose
// keyboard is away), "D<battery>" (download result 1) and "Z<battery>" (byte 5 = 0: dropped).
QByteArray report(const QString& name) {
    const int n = name.mid(1).toInt();
    switch (name[0].toLatin1()) {
    case 'L':
        return reportWith({{1, 0x07}, {6, n}});
    case 'S':
        return reportWith({{1, 0x08}, {6, n}});
    case 'C':
        return reportWith({{1, 0x09}, {2, n}});
    case 'E':
        return reportWith({{1, 0x19}, {6, n}});
    case 'K':
        return reportWith({{1, 0x04}, {8, n}});
    case 'B':
        return reportWith({{1, 0x01}, {5, 8}, {10, n}});
    case 'F':
        return reportWith({{1, 0x01}, {5, 8}, {6, 1}, {10, n}});
    case 'R':
        return reportWith({{1, 0x01}, {5, 8}, {10, n}, {11, 1}, {12, 1}});
    case 'D':
        return reportWith({{1, 0x01}, {5, 8}, {10, n}, {13, 1}});
    case 'Z':
        return reportWith({{1, 0x01}, {10, n}});
    }
    ADD_FAILURE() << name.toStdString();
    return {};
}

QString nameOf(const QByteArray& r) {
    const auto at = [&](int i) { return int(static_cast<unsigned char>(r[i])); };
    switch (at(1)) {
    case 0x07:
        return QString("L%1").arg(at(6));
    case 0x08:
        return QString("S%1").arg(at(6));
    case 0x09:
        return QString("C%1").arg(at(2));
    case 0x19:
        return QString("E%1").arg(at(6));
    case 0x04:
        return QString("K%1").arg(at(8));
    case 0x01: {
        const char kind = at(5) == 0 ? 'Z' : at(13) ? 'D' : at(12) ? 'R' : at(6) ? 'F' : 'B';
        return QString("%1%2").arg(kind).arg(at(10));
    }
    }
    return QStringLiteral("?");
}

QStringList takeAll(DeviceReportInbox& inbox) {
    QStringList out;
    DeviceReportInbox::Entry e;
    while (inbox.take(&e))
        out << nameOf(e.report);
    return out;
}

} // namespace

TEST(DeviceReportInbox, OnlyTheLatestSettingOfAKindWaitsAndEventsKeepTheirOrder) {
    struct Case {
        const char* what;
        QStringList in;
        QStringList out;
    };
    const Case cases[] = {
        {"events pass as they came", {"E1", "K2", "E3", "K2", "E1"}, {"E1", "K2", "E3", "K2", "E1"}},
        {"a light setting replaces the waiting one and goes last",
         {"L1", "E1", "L2", "E2", "L3"},
         {"E1", "E2", "L3"}},
        {"kinds of setting do not replace each other", {"L1", "S1", "C0", "S2"}, {"L1", "C0", "S2"}},
        // Both set the keyboard's mode in use: whichever came last must be handled last.
        {"keyboard light after a custom slot", {"L1", "C1", "L2"}, {"C1", "L2"}},
        {"custom slot after a keyboard light", {"C0", "L1", "C1"}, {"L1", "C1"}},
        {"a status with the same meaning takes the waiting one's place",
         {"B90", "K1", "B80", "E1", "B70"},
         {"B70", "K1", "E1"}},
        // The key state between them was sent while the key filter was off.
        {"a key filter change keeps the earlier status", {"B90", "K1", "F80", "F70"}, {"B90", "K1", "F70"}},
        {"a receiver state keeps the earlier status", {"B90", "R80", "B70"}, {"B90", "R80", "B70"}},
        {"a download result is never replaced", {"D90", "B80", "B70"}, {"D90", "B70"}},
        {"a download result may replace a plain status", {"B90", "D80"}, {"D80"}},
        {"a status the link drops never hides a valid one",
         {"B90", "Z80", "Z70", "B60"},
         {"B90", "Z70", "B60"}},
    };
    for (const Case& c : cases) {
        DeviceReportInbox inbox;
        for (const QString& name : c.in)
            inbox.put(report(name), 64, nullptr);
        EXPECT_EQ(takeAll(inbox), c.out) << c.what;
        EXPECT_EQ(inbox.dropped(), 0) << c.what;
    }
}

// A full inbox (kMaxEvents events waiting) makes room by dropping an older status that says
// something new, but never one that carries a download result: the download waits for it.
TEST(DeviceReportInbox, ADownloadResultSurvivesAFullInboxWhereOtherStatusesMayGo) {
    struct Case {
        const char* what;
        bool full;
        QStringList in;
        QStringList out; // after the events that filled the inbox
        long dropped;
    };
    const Case cases[] = {
        {"result in the older, room left", false, {"D90", "B80"}, {"D90", "B80"}, 0},
        {"result in the older, full", true, {"D90", "B80"}, {"D90", "B80"}, 0},
        {"result in the older, full, newer changes the key filter", true, {"D90", "F80"}, {"D90", "F80"}, 0},
        {"result in the newer, full", true, {"B90", "D80"}, {"D80"}, 0},
        {"results in both, full", true, {"D90", "D80", "B70"}, {"D90", "D80", "B70"}, 0},
        {"receiver state change, room left", false, {"B90", "R80", "B70"}, {"B90", "R80", "B70"}, 0},
        {"receiver state change, full: the older goes", true, {"B90", "R80", "B70"}, {"B70"}, 2},
        {"key filter change, full: the older goes", true, {"B90", "K1", "F80"}, {"F80"}, 2},
        {"a result before a receiver state change, full", true, {"D90", "R80", "B70"}, {"D90", "B70"}, 1},
    };
    for (const Case& c : cases) {
        DeviceReportInbox inbox;
        QStringList events;
        for (int i = 0; c.full && i < DeviceReportInbox::kMaxEvents; ++i) {
            events << QString("E%1").arg(i % 200);
            inbox.put(report(events.last()), 64, nullptr);
        }
        for (const QString& name : c.in)
            inbox.put(report(name), 64, nullptr);
        const QStringList out = takeAll(inbox);
        EXPECT_EQ(out.mid(0, events.size()), events) << c.what;
        EXPECT_EQ(out.mid(events.size()).join(' ').toStdString(), c.out.join(' ').toStdString()) << c.what;
        EXPECT_EQ(inbox.dropped(), c.dropped) << c.what;
    }
}

// A keyboard that repeats result-carrying statuses into a full inbox: only kMaxKeptResults of them
// wait beyond the bound, the latest status is still the last handed out.
TEST(DeviceReportInbox, RepeatedResultsBeyondTheBoundAreBoundedToo) {
    DeviceReportInbox inbox;
    for (int i = 0; i < DeviceReportInbox::kMaxEvents; ++i)
        inbox.put(report(QString("E%1").arg(i % 200)), 64, nullptr);
    constexpr int kFlood = 10000;
    for (int i = 0; i < kFlood; ++i) {
        inbox.put(report(QString("D%1").arg(i % 100)), 64, nullptr);
        ASSERT_LE(inbox.size(), DeviceReportInbox::kMaxEvents + DeviceReportInbox::kMaxKeptResults + 1);
    }
    EXPECT_EQ(inbox.dropped(), kFlood - DeviceReportInbox::kMaxKeptResults - 1);
    const QStringList out = takeAll(inbox);
    ASSERT_EQ(out.size(), DeviceReportInbox::kMaxEvents + DeviceReportInbox::kMaxKeptResults + 1);
    QStringList firstResults;
    for (int i = 0; i < DeviceReportInbox::kMaxKeptResults; ++i)
        firstResults << QString("D%1").arg(i);
    EXPECT_EQ(
        out.mid(DeviceReportInbox::kMaxEvents, DeviceReportInbox::kMaxKeptResults).join(' ').toStdString(),
        firstResults.join(' ').toStdString())
        << "the first results, in order";
    EXPECT_EQ(out.last().toStdString(), QString("D%1").arg((kFlood - 1) % 100).toStdString());
}

TEST(DeviceReportInbox, AFloodIsBoundedAndStillEndsWithTheLatestSettings) {
    DeviceReportInbox inbox;
    constexpr int kFlood = 100000;
    QStringList expectedEvents;
    for (int i = 0; i < kFlood; ++i) {
        const QString event = QString("E%1").arg(i % 200);
        if (i < DeviceReportInbox::kMaxEvents)
            expectedEvents << event;
        inbox.put(report(event), 64, nullptr);
        inbox.put(report(QString("L%1").arg(i % 100)), 64, nullptr);
        inbox.put(report(QString("C%1").arg(i % 2)), 64, nullptr);
        inbox.put(report(QString("B%1").arg(i % 100)), 64, nullptr);
        // Statuses that each say something new: past the bound the older ones go.
        inbox.put(report(QString(i % 2 ? "F%1" : "B%1").arg(i % 100)), 64, nullptr);
        ASSERT_LE(inbox.size(), DeviceReportInbox::kMaxEvents + 4);
    }
    EXPECT_GE(inbox.dropped(), kFlood - DeviceReportInbox::kMaxEvents);
    const QStringList out = takeAll(inbox);
    // Statuses that said something new wait as events too, so the events that got in are the first
    // ones, in order, and fewer than the bound.
    QStringList events;
    for (const QString& name : out)
        if (name.startsWith('E'))
            events << name;
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events, expectedEvents.mid(0, events.size())) << "the first events, in order";
    EXPECT_LE(out.size(), DeviceReportInbox::kMaxEvents + 4);
    // The last of each kind is what the keyboard said last.
    const int last = kFlood - 1;
    EXPECT_EQ(out.mid(out.size() - 3),
              (QStringList{QString("L%1").arg(last % 100), QString("C%1").arg(last % 2),
                           QString("F%1").arg(last % 100)}));
    EXPECT_EQ(inbox.size(), 0);
}

// At most one call of the taker is on its way, and whenever reports wait while a call hands one
// out, one is: a handler that turns the event loop meets the next reports there.
TEST(DeviceReportInbox, ACallIsOnItsWayWheneverReportsWaitAndNeverTwo) {
    DeviceReportInbox inbox;
    bool wake = false;
    bool callAgain = false;
    DeviceReportInbox::Entry e;
    inbox.put(report("E1"), 64, &wake);
    EXPECT_TRUE(wake);
    inbox.put(report("L1"), 64, &wake);
    EXPECT_FALSE(wake) << "the call is on its way";

    inbox.beginTurn();
    ASSERT_TRUE(inbox.take(&e, &callAgain));
    EXPECT_EQ(e.length, 64);
    EXPECT_TRUE(callAgain) << "L1 waits while E1 goes out";
    inbox.put(report("L2"), 33, &wake);
    EXPECT_FALSE(wake) << "the call posted for L1 comes for L2";
    ASSERT_TRUE(inbox.take(&e, &callAgain));
    EXPECT_EQ(nameOf(e.report), "L2");
    EXPECT_EQ(e.length, 33);
    EXPECT_FALSE(callAgain) << "nothing else waits";
    EXPECT_FALSE(inbox.take(&e, &callAgain));
    EXPECT_FALSE(inbox.finishTurn());
    inbox.put(report("E2"), 64, &wake);
    EXPECT_FALSE(wake) << "the call posted during the turn is still on its way";

    inbox.beginTurn();
    ASSERT_TRUE(inbox.take(&e, &callAgain));
    EXPECT_FALSE(callAgain);
    inbox.put(report("E3"), 64, &wake);
    EXPECT_TRUE(wake) << "read while E2 goes out: called for at once";
    inbox.beginTurn();
    inbox.put(report("E4"), 64, &wake);
    EXPECT_TRUE(wake);
    inbox.beginTurn();
    EXPECT_TRUE(inbox.finishTurn()) << "a turn that ends with reports waiting and no call on its way";
    EXPECT_FALSE(inbox.finishTurn()) << "one call is enough";
    EXPECT_EQ(takeAll(inbox), QStringList({"E3", "E4"}));
}
