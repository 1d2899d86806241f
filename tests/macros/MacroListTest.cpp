// The editor's macro list on long files: a file at the size the store reads opens at once with rows
// for what is in sight only, and as the list scrolls the rows follow it without losing the current
// macro, a name being edited, a rename or the order of Tab.
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "DMacroRowList.h"
#include "MacroTestFiles.h"
#include "ProcessCpu.h"
#include "Sanitizer.h"
#include "WaitUntil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace macrotest;

namespace {

QStringList shownIndices(const DMacroPage* page) {
    QStringList out;
    for (const DMacroListItem* row : page->macroItems())
        out << row->macroIndexText();
    return out;
}

// The macros of a file as rows show them, "index:name".
QStringList shownMacros(const DMacroPage* page) {
    QStringList out;
    for (const DMacroListItem* row : page->macroItems())
        out << row->macroIndexText() + QLatin1Char(':') + row->label_MacroName->fullText();
    return out;
}

// The row whose menu button has the keyboard: its place among the rows in sight, -1 for none.
int focusedRow(const DMacroPage* page) {
    const QList<DMacroListItem*> rows = page->macroItems();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i)->pushButton_MacroOperate == QApplication::focusWidget())
            return i;
    return -1;
}

QStringList indices(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

class MacroListTest : public ::testing::Test {
protected:
    MacroFolder folder;
    QPointer<DMacroPage> page;

    void TearDown() override {
        delete page.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void openShown(const QByteArray& file) {
        page = new DMacroPage;
        page->setAttribute(Qt::WA_DeleteOnClose, false);
        page->setMacroFilePath(file.constData());
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page, 20000));
        page->loadMacroList();
        QCoreApplication::processEvents();
    }
    DMacroRowList* list() const { return page->form()->macroList; }
    QScrollBar* bar() const { return list()->verticalScrollBar(); }
    int rowsInSight() const { return list()->viewport()->height() / DMacroRowList::rowHeight; }
};

} // namespace

// A file at the read limit, some 400,000 macros: the editor shows it within seconds and builds rows
// only for the screen, however long the event loop turns after. The open is mostly the store's
// parse, under half a second on an idle machine: its bound leaves room for a loaded one, and the
// rows are what tell the lists apart. The store parses the file's 16 MB in place, its records some
// 60 MB beside them, and the list a tenth of that (a pair of strings a macro was twice the store's
// copy): 85 MB against the same process with an editor opened and closed before. The bound leaves
// room for what the allocator keeps, not for a second copy of the text (101 MB).
TEST_F(MacroListTest, AFileAtTheReadLimitOpensAtOnceWithRowsForTheScreenOnly) {
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 0);
    openShown(writeCompactMacroFile(folder.path(QStringLiteral("one.xml")), 1));
    delete page.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const double before = processcpu::residentMB();
    QElapsedTimer clock;
    clock.start();
    page = new DMacroPage;
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setMacroFilePath(file.constData());
    page->show();
    page->loadMacroList();
    page->repaint();
    const qint64 openMs = clock.elapsed();
    QTest::qWait(1500);
    const int built = page->findChildren<DMacroListItem*>().size();
    const double heldMB = processcpu::residentMB() - before;
    EXPECT_LT(openMs, 30000);
    ASSERT_LE(built, 2 * DMacroRowList::firstScreenRows) << "rows built for macros out of sight";
    EXPECT_EQ(shownIndices(page).first(), QStringLiteral("1"));
    EXPECT_TRUE(page->macroItems().first()->isSelected());

    // The last macro is within reach (past the height Qt gives a widget), on a full row.
    const int count = list()->macroCount();
    ASSERT_GT(count, 400000);
    bar()->setValue(bar()->maximum());
    QCoreApplication::processEvents();
    const DMacroListItem* last = page->macroItems().last();
    EXPECT_EQ(last->macroIndexText(), QString::number(count));
    EXPECT_LE(last->geometry().bottom(), list()->viewport()->height());
    EXPECT_GE(last->geometry().top(), list()->viewport()->height() - DMacroRowList::rowHeight);
    EXPECT_LE(page->findChildren<DMacroListItem*>().size(), 2 * DMacroRowList::firstScreenRows);

    if (underSanitizer())
        GTEST_SKIP() << "no memory bound under a sanitizer: the resident memory holds its quarantine";
    EXPECT_LT(heldMB, 93.0) << "MB held by the editor on the full file";
}

