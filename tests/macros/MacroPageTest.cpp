// The macro editor wired to real macro files: the list, selection, the empty page and totals, and
// the list operations as the user reaches them through rows and buttons.
#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroDialogs.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "DMacroQtDialogs.h"
#include "DQuestionDialog.h"
#include "EveryCatalogue.h"
#include "MacroTestFiles.h"
#include "SentenceText.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace macrotest;

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class NoDialogs : public DMacroDialogs {
public:
    QString folder;
    QString file;
    QString exportDirectory(const QString&) override { return folder; }
    QString importFile(const QString&) override { return file; }
    bool confirmReplace(const QString&) override { return false; }
    // Losses are agreed to unless a test says otherwise; every question is kept.
    bool agree = true;
    QStringList questions;
    bool confirmLoss(const QString& question, const QString& action) override {
        // As read, without the marks that hold the macro's name in its own direction.
        questions << action + QLatin1String(": ") + SentenceText::plain(question);
        return agree;
    }
};

class MacroPageTest : public ::testing::Test {
protected:
    MacroFolder folder;
    NoDialogs dialogs;
    QByteArray file;
    QPointer<DMacroPage> page;

    void open(const QList<int>& indices) {
        file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), indices);
        page = new DMacroPage;
        page->setMacroFilePath(file.constData());
        page->setDialogs(&dialogs);
        page->loadMacroList();
        flushDeletes();
    }
    void TearDown() override {
        delete page.data();
        flushDeletes();
    }
    DMacroListItem* row(int i) const { return page->macroItems().at(i); }
    QString shownPage() const { return page->form()->stackedWidget_2->currentWidget()->objectName(); }
    QString total() const { return page->form()->label_TotalTime->text(); }
    QString toast() const { return page->notice()->currentText(); }
    QStringList rowNames() const {
        QStringList names;
        for (DMacroListItem* r : page->macroItems())
            names << r->macroIndexText() + QLatin1Char(':') + r->label_MacroName->text();
        return names;
    }
    QStringList shownEvents() const {
        QStringList out;
        for (DCatchKeyAndMouseItem* r : page->eventRows())
            out << r->getMarkNum() + QLatin1Char(':') + r->getOperateExplain() + QLatin1Char(':') +
                       r->getKeyCode();
        return out;
    }
    void press(DMacroListItem* r) { QTest::mousePress(r->label_MacroName, Qt::LeftButton); }
};

} // namespace

