// The program's yes-or-no question: its answers, given by each way out of the dialog, and its look
// (the dark panel and the program's colours, not the desktop's).
#include "DQuestionDialog.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

struct Way {
    const char* name;
    bool yesDefault;
    std::function<void(DQuestionDialog&)> answer;
    bool agreed;
};

// Counts the pixels of the image near the colour.
int pixelsLike(const QImage& image, const QColor& c, int tolerance = 30) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n +=
                qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < tolerance;
        }
    return n;
}

TEST(QuestionDialog, OnlyTheAgreeingButtonSaysYes) {
    const Way ways[] = {
        {"yes button", false, [](DQuestionDialog& d) { d.yesButton()->click(); }, true},
        {"no button", true, [](DQuestionDialog& d) { d.noButton()->click(); }, false},
        {"close button", true, [](DQuestionDialog& d) { d.closeButton()->click(); }, false},
        {"Escape", true, [](DQuestionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, false},
        {"Enter, no by default", false, [](DQuestionDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
         false},
        {"Enter, yes by default", true, [](DQuestionDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
         true},
    };
    QWidget owner;
    owner.show();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        DQuestionDialog dialog("Tip", "Delete all?", "Delete", "Cancel", &owner);
        dialog.setYesDefault(way.yesDefault);
        bool answered = false;
        QTimer::singleShot(0, &dialog, [&] {
            answered = dialog.isVisible();
            way.answer(dialog);
        });
        EXPECT_EQ(dialog.ask(), way.agreed);
        EXPECT_TRUE(answered) << "asked while shown";
    }
}

// The widest line the label lays its text out in at its width.
qreal widestLine(const QLabel& label) {
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

TEST(QuestionDialog, IsDrawnInTheProgramsColoursAndHoldsItsWholeQuestion) {
    const QString deepFolder = QStringLiteral("/tmp/") + QString(60, QLatin1Char('x')) +
                               QStringLiteral("/home/user/Desktop/exports_of_the_evening");
    const struct {
        const char* name;
        QString question;
    } cases[] = {
        {"a path with spaces",
         QStringLiteral("The file /home/user/a folder with a long name/macros exported on "
                        "a long afternoon.xml already exists. Replace it?")},
        {"a deep path with none",
         QStringLiteral("The file %1/Profile.xml already exists. Replace it?").arg(deepFolder)},
        {"a long file name with none", QStringLiteral("The file /home/%1.xml already exists. Replace it?")
                                           .arg(QString(240, QLatin1Char('w')))},
        {"a long Cyrillic file name",
         QStringLiteral("The file /home/%1.xml already exists. Replace it?")
             .arg(QString::fromUtf8("Довгий_профіль_для_вечірньої_гри_").repeated(4))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DQuestionDialog dialog("Tip", c.question, "Yes", "No", nullptr);
        dialog.show();
        const QImage shot = dialog.grab().toImage();
        // The dark panel, the accent of the agreeing button, the grey of the question: none of the
        // desktop's light window colours.
        EXPECT_GT(pixelsLike(shot, QColor(34, 34, 58), 6), shot.width() * shot.height() / 2);
        EXPECT_GT(pixelsLike(dialog.yesButton()->grab().toImage(), QColor(255, 143, 31), 80), 10);
        EXPECT_EQ(pixelsLike(shot, QColor(239, 239, 239), 30), 0);
        QLabel* label = dialog.questionLabel();
        // A path is shown as it is: the only thing added is where a line may break, drawn as nothing.
        EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), c.question);
        EXPECT_EQ(label->accessibleName(), c.question);
        // Wrapped inside the dialog, every line of it shown, none wider than the label.
        EXPECT_LE(label->geometry().right(), dialog.width());
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(widestLine(*label), label->contentsRect().width());
        EXPECT_FALSE(dialog.yesButton()->geometry().intersects(label->geometry()));
    }
}

// The close button stands at the end of the title line, as in the language's other windows: top
// right left to right, top left right to left, the title clear of it either way; and it follows a
// change of direction while the question is open (a language switched meanwhile).
TEST(QuestionDialog, CloseButtonStandsAtTheEndOfTheTitleInEitherDirection) {
    const struct {
        Qt::LayoutDirection direction;
        bool atLeft;
    } cases[] = {{Qt::LeftToRight, false}, {Qt::RightToLeft, true}};
    for (const auto& c : cases) {
        QApplication::setLayoutDirection(c.direction);
        DQuestionDialog dialog("Whether to reset", "Whether to reset the current profile?", "Yes", "No",
                               nullptr);
        dialog.show();
        auto* title = dialog.findChild<QLabel*>(QStringLiteral("label_Title"));
        ASSERT_NE(title, nullptr);
        const QRect close = dialog.closeButton()->geometry();
        EXPECT_EQ(close.center().x() < dialog.width() / 2, c.atLeft) << close.x();
        const QRect text = title->contentsRect().translated(title->pos());
        EXPECT_FALSE(text.intersects(close)) << "the title runs under the close button";
        // The title's text starts at the other side.
        EXPECT_EQ(title->isRightToLeft(), c.atLeft);

        const Qt::LayoutDirection other = c.atLeft ? Qt::LeftToRight : Qt::RightToLeft;
        dialog.setLayoutDirection(other);
        EXPECT_EQ(dialog.closeButton()->geometry().center().x() < dialog.width() / 2, !c.atLeft);
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