// Scrolled, the rows show the macros in sight in order; the current macro stays current (its row
// selected whenever it is in sight, no other), a name being edited keeps what was typed, and a
// rename is what the row shows when it comes back into sight on another row.
TEST_F(MacroListTest, RowsFollowTheScrollKeepingSelectionAndRenames) {
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 300);
    openShown(file);
    ASSERT_GT(rowsInSight(), 3);
    EXPECT_EQ(shownIndices(page).mid(0, rowsInSight()), indices(1, rowsInSight()));
    QTest::mousePress(page->macroItems().at(3)->label_MacroName, Qt::LeftButton);
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("4"));

    // The name of macro 2 is being edited as the list scrolls away and back.
    DMacroListItem* renamed = page->macroItems().at(1);
    renamed->onMacroModifyNanme();
    renamed->lineEdit_MacroName->setText(QStringLiteral("Half typed"));

    for (const int position : {150, 299, 0}) {
        SCOPED_TRACE(position);
        bar()->setValue(position * DMacroRowList::rowHeight);
        QCoreApplication::processEvents();
        const QStringList shown = shownIndices(page);
        const int first = bar()->value() / DMacroRowList::rowHeight + 1;
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), QString::number(first));
        EXPECT_EQ(shown, indices(first, first + shown.size() - 1));
        int selected = 0;
        for (const DMacroListItem* row : page->macroItems()) {
            selected += row->isSelected() ? 1 : 0;
            EXPECT_EQ(row->isSelected(), row->macroIndexText() == QStringLiteral("4"));
            EXPECT_EQ(row->label_MacroName->fullText(), QStringLiteral("Macro") + row->macroIndexText());
        }
        EXPECT_EQ(selected, position == 0 ? 1 : 0);
        EXPECT_EQ(page->currentMacroItem() != nullptr, position == 0);
        EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("4"));
        EXPECT_LE(page->findChildren<DMacroListItem*>().size(), 2 * DMacroRowList::firstScreenRows + 1);
    }
    ASSERT_EQ(page->macroItems().at(1), renamed);
    EXPECT_TRUE(renamed->isRenaming());
    EXPECT_EQ(renamed->lineEdit_MacroName->text(), QStringLiteral("Half typed"));
    renamed->on_pushButton_Save_clicked();
    EXPECT_EQ(macroList(file).at(1), QStringLiteral("2:Half typed"));

    // Scrolled away the row is given other macros; back in sight macro 2 shows its new name.
    bar()->setValue(bar()->maximum());
    QCoreApplication::processEvents();
    bar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->macroItems().at(1)->label_MacroName->fullText(), QStringLiteral("Half typed"));
}

// A delete takes the macro's row out and the macros below move up, the list filling in from the
// file's later macros; deleting the current macro makes the first current.
TEST_F(MacroListTest, DeleteMovesTheMacrosBelowUp) {
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 100);
    openShown(file);
    const int shownBefore = page->macroItems().size();
    QTest::mousePress(page->macroItems().at(2)->label_MacroName, Qt::LeftButton);
    page->macroItems().at(2)->onMacroDelete();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->macroItems().size(), shownBefore);
    QStringList expected = indices(1, shownBefore + 1);
    expected.removeAt(2);
    EXPECT_EQ(shownIndices(page), expected);
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("1"));
    EXPECT_TRUE(page->macroItems().first()->isSelected());
    EXPECT_EQ(list()->macroCount(), 99);
    EXPECT_EQ(macroList(file).size(), 99);
}

// The keyboard: Page Down, End and Home scroll the list; Tab walks the rows' menu buttons in the
// list's order, bringing each into sight.
TEST_F(MacroListTest, KeysScrollAndTabWalksTheRowsInOrder) {
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 60);
    openShown(file);
    page->activateWindow();
    QApplication::setActiveWindow(page);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == page.data(); }));
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_PageDown);
    EXPECT_EQ(bar()->value(), bar()->pageStep());
    QTest::keyClick(list(), Qt::Key_PageUp);
    EXPECT_EQ(bar()->value(), 0);

    page->macroItems().first()->pushButton_MacroOperate->setFocus(Qt::TabFocusReason);
    const int steps = rowsInSight() + 5;
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    DMacroListItem* focused = page->currentMacroItem();
    for (DMacroListItem* row : page->macroItems())
        if (row->isAncestorOf(QApplication::focusWidget()))
            focused = row;
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->macroIndexText(), QString::number(steps + 1));
    EXPECT_GE(focused->geometry().top(), 0);
    EXPECT_LE(focused->geometry().bottom(), list()->viewport()->height());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_TRUE(page->macroItems().at(0)->isVisible());
    bool onPrevious = false;
    for (DMacroListItem* row : page->macroItems())
        if (row->pushButton_MacroOperate == QApplication::focusWidget())
            onPrevious = row->macroIndexText() == QString::number(steps);
    EXPECT_TRUE(onPrevious);
}

// Right to left the rows span the list as left to right, their menu button on the left.
TEST_F(MacroListTest, RightToLeftRowsSpanTheListMirrored) {
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 40);
    openShown(file);
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        page->setLayoutDirection(direction);
        QCoreApplication::processEvents();
        bar()->setValue(bar()->maximum() / 2);
        QCoreApplication::processEvents();
        for (const DMacroListItem* row : page->macroItems()) {
            EXPECT_EQ(row->geometry().left(), 0);
            EXPECT_EQ(row->width(), list()->viewport()->width());
            const int button = row->pushButton_MacroOperate->mapTo(row, QPoint(0, 0)).x();
            const int name = row->label_MacroName->mapTo(row, QPoint(0, 0)).x();
            EXPECT_EQ(button < name, direction == Qt::RightToLeft);
        }
    }
}

