// The event rows of the shown macro: rows given out again from the pool show the new event and are
// not announced a second time (their owner would connect them twice), a released row leaves the list
// without being deleted, and positions are those of the list's layout above its spacer.
#include "DCatchKeyAndMouseItem.h"
#include "DMacroEventRows.h"
#include "MacroEvent.h"

#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

MacroEvent eventOf(const QString& mark, int delay, const QString& name, const QString& explain) {
    MacroEvent e;
    e.markNum = mark;
    e.delay = delay;
    e.type = QStringLiteral("key");
    e.keyCode = 4;
    e.codeName = name;
    e.operateExplain = explain;
    return e;
}

QStringList shown(const DMacroEventRows& rows) {
    QStringList out;
    for (DCatchKeyAndMouseItem* row : rows.inOrder())
        out << row->getMarkNum() + row->getOperateExplain() + ":" + row->getDelay();
    return out;
}

TEST(MacroEventRows, RowsComeBackFromThePoolWithTheNewEventAndAreAnnouncedOnce) {
    QWidget contents;
    auto* layout = new QVBoxLayout(&contents);
    layout->addStretch();
    DMacroEventRows rows(&contents, layout);
    QSignalSpy made(&rows, &DMacroEventRows::sigRowMade);

    rows.append(eventOf("0", 10, "A", "down"));
    rows.append(eventOf("0", 20, "A", "up"));
    rows.insert(eventOf("1", 30, "B", "down"), 1);
    EXPECT_EQ(shown(rows), (QStringList{"0down:10", "1down:30", "0up:20"}));
    EXPECT_EQ(made.count(), 3);
    EXPECT_EQ(rows.indexOf(rows.rowAt(2)), 2);
    EXPECT_EQ(rows.rowAt(3), nullptr) << "the spacer is no row";

    // The sending row of a delete is released while its signal is handled: it must survive.
    QPointer<DCatchKeyAndMouseItem> released = rows.rowAt(1);
    rows.release(released);
    ASSERT_FALSE(released.isNull());
    EXPECT_TRUE(released->isHidden());
    EXPECT_EQ(shown(rows), (QStringList{"0down:10", "0up:20"}));
    EXPECT_EQ(rows.rows().size(), 2);

    rows.move(rows.rowAt(1), 0);
    EXPECT_EQ(shown(rows), (QStringList{"0up:20", "0down:10"}));

    // The next macro: every row goes to the pool and is given out again before any new one is made.
    rows.clear();
    EXPECT_TRUE(rows.inOrder().isEmpty());
    EXPECT_TRUE(rows.rows().isEmpty());
    EXPECT_EQ(layout->count(), 1);
    for (int i = 0; i < 4; ++i)
        rows.append(eventOf(QString::number(i), 100 + i, "C", "down"));
    EXPECT_EQ(shown(rows), (QStringList{"0down:100", "1down:101", "2down:102", "3down:103"}));
    EXPECT_EQ(made.count(), 4) << "three rows from the pool, one new";
    for (DCatchKeyAndMouseItem* row : rows.inOrder())
        EXPECT_FALSE(row->isHidden());
}

} // namespace