TEST_F(MacroPageTest, FormStartsAsTheEditorSetsItUp) {
    open({});
    auto* ui = page->form();
    EXPECT_EQ(page->size(), QSize(1050, 690));
    EXPECT_TRUE(page->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(page->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(ui->radioButton_Delay->isHidden());
    EXPECT_EQ(ui->stackedWidget->currentWidget(), ui->page_Key);
    EXPECT_EQ(ui->label->text(), QStringLiteral("Start record"));
    EXPECT_EQ(ui->label_Title->text(), QStringLiteral("Macro Record"));
    EXPECT_EQ(ui->pushButton_Add->toolTip(), QStringLiteral("Create"));
    EXPECT_EQ(ui->lineEdit_DefaultDelayNum->text(), QStringLiteral("100"));
    EXPECT_TRUE(ui->radioButton_InsertAfter->isChecked());
    EXPECT_TRUE(ui->radioButton_MouseLeft->isChecked());
    EXPECT_FALSE(ui->radioButton_1left->isChecked());
    // The three delay modes are one choice although they sit in two frames.
    ui->radioButton_DefaultDelay->click();
    EXPECT_FALSE(ui->radioButton_RecordDelay->isChecked());
    ui->radioButton_NoDelay->click();
    EXPECT_FALSE(ui->radioButton_DefaultDelay->isChecked());
    // The delay edits take 0 to 65535 only.
    QTest::keyClicks(ui->lineEdit_DelayNum, QStringLiteral("-123456"));
    EXPECT_EQ(ui->lineEdit_DelayNum->text(), QStringLiteral("12345"));
    // The columns share the width 3 : 4 : 3.
    page->resize(page->size());
    page->show();
    EXPECT_EQ(ui->frame_Left->maximumWidth(), 3 * (page->contentsRect().width() / 10));
    EXPECT_EQ(ui->frame_Center->maximumWidth(), 4 * (page->contentsRect().width() / 10));
}

TEST_F(MacroPageTest, ListLoadsSelectsTheFirstAndShowsTheSelectedMacrosEvents) {
    file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {3, 1, 7});
    addEvents(file, QStringLiteral("3"),
              keyPress(1, 4, QStringLiteral("A"), 0, 120) + mousePress(2, 513, 30, 45));
    page = new DMacroPage;
    page->setMacroFilePath(file.constData());
    // The list comes 200 ms after construction, or later on a busy machine.
    EXPECT_TRUE(page->macroItems().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !page->macroItems().isEmpty(); }));
    ASSERT_EQ(rowNames(), (QStringList{"1:Macro1", "3:Macro3", "7:Macro7"}));
    EXPECT_EQ(page->currentMacroItem(), row(0));
    EXPECT_TRUE(row(0)->isSelected());
    EXPECT_EQ(shownPage(), QStringLiteral("page_isEmpty"));
    EXPECT_EQ(total(), QStringLiteral("0 MS"));

    press(row(1));
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("3"));
    EXPECT_TRUE(row(1)->isSelected());
    EXPECT_FALSE(row(0)->isSelected());
    EXPECT_EQ(shownPage(), QStringLiteral("page_catchList"));
    EXPECT_EQ(shownEvents(), (QStringList{"1:down:4", "1:up:4", "2:down:513", "2:up:514"}));
    EXPECT_EQ(total(), QStringLiteral("195 MS"));
    EXPECT_EQ(page->eventRows().at(3)->label_CatchEventExplain->text(), QStringLiteral("Left Click"));

    // Pressing the current row again reads its events again from the file.
    addEvents(file, QStringLiteral("3"), keyPress(5, 5, QStringLiteral("B"), 5, 5));
    press(row(1));
    flushDeletes();
    EXPECT_EQ(shownEvents().size(), 6);
    EXPECT_EQ(total(), QStringLiteral("205 MS"));

    // A macro that went from the file behind the editor's back shows the empty page.
    CDravikXML_DeleteMacroNode(file.constData(), "7");
    press(row(2));
    flushDeletes();
    EXPECT_TRUE(shownEvents().isEmpty());
    EXPECT_EQ(shownPage(), QStringLiteral("page_isEmpty"));
    EXPECT_EQ(total(), QStringLiteral("0 MS"));
}

TEST_F(MacroPageTest, AnEmptyFileHasNoCurrentMacroAndClearAsksForOne) {
    open({});
    EXPECT_TRUE(page->macroItems().isEmpty());
    EXPECT_EQ(page->currentMacroItem(), nullptr);
    EXPECT_EQ(shownPage(), QStringLiteral("page_isEmpty"));
    page->form()->pushButton_ClearMacroLst->click();
    EXPECT_EQ(toast(), QStringLiteral("Please select a macro first"));
    // No macro: recording does not start.
    page->switchRecordStatus();
    EXPECT_FALSE(page->isRecording());
}

TEST_F(MacroPageTest, AddReloadsWithTheFirstMacroCurrent) {
    open({2, 3});
    press(row(1));
    page->form()->pushButton_Add->click();
    flushDeletes();
    EXPECT_EQ(rowNames(), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3"}));
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("1"));
    EXPECT_EQ(toast(), QStringLiteral("Add macro successful"));
}

TEST_F(MacroPageTest, DeletingTheCurrentAnotherAndTheOnlyMacro) {
    open({1, 2, 3});
    addEvents(file, QStringLiteral("2"), keyPress(1, 4, QStringLiteral("A")));
    press(row(1));
    // Another macro: the current one and its events stay.
    row(2)->onMacroDelete();
    flushDeletes();
    EXPECT_EQ(rowNames(), (QStringList{"1:Macro1", "2:Macro2"}));
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("2"));
    EXPECT_EQ(shownEvents().size(), 2);
    EXPECT_EQ(toast(), QStringLiteral("Delete macro successful"));
    // The current macro: the first remaining becomes current.
    row(1)->onMacroDelete();
    flushDeletes();
    EXPECT_EQ(rowNames(), QStringList{"1:Macro1"});
    EXPECT_EQ(page->currentMacroItem(), row(0));
    EXPECT_TRUE(row(0)->isSelected());
    EXPECT_TRUE(shownEvents().isEmpty());
    // The only macro: nothing is current and the empty page shows.
    row(0)->onMacroDelete();
    flushDeletes();
    EXPECT_TRUE(page->macroItems().isEmpty());
    EXPECT_EQ(page->currentMacroItem(), nullptr);
    EXPECT_TRUE(page->currentMacroName().isEmpty());
    EXPECT_EQ(shownPage(), QStringLiteral("page_isEmpty"));
    EXPECT_TRUE(macroList(file).isEmpty());
}