// A file written elsewhere may hold one index twice: the later macro gets an index of its own at the
// load, after the others. Tab walks every row once, a click selects the one row clicked, a rename and
// a delete from a row of the pair touch that macro alone, and the current macro keeps its place as a
// delete above it moves it up.
TEST_F(MacroListTest, AnIndexTwiceInTheFileGivesTwoRowsOfTheirOwn) {
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?><dravikStore version="1">)";
    for (const char* macro :
         {"1\" name=\"One", "2\" name=\"Two", "2\" name=\"Twin", "3\" name=\"Three", "4\" name=\"Four"})
        xml += QByteArray("<macro index=\"") + macro + "\"/>";
    xml += "</dravikStore>";
    const QString path = folder.path(QStringLiteral("twice.xml"));
    writeBytes(path, xml);
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(macroList(file), (QStringList{"1:One", "2:Two", "2:Twin", "3:Three", "4:Four"}));
    openShown(file);
    ASSERT_EQ(macroList(file), (QStringList{"1:One", "2:Two", "3:Three", "4:Four", "5:Twin"}));
    ASSERT_EQ(shownMacros(page), macroList(file));
    page->activateWindow();
    QApplication::setActiveWindow(page);
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == page.data(); }));

    page->macroItems().first()->pushButton_MacroOperate->setFocus(Qt::TabFocusReason);
    QList<int> walked{focusedRow(page)};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedRow(page);
    }
    EXPECT_EQ(walked, (QList<int>{0, 1, 2, 3, 4})) << "Tab walks every row once, in order";
    walked = {focusedRow(page)};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        walked << focusedRow(page);
    }
    EXPECT_EQ(walked, (QList<int>{4, 3, 2, 1, 0})) << "Backtab walks them back";
    page->macroItems().last()->pushButton_MacroOperate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedRow(page), -1) << "Tab from the last row leaves the list";

    auto selectedRows = [&] {
        QList<int> out;
        for (int i = 0; i < page->macroItems().size(); ++i)
            if (page->macroItems().at(i)->isSelected())
                out << i;
        return out;
    };
    for (const int clicked : {2, 1, 4}) {
        SCOPED_TRACE(clicked);
        QTest::mousePress(page->macroItems().at(clicked)->label_MacroName, Qt::LeftButton);
        EXPECT_EQ(selectedRows(), QList<int>{clicked});
        EXPECT_EQ(page->currentMacroPosition(), clicked);
        EXPECT_EQ(page->currentMacroItem(), page->macroItems().at(clicked));
    }

    // A rename from the later macro of the pair renames that one.
    DMacroListItem* twin = page->macroItems().at(4);
    twin->onMacroModifyNanme();
    twin->lineEdit_MacroName->setText(QStringLiteral("Renamed"));
    twin->on_pushButton_Save_clicked();
    EXPECT_EQ(macroList(file), (QStringList{"1:One", "2:Two", "3:Three", "4:Four", "5:Renamed"}));
    EXPECT_EQ(shownMacros(page), macroList(file));

    // Macro 4 is current; the first of the pair, above it, goes alone.
    QTest::mousePress(page->macroItems().at(3)->label_MacroName, Qt::LeftButton);
    page->macroItems().at(1)->onMacroDelete();
    QCoreApplication::processEvents();
    EXPECT_EQ(macroList(file), (QStringList{"1:One", "3:Three", "4:Four", "5:Renamed"}));
    EXPECT_EQ(shownMacros(page), macroList(file));
    EXPECT_EQ(selectedRows(), QList<int>{2});
    EXPECT_EQ(page->currentMacroPosition(), 2);
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("4"));
}

// At any scroll, a part row at the top included, the rows cover the view from its top to its bottom
// without a gap, whatever part of a row the view's height ends in.
TEST(MacroRowList, RowsCoverTheViewAtEveryPartScroll) {
    MacroList macros;
    for (int i = 1; i <= 300; ++i) {
        const QByteArray name = "Macro" + QByteArray::number(i);
        macros.append(i, name.constData(), name.size());
    }
    for (const int height : {5 * DMacroRowList::rowHeight, 5 * DMacroRowList::rowHeight + 1,
                             5 * DMacroRowList::rowHeight + 20, 6 * DMacroRowList::rowHeight - 1}) {
        DMacroRowList list;
        list.resize(300, height);
        list.show();
        list.reset(macros);
        QCoreApplication::processEvents();
        ASSERT_EQ(list.viewport()->height(), height);
        QScrollBar* bar = list.verticalScrollBar();
        for (int value = 100 * DMacroRowList::rowHeight; value <= 101 * DMacroRowList::rowHeight; ++value) {
            bar->setValue(value);
            QCoreApplication::processEvents();
            int covered = 0; // the view's rows down to here are covered
            for (const DMacroListItem* row : list.rows()) {
                EXPECT_LE(row->geometry().top(), covered)
                    << "a gap above row " << row->macroIndexText().toStdString();
                covered = qMax(covered, row->geometry().bottom() + 1);
            }
            EXPECT_GE(covered, height) << "height " << height << ", scrolled " << value;
        }
    }
}
