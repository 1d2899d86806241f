// Recording and event editing through the editor: hook events injected through the data object
// with a fake clock, and every edit leaving the file in the order the rows show.
#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "MacroTestFiles.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace macrotest;

namespace {

constexpr int kVkA = 0x41;
constexpr int kVkB = 0x42;
constexpr int kVkC = 0x43;

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class MacroEditTest : public ::testing::Test {
protected:
    MacroFolder folder;
    QByteArray file;
    QPointer<DMacroPage> page;
    qint64 now = 1000;
    bool hookStarts = true;
    QStringList hookCalls;
    QMetaObject::Connection hookAnswer;

    void open(const QList<MacroEvent>& events) {
        file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
        addEvents(file, QStringLiteral("1"), events);
        DDataManager* data = DDataManager::getInstance();
        hookAnswer =
            QObject::connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord, [this, data](bool on) {
                hookCalls << (on ? "on" : "off");
                data->setHookCtrlResult(on ? hookStarts : true);
            });
        page = new DMacroPage;
        page->setMacroFilePath(file.constData());
        page->setRecordClock([this] { return now; });
        page->show();
        page->loadMacroList();
        flushDeletes();
    }
    void TearDown() override {
        QObject::disconnect(hookAnswer);
        delete page.data();
        flushDeletes();
    }
    void key(int vk, bool down, qint64 at) {
        now = at;
        DDataManager::getInstance()->sendMacroKeyboardEvent(vk, 0x1E, down ? 1 : 0, down ? 0 : 128);
    }
    void mouse(int message, qint64 at) {
        now = at;
        DDataManager::getInstance()->sendMacroMouseEvent(0, WPARAM(message), 0);
    }
    QStringList shown() const {
        QStringList out;
        for (DCatchKeyAndMouseItem* r : page->eventRows())
            out << r->getMarkNum() + QLatin1Char(':') + r->getOperateExplain() + QLatin1Char(':') +
                       r->getKeyCode();
        return out;
    }
    QStringList stored() const { return eventList(file, QStringLiteral("1")); }
    QString toast() const { return page->notice()->currentText(); }
    void select(int row) { QTest::mousePress(page->eventRows().at(row)->label_DelayTime, Qt::LeftButton); }
    DMacroPageForm* ui() const { return page->form(); }
};

} // namespace

TEST_F(MacroEditTest, ARecordingIsShownAtOnceAndStoredWholeAtStop) {
    open(keyPress(7, 6, QStringLiteral("C")));
    page->switchRecordStatus();
    ASSERT_TRUE(page->isRecording());
    key(kVkA, true, 5000);
    mouse(513, 5040);
    mouse(514, 5100);
    key(kVkA, false, 5160);
    key(kVkB, true, 5200); // still held at stop
    // Rows appear as the events come; nothing is stored yet.
    EXPECT_EQ(shown(), (QStringList{"7:down:6", "7:up:6", "9:down:4", "10:down:513", "10:up:514", "9:up:4",
                                    "11:down:5"}));
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(ui()->label_TotalTime->text(), QStringLiteral("%1 MS").arg(0 + 10 + 0 + 40 + 60 + 60 + 40));
    page->switchRecordStatus();
    flushDeletes();
    EXPECT_FALSE(page->isRecording());
    EXPECT_EQ(hookCalls, (QStringList{"on", "off"}));
    EXPECT_EQ(toast(), QStringLiteral("Stop record macro"));
    const QStringList expected{"7:down:6",  "7:up:6", "9:down:4",  "10:down:513",
                               "10:up:514", "9:up:4", "11:down:5", "11:up:5"};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(ui()->frame_Right->isEnabled());
}

TEST_F(MacroEditTest, DelayModesAndStoppingAtOnce) {
    open({});
    // Stopping at once stores nothing and shows the macro as before.
    page->switchRecordStatus();
    page->switchRecordStatus();
    flushDeletes();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(ui()->stackedWidget_2->currentWidget(), ui()->page_isEmpty);

    ui()->radioButton_DefaultDelay->click();
    ui()->lineEdit_DefaultDelayNum->setText(QStringLiteral("100"));
    page->switchRecordStatus();
    key(kVkA, true, 10);
    key(kVkA, false, 90000);
    page->switchRecordStatus();
    flushDeletes();
    ASSERT_EQ(page->shownEvents().size(), 2);
    EXPECT_EQ(page->shownEvents().at(0).delay, 100);
    EXPECT_EQ(page->shownEvents().at(1).delay, 100);
    EXPECT_EQ(page->shownEvents().at(0).markNum, QStringLiteral("1"));

    ui()->radioButton_RecordDelay->click();
    page->switchRecordStatus();
    key(kVkB, true, 100);
    key(kVkB, false, 100 + 70000);
    page->switchRecordStatus();
    flushDeletes();
    ASSERT_EQ(page->shownEvents().size(), 4);
    EXPECT_EQ(page->shownEvents().at(2).delay, 0);
    EXPECT_EQ(page->shownEvents().at(3).delay, 65535);
    EXPECT_EQ(page->shownEvents().at(2).markNum, QStringLiteral("3"));
}