TEST_F(MacroPageTest, ClearKeepsIndexAndTheNameGivenSinceSelection) {
    open({1, 4});
    addEvents(file, QStringLiteral("4"), keyPress(1, 4, QStringLiteral("A"), 7, 8));
    press(row(1));
    EXPECT_EQ(total(), QStringLiteral("15 MS"));
    // Renamed in its row after it became current.
    row(1)->onMacroModifyNanme();
    row(1)->lineEdit_MacroName->setText(QStringLiteral("Combo"));
    row(1)->pushButton_Save->click();
    EXPECT_EQ(toast(), QStringLiteral("Modify macro name successful"));
    EXPECT_EQ(page->currentMacroName(), QStringLiteral("Combo"));

    page->form()->pushButton_ClearMacroLst->click();
    flushDeletes();
    EXPECT_EQ(toast(), QStringLiteral("Clear record macro successful"));
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "4:Combo"}));
    EXPECT_TRUE(eventList(file, QStringLiteral("4")).isEmpty());
    EXPECT_TRUE(shownEvents().isEmpty());
    EXPECT_EQ(total(), QStringLiteral("0 MS"));
    EXPECT_EQ(shownPage(), QStringLiteral("page_isEmpty"));
    EXPECT_EQ(rowNames(), (QStringList{"1:Macro1", "4:Combo"}));

    // Renames that cannot be stored are said too.
    row(1)->onMacroModifyNanme();
    row(1)->lineEdit_MacroName->clear();
    row(1)->pushButton_Save->click();
    EXPECT_EQ(toast(), QStringLiteral("Macro name can't be empty"));
    CDravikXML_DeleteMacroNode(file.constData(), "4");
    row(1)->lineEdit_MacroName->setText(QStringLiteral("Lost"));
    row(1)->pushButton_Save->click();
    EXPECT_EQ(toast(), QStringLiteral("Modify macro name failed"));
    EXPECT_EQ(page->currentMacroName(), QStringLiteral("Combo"));
}

// Clear and Delete of a macro that holds events ask first, naming the macro and the events that
// go; only an agreed question loses them. A macro without events, and a single press, go at once.
TEST_F(MacroPageTest, NoRecordedEventIsLostByOneClick) {
    open({1, 2, 3});
    addEvents(file, QStringLiteral("1"), keyPress(1, 4, QStringLiteral("A")));
    addEvents(file, QStringLiteral("2"), keyPress(1, 4, QStringLiteral("A")) + mousePress(2, 513));
    CDravikXML_ModifyMacroNodeName(file.constData(), "2", "Rocket jump");
    page->loadMacroList();
    flushDeletes();
    press(row(1));
    ASSERT_EQ(shownEvents().size(), 4);

    dialogs.agree = false;
    page->form()->pushButton_ClearMacroLst->click();
    row(1)->onMacroDelete();
    row(0)->onMacroDelete(); // not current: its events are counted in the file
    flushDeletes();
    EXPECT_EQ(
        dialogs.questions,
        (QStringList{"Clear: All events of the macro \"Rocket jump\" will be deleted (4 in all). Continue?",
                     "Delete: The macro \"Rocket jump\" and its events (4 in all) will be deleted. Continue?",
                     "Delete: The macro \"Macro1\" and its events (2 in all) will be deleted. Continue?"}));
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "2:Rocket jump", "3:Macro3"}));
    EXPECT_EQ(eventList(file, QStringLiteral("2")).size(), 4);
    EXPECT_EQ(eventList(file, QStringLiteral("1")).size(), 2);
    EXPECT_EQ(rowNames(), (QStringList{"1:Macro1", "2:Rocket jump", "3:Macro3"}));
    EXPECT_EQ(shownEvents().size(), 4);

    // One press goes with its own delete button, without a question.
    dialogs.questions.clear();
    emit page->eventRows().at(3)->sigDeleteKeyAndMouseEvent();
    flushDeletes();
    EXPECT_EQ(eventList(file, QStringLiteral("2")).size(), 2);
    EXPECT_EQ(shownEvents().size(), 2);
    // Agreed, the clear goes through.
    dialogs.agree = true;
    page->form()->pushButton_ClearMacroLst->click();
    flushDeletes();
    EXPECT_EQ(
        dialogs.questions,
        QStringList{"Clear: All events of the macro \"Rocket jump\" will be deleted (2 in all). Continue?"});
    EXPECT_TRUE(eventList(file, QStringLiteral("2")).isEmpty());
    EXPECT_EQ(toast(), QStringLiteral("Clear record macro successful"));

    // Macros without events are cleared and deleted at one click.
    dialogs.questions.clear();
    dialogs.agree = false;
    page->form()->pushButton_ClearMacroLst->click();
    EXPECT_EQ(toast(), QStringLiteral("Clear record macro successful"));
    row(2)->onMacroDelete();
    row(1)->onMacroDelete();
    flushDeletes();
    EXPECT_TRUE(dialogs.questions.isEmpty()) << dialogs.questions.join('\n').toStdString();
    EXPECT_EQ(macroList(file), QStringList{"1:Macro1"});
}

