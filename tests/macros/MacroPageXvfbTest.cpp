// The macro editor on a private X server: a grab of the editor showing a macro of key and mouse
// events, written to the build folder for a look, and checked where its look is fixed.
#include "ArrowWidget.h"
#include "DCatchKeyAndMouseItem.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "DMacroRowList.h"
#include "MacroEditorOnX.h"
#include "MacroTestFiles.h"
#include "NameElide.h"
#include "ScreenGrab.h"
#include "WaitUntil.h"
#include "macroMenuToolWidget.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace macrotest;

namespace {

QColor colourAt(const QImage& shot, const QWidget* widget, const QWidget* window, const QPoint& local) {
    return shot.pixelColor(widget->mapTo(window, local));
}

} // namespace

TEST(MacroPageOnX, GrabOfTheEditorWithAMacroOfKeysAndClicks) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 2, 3});
    CDravikXML_ModifyMacroNodeName(file.constData(), "1", "Rocket jump");
    addEvents(file, QStringLiteral("1"),
              keyPress(1, 44, QStringLiteral("Space"), 0, 35) +
                  keyPress(2, 224, QStringLiteral("Ctrl"), 12, 40) + mousePress(3, 513, 20, 60) +
                  mousePress(4, 516, 5, 30));
    DMacroPage page;
    ASSERT_TRUE(showEditorOnX(page, file));
    // The list comes 200 ms after opening, or later on a busy machine.
    ASSERT_TRUE(waitUntil([&] { return page.eventRows().size() == 8; })) << page.eventRows().size();
    page.eventRows().at(2)->setCurrentHighlight(true);
    page.eventRows().at(3)->setHighlight(true);
    const QImage shot = grabScreen(page, 300);
    ASSERT_TRUE(shot.save(QStringLiteral(CORVYN_GRAB_DIR "/macro_editor.png")));

    DMacroPageForm* ui = page.form();
    // The ground and the orange frame line of the dialog.
    EXPECT_EQ(colourAt(shot, ui->frame_2, &page, QPoint(3, 200)).name(), QColor(34, 34, 58).name());
    EXPECT_EQ(shot.pixelColor(page.width() / 2, 0).name(), QColor(255, 143, 31).name());
    // A plain event row on its inner box colour, the current one lit.
    DCatchKeyAndMouseItem* plain = page.eventRows().at(0);
    EXPECT_EQ(colourAt(shot, plain->frame_3, &page, QPoint(plain->frame_3->width() - 30, 5)).name(),
              QColor(32, 32, 55).name());
    DCatchKeyAndMouseItem* current = page.eventRows().at(2);
    EXPECT_EQ(colourAt(shot, current->frame_3, &page, QPoint(current->frame_3->width() - 30, 5)).name(),
              QColor(42, 42, 65).name());
    // The pictures were drawn and found: the record mark's centre is orange.
    EXPECT_EQ(colourAt(shot, ui->frame_RecordIco, &page, QPoint(11, 11)).name(), QColor(255, 143, 31).name());
    EXPECT_EQ(ui->label_TotalTime->text(), QStringLiteral("202 MS"));
}

TEST(MacroPageOnX, TheRowMenuOpensOverTheMainWindow) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 2});
    QWidget mainWindow;
    mainWindow.resize(1280, 715);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, 20000));
    auto* page = new DMacroPage(&mainWindow);
    page->setMacroFilePath(file.constData());
    page->move(100, 10);
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, 20000));
    // The list comes 200 ms after opening, or later on a busy machine.
    ASSERT_TRUE(waitUntil([&] { return page->macroItems().size() == 2; })) << page->macroItems().size();
    DMacroListItem* row = page->macroItems().at(1);
    QTest::mouseClick(row->pushButton_MacroOperate, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return row->popup() != nullptr && row->popup()->isVisible(); }));
    // The menu is on the screen: its Delete entry in the menu's own colours, over the editor.
    const QImage shot = grabScreen(*page, 100);
    shot.save(QStringLiteral(CORVYN_GRAB_DIR "/macro_row_menu.png"));
    auto* menu = row->popup()->findChild<macroMenuToolWidget*>();
    ASSERT_NE(menu, nullptr);
    const QPoint entry =
        page->mapFromGlobal(menu->label_Delete->mapToGlobal(menu->label_Delete->rect().center()));
    const QString colour = shot.pixelColor(entry + QPoint(40, 0)).name();
    EXPECT_TRUE(colour == QColor(32, 32, 55).name() || colour == QColor(42, 42, 65).name())
        << colour.toStdString();
}

// A file at the read limit, scrolled half way and with the current macro in sight: the rows there
// in the list's colours, the current one lit, a long name elided; then the same right to left.
TEST(MacroPageOnX, GrabOfAFullListScrolledHalfWay) {
    MacroFolder folder;
    const QByteArray file = writeCompactMacroFile(folder.path(QStringLiteral("appMacro.xml")), 0);
    DMacroPage page;
    ASSERT_TRUE(showEditorOnX(page, file));
    ASSERT_TRUE(waitUntil([&] { return !page.macroItems().isEmpty(); }));
    DMacroRowList* list = page.form()->macroList;
    const int middle = list->macroCount() / 2;
    list->scrollToPosition(middle + 3);
    QCoreApplication::processEvents();
    // A row pressed, the one below it renamed to a long name.
    ASSERT_GE(page.macroItems().size(), 5);
    DMacroListItem* pressed = page.macroItems().at(2);
    QTest::mousePress(pressed->label_MacroName, Qt::LeftButton);
    DMacroListItem* renamed = page.macroItems().at(3);
    renamed->onMacroModifyNanme();
    renamed->lineEdit_MacroName->setText(
        QStringLiteral("Raid opener with every cooldown and the potion after it"));
    renamed->on_pushButton_Save_clicked();
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        page.setLayoutDirection(direction);
        const QImage shot = grabScreen(page, 300);
        ASSERT_TRUE(shot.save(QStringLiteral(CORVYN_GRAB_DIR "/macro_editor_full_list%1.png")
                                  .arg(direction == Qt::RightToLeft ? "_rtl" : "")));
        ASSERT_TRUE(page.currentMacroItem() != nullptr);
        EXPECT_EQ(page.currentMacroItem(), pressed);
        // Above the name, clear of text in either direction.
        const QPoint inside(pressed->width() / 2, 4);
        EXPECT_EQ(colourAt(shot, pressed->frame_5, &page, inside).name(), QColor(42, 42, 65).name());
        for (const DMacroListItem* row : page.macroItems()) {
            if (row == pressed || row->geometry().top() < 0 ||
                row->geometry().bottom() > list->viewport()->height())
                continue;
            EXPECT_EQ(colourAt(shot, row->frame_5, &page, inside).name(), QColor(32, 32, 55).name())
                << row->macroIndexText().toStdString();
        }
        EXPECT_TRUE(NameElide::plain(renamed->label_MacroName->text()).endsWith(QChar(0x2026)));
        EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    }
}