TEST_F(MacroEditTest, AHookThatCannotStartIsSaidAndRecordingDoesNotRun) {
    open({});
    hookStarts = false;
    page->switchRecordStatus();
    EXPECT_FALSE(page->isRecording());
    EXPECT_EQ(toast(), QStringLiteral("Macro recording could not start"));
    EXPECT_TRUE(ui()->frame_29->isEnabled());
    EXPECT_EQ(ui()->label->text(), QStringLiteral("Start record"));
}

TEST_F(MacroEditTest, RecordingStopsAtTheRowLimit) {
    QList<MacroEvent> events;
    for (int m = 0; m < 19; ++m)
        events += mousePress(m, 513);
    open(events); // 38 rows
    page->switchRecordStatus();
    key(kVkA, true, 1);
    key(kVkB, true, 2);
    EXPECT_EQ(toast(), QStringLiteral("The record of events has reached the limit"));
    key(kVkB, false, 3);
    page->switchRecordStatus();
    flushDeletes();
    EXPECT_EQ(stored().size(), 40);
    EXPECT_EQ(stored().mid(38), (QStringList{"20:down:4", "20:up:4"}));
}

TEST_F(MacroEditTest, KeysAreCapturedIntoTheFocusedKeyFieldWhichCannotBeTyped) {
    open(keyPress(1, 4, QStringLiteral("A")));
    EXPECT_TRUE(ui()->lineEdit_EnterKey->isReadOnly());
    EXPECT_TRUE(ui()->lineEdit_PressKey->isReadOnly());
    ui()->lineEdit_EnterKey->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(hookCalls.value(0), QStringLiteral("on"));
    key(kVkC, true, 1);
    EXPECT_EQ(ui()->lineEdit_EnterKey->text(), QStringLiteral("C"));
    EXPECT_EQ(page->capturedKeyCode(), 6);
    ui()->lineEdit_PressKey->setFocus();
    QCoreApplication::processEvents();
    key(kVkB, true, 2);
    EXPECT_EQ(ui()->lineEdit_PressKey->text(), QStringLiteral("B"));
    EXPECT_EQ(ui()->lineEdit_EnterKey->text(), QStringLiteral("C"));
    // A key the tables do not know leaves the field as it was.
    DDataManager::getInstance()->sendMacroKeyboardEvent(0x7E, 0x66, 1, 0);
    EXPECT_EQ(ui()->lineEdit_PressKey->text(), QStringLiteral("B"));
    QTest::keyClicks(ui()->lineEdit_PressKey, QStringLiteral("xyz"));
    EXPECT_EQ(ui()->lineEdit_PressKey->text(), QStringLiteral("B"));
}

TEST_F(MacroEditTest, SelectingShowsTheEventAndLightsItsPartner) {
    open(keyPress(1, 4, QStringLiteral("A"), 5, 15) + mousePress(2, 516, 25, 35));
    select(3);
    EXPECT_TRUE(page->isEventSelected());
    EXPECT_EQ(page->selectedEventIndex(), 3);
    EXPECT_EQ(ui()->lineEdit_DelayNum->text(), QStringLiteral("35"));
    EXPECT_EQ(ui()->stackedWidget_Property->currentWidget(), ui()->page_2);
    EXPECT_TRUE(ui()->radioButton_MouseEvent->isChecked());
    EXPECT_TRUE(ui()->radioButton_3right->isChecked());
    const QList<DCatchKeyAndMouseItem*> rows = page->eventRows();
    EXPECT_EQ(rows.at(3)->look(), DCatchKeyAndMouseItem::Look::Current);
    EXPECT_EQ(rows.at(2)->look(), DCatchKeyAndMouseItem::Look::Highlighted);
    EXPECT_EQ(rows.at(0)->look(), DCatchKeyAndMouseItem::Look::Plain);
    select(0);
    EXPECT_EQ(ui()->lineEdit_PressKey->text(), QStringLiteral("A"));
    EXPECT_TRUE(ui()->radioButton_KeyboardEvent->isChecked());
    EXPECT_EQ(rows.at(1)->look(), DCatchKeyAndMouseItem::Look::Highlighted);
    EXPECT_EQ(rows.at(3)->look(), DCatchKeyAndMouseItem::Look::Plain);
}