// The Property panel shows the selected event, and nothing once no event is selected: not the
// event of a press deleted, of a macro cleared or of another macro.
TEST_F(MacroPageTest, ThePropertyPanelShowsOnlyTheSelectedEvent) {
    const struct {
        const char* what;
        std::function<void()> endSelection;
    } cases[] = {
        {"the press deleted", [this] { emit page->eventRows().at(2)->sigDeleteKeyAndMouseEvent(); }},
        {"the macro cleared", [this] { page->form()->pushButton_ClearMacroLst->click(); }},
        {"another macro chosen", [this] { press(row(0)); }},
        {"the same macro chosen again", [this] { press(row(1)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open({1, 2});
        addEvents(file, QStringLiteral("2"),
                  keyPress(1, 4, QStringLiteral("A"), 30, 40) + mousePress(2, 516, 50, 60));
        press(row(1));
        DMacroPageForm* ui = page->form();
        for (int selected : {0, 2}) {
            QTest::mousePress(page->eventRows().at(selected)->label_DelayTime, Qt::LeftButton);
            EXPECT_EQ(ui->lineEdit_DelayNum->text(), selected == 0 ? "30" : "50");
        }
        EXPECT_TRUE(ui->radioButton_3right->isChecked());
        EXPECT_EQ(ui->stackedWidget_Property->currentWidget(), ui->page_2);
        QTest::mousePress(page->eventRows().at(0)->label_DelayTime, Qt::LeftButton);
        EXPECT_EQ(ui->lineEdit_PressKey->text(), QStringLiteral("A"));
        QTest::mousePress(page->eventRows().at(2)->label_DelayTime, Qt::LeftButton);

        c.endSelection();
        flushDeletes();
        EXPECT_FALSE(page->isEventSelected());
        EXPECT_TRUE(ui->lineEdit_DelayNum->text().isEmpty()) << ui->lineEdit_DelayNum->text().toStdString();
        EXPECT_TRUE(ui->lineEdit_PressKey->text().isEmpty()) << ui->lineEdit_PressKey->text().toStdString();
        // As the editor opened: the keyboard page with no button chosen.
        EXPECT_EQ(ui->stackedWidget_Property->currentWidget(), ui->page_1);
        EXPECT_TRUE(ui->radioButton_KeyboardEvent->isChecked());
        for (QRadioButton* button : {ui->radioButton_1left, ui->radioButton_2center, ui->radioButton_3right})
            EXPECT_FALSE(button->isChecked()) << button->objectName().toStdString();
        TearDown();
    }
}

TEST_F(MacroPageTest, ImportAndExportThroughTheEditor) {
    open({1, 5});
    addEvents(file, QStringLiteral("5"), keyPress(1, 4, QStringLiteral("A")));
    // Export from the menu of a row that is not current.
    dialogs.folder = folder.dir();
    row(1)->onMacroExport();
    EXPECT_EQ(toast(), QStringLiteral("Export macro successful"));
    const QByteArray exported = folder.path(QStringLiteral("Macro5.xml")).toLocal8Bit();
    EXPECT_EQ(macroList(exported), QStringList{"5:Macro5"});
    EXPECT_EQ(page->currentMacroIndex(), QStringLiteral("1"));

    dialogs.file = QString::fromLocal8Bit(exported);
    page->form()->pushButton_Import->click();
    flushDeletes();
    EXPECT_EQ(toast(), QStringLiteral("Import macro successful"));
    EXPECT_EQ(rowNames(), (QStringList{"1:Macro1", "5:Macro5", "6:Macro6"}));
    EXPECT_EQ(eventList(file, QStringLiteral("6")), eventList(file, QStringLiteral("5")));

    // A refused file leaves the list as it was.
    writeBytes(folder.path(QStringLiteral("junk.xml")), "junk");
    dialogs.file = folder.path(QStringLiteral("junk.xml"));
    page->form()->pushButton_Import->click();
    EXPECT_EQ(SentenceText::plain(toast()),
              QStringLiteral("Import macro failed: The file is not a macro file"));
    EXPECT_EQ(rowNames().size(), 3);
    dialogs.folder.clear();
    row(0)->onMacroExport();
    EXPECT_EQ(toast(), QStringLiteral("Please select save directory first"));
}

TEST_F(MacroPageTest, RecordingDisablesThePanelsAndClosingSwitchesTheHookOff) {
    open({1});
    QStringList order;
    DDataManager* data = DDataManager::getInstance();
    QMetaObject::Connection answer = QObject::connect(
        data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, page, [&order, data](bool on) {
            order << (on ? "hook on" : "hook off");
            data->setHookCtrlResult(true);
        });
    page->switchRecordStatus();
    ASSERT_TRUE(page->isRecording());
    auto* ui = page->form();
    EXPECT_EQ(ui->label->text(), QStringLiteral("Stop record"));
    EXPECT_FALSE(ui->frame_29->isEnabled());
    EXPECT_FALSE(ui->frame_Center->isEnabled());
    EXPECT_FALSE(ui->frame_Right->isEnabled());
    EXPECT_FALSE(ui->frame_34->isEnabled());
    EXPECT_EQ(toast(), QStringLiteral("Start record macro"));
    // Selecting or deleting a macro does nothing while recording.
    row(0)->onMacroDelete();
    EXPECT_EQ(macroList(file), QStringList{"1:Macro1"});

    QObject::connect(page, &DMacroPage::sigMacroPageClose, [&order] { order << "closed"; });
    ui->pushButton_Close->click();
    EXPECT_EQ(order, (QStringList{"hook on", "hook off", "closed"}));
    QObject::disconnect(answer);
    flushDeletes();
    EXPECT_TRUE(page.isNull());
}

TEST_F(MacroPageTest, AToastHidesNoRowAndNoControlOfTheEditor) {
    open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    QList<MacroEvent> events;
    for (int i = 0; i < 12; ++i)
        events += keyPress(2 * i + 1, 4 + i, QString(QChar('A' + i)));
    addEvents(file, QStringLiteral("1"), events);
    page->loadMacroList();
    flushDeletes();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, 20000));
    ASSERT_EQ(page->eventRows().size(), 24);
    const auto hidden = [&] {
        // Every row of both lists and every button and field the user may reach for next.
        QStringList under;
        const QRect toast = page->notice()->geometry();
        for (QWidget* w : page->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<DMacroListItem*>(w) || qobject_cast<DCatchKeyAndMouseItem*>(w);
            if (!control || !w->isVisible() || w->window() != page.data())
                continue;
            const QRect shown(w->mapTo(page.data(), QPoint(0, 0)), w->size());
            // Only the part of a row its list shows.
            QRect visible = shown;
            for (QWidget* p = w->parentWidget(); p && p != page.data(); p = p->parentWidget())
                visible &= QRect(p->mapTo(page.data(), QPoint(0, 0)), p->size());
            if (visible.intersects(toast))
                under << w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
        }
        return under;
    };
    page->form()->pushButton_Add->click();
    flushDeletes();
    ASSERT_EQ(toast(), QStringLiteral("Add macro successful"));
    ASSERT_TRUE(page->notice()->isVisible());
    EXPECT_EQ(hidden(), QStringList()) << "after adding a macro";
    // Centred across the editor, as every notice of the program.
    EXPECT_NEAR(page->notice()->geometry().center().x(), page->rect().center().x(), 1);
    page->form()->pushButton_ClearMacroLst->click();
    flushDeletes();
    EXPECT_EQ(hidden(), QStringList()) << toast().toStdString();
}

// A toast stands in the title bar in the title's place: the title gives way while it shows and
// comes back when it goes, so no text is printed over another.
TEST_F(MacroPageTest, AToastTakesTheTitlesPlaceUntilItGoes) {
    open({1});
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, 20000));
    QWidget* title = page->form()->label_Title;
    QWidget* logo = page->form()->frame_LogoSet;
    ASSERT_TRUE(title->isVisible());
    page->form()->pushButton_Add->click();
    flushDeletes();
    ASSERT_TRUE(page->notice()->isVisible());
    const QRect toastBox = page->notice()->geometry();
    const QRect titleBar(page->form()->frame_Title->mapTo(page.data(), QPoint(0, 0)),
                         page->form()->frame_Title->size());
    EXPECT_TRUE(titleBar.contains(toastBox.center()));
    for (QWidget* w : {title, logo}) {
        const QRect box(w->mapTo(page.data(), QPoint(0, 0)), w->size());
        EXPECT_FALSE(w->isVisible() && box.intersects(toastBox)) << w->objectName().toStdString();
    }
    // A click sends the toast away at once; the title is back.
    QTest::mouseClick(page->notice(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_FALSE(page->notice()->isVisible());
    EXPECT_TRUE(title->isVisible());
    EXPECT_TRUE(logo->isVisible());
}

// The delays say their unit as the editor's delay fields do, in every language: the event rows, the
// total and the fields' unit are one word, and the rows' delay column holds the longest delay whole.
TEST(MacroPageLanguages, DelaysSayTheirUnitAsTheFieldsDo) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    addEvents(file, QStringLiteral("1"), keyPress(1, 4, QStringLiteral("A"), 65535, 120));
    inEveryCatalogue(QStringLiteral(CORVYN_QM_DIR), [&](const QString& language) {
        DMacroPage editor;
        editor.setMacroFilePath(file.constData());
        editor.loadMacroList();
        flushDeletes();
        ASSERT_EQ(editor.eventRows().size(), 2) << language.toStdString();
        const QString unit = editor.form()->label_9->text();
        EXPECT_EQ(editor.form()->label_8->text(), unit);
        EXPECT_EQ(editor.form()->label_11->text(), unit);
        EXPECT_EQ(editor.form()->label_TotalTime->text(), QStringLiteral("65655 ") + unit);
        for (DCatchKeyAndMouseItem* row : editor.eventRows()) {
            const QLabel* delay = row->label_DelayTime;
            EXPECT_EQ(delay->text(), row->getDelay() + QLatin1Char(' ') + unit);
            EXPECT_LE(delay->fontMetrics().horizontalAdvance(QStringLiteral("65535 ") + unit),
                      delay->contentsRect().width());
        }
    });
}

// The editor's own questions (clear, delete, replace an export) come in the program's look, and only
// their agreeing button agrees.
TEST(MacroQtDialogs, QuestionsComeInTheProgramsLook) {
    QWidget editor;
    editor.show();
    DMacroQtDialogs dialogs(&editor);
    const auto answerWith = [](bool agree) {
        QTimer::singleShot(0, [agree] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* question = qobject_cast<DQuestionDialog*>(modal);
            EXPECT_NE(question, nullptr)
                << "asked by " << (modal ? modal->metaObject()->className() : "nothing");
            if (question)
                (agree ? question->yesButton() : question->noButton())->click();
            else if (auto* other = qobject_cast<QDialog*>(modal))
                agree ? other->accept() : other->reject();
        });
    };
    answerWith(true);
    EXPECT_TRUE(dialogs.confirmLoss(QStringLiteral("Delete all?"), QStringLiteral("Delete")));
    answerWith(false);
    EXPECT_FALSE(dialogs.confirmLoss(QStringLiteral("Delete all?"), QStringLiteral("Delete")));
    answerWith(true);
    EXPECT_TRUE(dialogs.confirmReplace(QStringLiteral("/tmp/m.xml")));
}
