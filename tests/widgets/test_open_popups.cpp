// Closing what a page opened over itself: its arrow pop-ups (their owner told), its drop-down
// lists and its dialogs (a modal one returns from its loop as cancelled), never another page's.
#include "ArrowWidget.h"
#include "OpenPopups.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Pages {
    Pages() {
        for (QWidget* page : {&ours, &theirs}) {
            auto* layout = new QVBoxLayout(page);
            layout->addWidget(new QWidget(page));
            page->resize(300, 200);
            page->show();
        }
    }
    QWidget ours;
    QWidget theirs;
};

// Each window shown takes the activation from the one before, which closes an arrow pop-up by
// itself; here only the call under test may close them.
class KeepShown : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::WindowDeactivate; }
};

} // namespace

TEST(OpenPopups, ArrowPopupsAndDialogsOfThePageCloseOthersStay) {
    Pages pages;
    QWidget* inner = pages.ours.findChild<QWidget*>();
    // Shown ones of the page, one deep inside it, and one of another page.
    auto* arrow = new ArrowWidget(1, inner);
    auto* dialog = new QDialog(&pages.ours);
    auto* hiddenArrow = new ArrowWidget(1, &pages.ours);
    auto* otherArrow = new ArrowWidget(1, &pages.theirs);
    auto* otherDialog = new QDialog(&pages.theirs);
    int told = 0;
    int otherTold = 0;
    QObject::connect(arrow, &ArrowWidget::sigArrowWidgetHide, [&] { ++told; });
    QObject::connect(hiddenArrow, &ArrowWidget::sigArrowWidgetHide, [&] { ++told; });
    QObject::connect(otherArrow, &ArrowWidget::sigArrowWidgetHide, [&] { ++otherTold; });
    KeepShown keepShown;
    for (ArrowWidget* a : {arrow, hiddenArrow, otherArrow})
        a->installEventFilter(&keepShown);
    for (QWidget* w : {static_cast<QWidget*>(arrow), static_cast<QWidget*>(dialog),
                       static_cast<QWidget*>(otherArrow), static_cast<QWidget*>(otherDialog)})
        w->show();
    ASSERT_TRUE(arrow->isVisible());
    int rejected = 0;
    QObject::connect(dialog, &QDialog::rejected, [&] { ++rejected; });

    EXPECT_TRUE(OpenPopups::anyUnder(&pages.ours));
    EXPECT_EQ(OpenPopups::closeUnder(&pages.ours), 2);
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(told, 1) << "the owner of the shown pop-up hears once, the hidden one's never";
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(rejected, 1);
    EXPECT_FALSE(OpenPopups::anyUnder(&pages.ours));
    EXPECT_EQ(OpenPopups::closeUnder(&pages.ours), 0) << "nothing twice";

    EXPECT_TRUE(otherArrow->isVisible());
    EXPECT_TRUE(otherDialog->isVisible());
    EXPECT_EQ(otherTold, 0);
    EXPECT_TRUE(OpenPopups::anyUnder(&pages.theirs));
}

TEST(OpenPopups, AModalDialogReturnsCancelledAndADropDownListCloses) {
    Pages pages;
    auto* combo = new QComboBox(&pages.ours);
    combo->addItems({"one", "two"});
    combo->show();
    combo->showPopup();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(OpenPopups::anyUnder(&pages.ours));
    EXPECT_FALSE(OpenPopups::anyUnder(&pages.theirs));
    EXPECT_EQ(OpenPopups::closeUnder(&pages.theirs), 0);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "another page's list stays";
    EXPECT_EQ(OpenPopups::closeUnder(&pages.ours), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(combo->currentIndex(), 0);

    // Closed from inside its loop, as the page does when a keyboard goes while it is asked.
    QDialog question(&pages.ours);
    int closedFromInside = -1;
    QTimer::singleShot(0, &question, [&] { closedFromInside = OpenPopups::closeUnder(&pages.ours); });
    EXPECT_EQ(question.exec(), QDialog::Rejected);
    EXPECT_EQ(closedFromInside, 1);
}