TEST_F(MacroEditTest, InsertDeleteAndMoveKeepTheFileInTheShownOrder) {
    open(keyPress(0, 4, QStringLiteral("A"), 5, 15) + keyPress(5, 5, QStringLiteral("B"), 25, 35));
    // Nothing selected, no key captured.
    ui()->pushButton_InsertMacro->click();
    EXPECT_EQ(toast(), QStringLiteral("Please select a specific location first"));
    select(0);
    ui()->pushButton_InsertMacro->click();
    EXPECT_EQ(toast(), QStringLiteral("Please enter a key"));

    // A middle click after the first press's down: a press inside a press, mark 6.
    ui()->radioButton_Mouse->click();
    ui()->radioButton_MouseCenter->click();
    ui()->pushButton_InsertMacro->click();
    EXPECT_EQ(toast(), QStringLiteral("Insert successful"));
    EXPECT_EQ(shown(), (QStringList{"0:down:4", "6:down:519", "6:up:520", "0:up:4", "5:down:5", "5:up:5"}));
    EXPECT_EQ(stored(), shown());
    EXPECT_EQ(page->selectedEventIndex(), 0);

    // A captured key before the selected row: the selection stays on its row.
    ui()->lineEdit_PressKey->setFocus();
    QCoreApplication::processEvents();
    key(kVkC, true, 1);
    ui()->radioButton_Key->click();
    ui()->radioButton_InsertBefore->click();
    select(4);
    ui()->pushButton_InsertMacro->click();
    EXPECT_EQ(shown(), (QStringList{"0:down:4", "6:down:519", "6:up:520", "0:up:4", "7:down:6", "7:up:6",
                                    "5:down:5", "5:up:5"}));
    EXPECT_EQ(stored(), shown());
    EXPECT_EQ(page->selectedEventIndex(), 6);

    // The selected down moves up past another press's release, never past its own.
    ui()->pushButton_MoveUp->click();
    EXPECT_EQ(shown().mid(4, 3), (QStringList{"7:down:6", "5:down:5", "7:up:6"}));
    EXPECT_EQ(stored(), shown());
    ui()->pushButton_MoveUp->click();
    EXPECT_EQ(shown().mid(3, 3), (QStringList{"0:up:4", "5:down:5", "7:down:6"}));
    ui()->pushButton_MoveDown->click();
    ui()->pushButton_MoveDown->click();
    ui()->pushButton_MoveDown->click(); // onto its own release: refused
    EXPECT_EQ(shown().mid(5), (QStringList{"7:up:6", "5:down:5", "5:up:5"}));
    EXPECT_EQ(stored(), shown());

    // Deleting a press takes both rows and both delays, and ends the selection.
    const int before = page->totalDelay();
    page->eventRows().at(0)->pushButton_Delete->click();
    EXPECT_EQ(shown(), (QStringList{"6:down:519", "6:up:520", "7:down:6", "7:up:6", "5:down:5", "5:up:5"}));
    EXPECT_EQ(stored(), shown());
    EXPECT_EQ(page->totalDelay(), before - 20);
    EXPECT_EQ(ui()->label_TotalTime->text(), QStringLiteral("%1 MS").arg(before - 20));
    EXPECT_FALSE(page->isEventSelected());
    ui()->pushButton_MoveUp->click();
    EXPECT_EQ(toast(), QStringLiteral("Please select a specific location first"));
}

TEST_F(MacroEditTest, AnInsertThatWouldPassFortyRowsIsRefused) {
    QList<MacroEvent> events;
    for (int m = 0; m < 19; ++m)
        events += keyPress(m, 4, QStringLiteral("A"));
    events.append(mousePress(19, 513).first()); // 39 rows, a lone press as a damaged file may hold
    open(events);
    select(0);
    ui()->radioButton_Mouse->click();
    ui()->pushButton_InsertMacro->click();
    EXPECT_EQ(toast(), QStringLiteral("The record of events has reached the limit"));
    EXPECT_EQ(page->eventRows().size(), 39);
    EXPECT_EQ(stored().size(), 39);
}

TEST_F(MacroEditTest, ModifyStoresTheEventAndItsPartnerAtOnce) {
    open(mousePress(1, 513, 5, 15) + keyPress(2, 4, QStringLiteral("A"), 25, 35));
    // The release of a left click becomes a right click with a new delay.
    select(1);
    ui()->radioButton_3right->click();
    ui()->lineEdit_DelayNum->setText(QStringLiteral("70"));
    ui()->pushButton_ModifyMacro->click();
    EXPECT_EQ(toast(), QStringLiteral("Modify successful"));
    EXPECT_EQ(shown().mid(0, 2), (QStringList{"1:down:516", "1:up:517"}));
    EXPECT_EQ(stored(), shown());
    EXPECT_EQ(page->shownEvents().at(0).delay, 5);
    EXPECT_EQ(page->shownEvents().at(1).delay, 70);
    EXPECT_EQ(page->eventRows().at(0)->label_CatchEventExplain->text(), QStringLiteral("Right Click"));
    EXPECT_EQ(ui()->label_TotalTime->text(), QStringLiteral("135 MS"));

    // A key event given another key: the captured code goes to both halves; an empty delay is 0.
    select(2);
    ui()->lineEdit_PressKey->setFocus();
    QCoreApplication::processEvents();
    key(kVkB, true, 1);
    ui()->lineEdit_DelayNum->clear();
    ui()->pushButton_ModifyMacro->click();
    EXPECT_EQ(shown().mid(2), (QStringList{"2:down:5", "2:up:5"}));
    EXPECT_EQ(stored(), shown());
    EXPECT_EQ(page->shownEvents().at(2).delay, 0);
    EXPECT_EQ(page->shownEvents().at(3).codeName, QStringLiteral("B"));
}
