// The macro editor's rows: the event row's looks and signals, the macro row's selection, rename and
// menu.
#include "ArrowWidget.h"
#include "DCatchKeyAndMouseItem.h"
#include "DMacroListItem.h"
#include "DMacroOperations.h"
#include "MacroTestFiles.h"
#include "NameElide.h"
#include "TypedText.h"
#include "macroMenuToolWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace macrotest;

namespace {

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(EventRow, ShowsItsEventWithIconsDelayAndName) {
    struct Case {
        const char* type;
        int code;
        const char* name;
        const char* explain;
        const char* kindIcon;
        const char* actionIcon;
        const char* shown;
    };
    const Case cases[] = {
        {"key", 4, "A", "down", "keyboardSel.png", "keyDownSel.png", "A"},
        {"key", 4, "A", "up", "keyboardSel.png", "keyUpDef.png", "A"},
        {"mouse", 517, "Right Click", "up", "mouseSel.png", "keyUpDef.png", "Right Click"},
        {"mouse", 519, "Center Click", "down", "mouseSel.png", "keyDownSel.png", "Center Click"},
        {"mouse", 600, "Wheel", "down", "mouseSel.png", "keyDownSel.png", ""},
        {"delay", 0, "Wait", "down", "timeSel.png", "keyUpDef.png", "Wait"}, // action icon left as built
    };
    for (const Case& c : cases) {
        DCatchKeyAndMouseItem row(QStringLiteral("3"));
        EXPECT_EQ(row.getMarkNum(), QStringLiteral("3"));
        EXPECT_EQ(row.label_DelayTime->text(), QStringLiteral("99999 MS"));
        row.setData(120, QLatin1String(c.type), c.code, QLatin1String(c.name), QLatin1String(c.explain));
        EXPECT_TRUE(
            row.pushButton_EventSelect->property("picture").toString().endsWith(QLatin1String(c.kindIcon)))
            << c.name;
        EXPECT_TRUE(
            row.pushButton_EventStatus->property("picture").toString().endsWith(QLatin1String(c.actionIcon)))
            << c.name;
        EXPECT_FALSE(row.pushButton_EventSelect->icon().isNull());
        EXPECT_EQ(row.label_DelayTime->text(), QStringLiteral("120 MS"));
        EXPECT_EQ(row.label_CatchEventExplain->text(), QLatin1String(c.shown));
        EXPECT_EQ(row.getKeyCode(), QString::number(c.code));
        EXPECT_EQ(row.getDelay(), QStringLiteral("120"));
    }
}

// Right to left the row is mirrored whole: the line after the delay stands between the delay and
// the event, and the delay keeps to that line, also after a language change turns the direction.
TEST(EventRow, TheDelaysLineAndTextFaceTheEventInEitherDirection) {
    DCatchKeyAndMouseItem row(QStringLiteral("1"));
    row.setData(120, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"));
    row.resize(400, 46);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        row.setLayoutDirection(direction);
        row.show();
        QCoreApplication::processEvents();
        const QRect delay(row.frame_2->mapTo(&row, QPoint(0, 0)), row.frame_2->size());
        const QRect event(row.frame_3->mapTo(&row, QPoint(0, 0)), row.frame_3->size());
        const bool eventOnTheLeft = event.center().x() < delay.center().x();
        ASSERT_EQ(eventOnTheLeft, direction == Qt::RightToLeft);
        const QImage image = row.grab().toImage();
        // The line: the delay frame's column next to the event in the line's colour.
        const int lineX = eventOnTheLeft ? delay.left() : delay.right();
        EXPECT_EQ(image.pixelColor(lineX, delay.center().y()), QColor(52, 52, 86));
        const int outerX = eventOnTheLeft ? delay.right() : delay.left();
        EXPECT_NE(image.pixelColor(outerX, delay.center().y()), QColor(52, 52, 86));
        // The delay's text: in the half of its label next to the line.
        const QRect label(row.label_DelayTime->mapTo(&row, QPoint(0, 0)), row.label_DelayTime->size());
        int first = image.width();
        int last = -1;
        for (int x = label.left(); x <= label.right(); ++x) {
            for (int y = label.top(); y <= label.bottom(); ++y) {
                if (image.pixelColor(x, y).lightness() > 110) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        ASSERT_LT(first, last) << "no text drawn";
        if (eventOnTheLeft)
            EXPECT_LT(first - label.left(), label.right() - last);
        else
            EXPECT_GT(first - label.left(), label.right() - last);
    }
}

TEST(EventRow, LooksAndSignals) {
    DCatchKeyAndMouseItem row(QStringLiteral("1"));
    row.setData(5, QStringLiteral("key"), 4, QStringLiteral("A"), QStringLiteral("down"));
    EXPECT_EQ(row.look(), DCatchKeyAndMouseItem::Look::Plain);
    EXPECT_TRUE(row.frame->styleSheet().contains(QLatin1String("32,32,55")));
    row.setCurrentHighlight(true);
    EXPECT_TRUE(row.frame->styleSheet().contains(QLatin1String("rgb(255,143,31)")));
    EXPECT_TRUE(row.frame->styleSheet().contains(QLatin1String("42,42,65")));
    row.setCurrentHighlight(false);
    EXPECT_EQ(row.look(), DCatchKeyAndMouseItem::Look::Plain);
    EXPECT_FALSE(row.frame->styleSheet().contains(QLatin1String("rgb(255,143,31)")));
    row.setHighlight(true);
    EXPECT_EQ(row.look(), DCatchKeyAndMouseItem::Look::Highlighted);
    EXPECT_TRUE(row.frame->styleSheet().contains(QLatin1String("42,42,65")));
    row.setHighlight(false);
    EXPECT_TRUE(row.frame->styleSheet().contains(QLatin1String("32,32,55")));

    QSignalSpy clicks(&row, &DCatchKeyAndMouseItem::sigKeyOrMouseEventClick);
    QSignalSpy deletes(&row, &DCatchKeyAndMouseItem::sigDeleteKeyAndMouseEvent);
    row.resize(400, 46);
    row.show();
    QTest::mousePress(&row, Qt::RightButton, {}, QPoint(200, 20));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first(), (QList<QVariant>{"5", "key", "4", "A", "down"}));
    EXPECT_FALSE(row.pushButton_Delete->isVisible());
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(row.pushButton_Delete->isVisible());
    QTest::mouseClick(row.pushButton_Delete, Qt::LeftButton);
    EXPECT_EQ(deletes.count(), 1);
    // Given out again for another event, the row starts plain and without its delete button.
    row.setCurrentHighlight(true);
    row.reuse(QStringLiteral("9"));
    EXPECT_EQ(row.getMarkNum(), QStringLiteral("9"));
    EXPECT_EQ(row.look(), DCatchKeyAndMouseItem::Look::Plain);
    EXPECT_FALSE(row.pushButton_Delete->isVisible());
    QCoreApplication::sendEvent(&row, &enter);
    EXPECT_EQ(clicks.count(), 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&row, &leave);
    EXPECT_FALSE(row.pushButton_Delete->isVisible());
}

TEST(MacroRow, SelectionStyleAndPress) {
    DMacroListItem row;
    row.setMacro(QStringLiteral("4"), QStringLiteral("Jump"));
    EXPECT_EQ(row.label_MacroName->text(), QStringLiteral("Jump"));
    EXPECT_TRUE(row.frame_5->styleSheet().isEmpty());
    EXPECT_TRUE(row.styleSheet().contains(QLatin1String("#323232")));
    row.setSelected(false);
    EXPECT_TRUE(row.frame_5->styleSheet().contains(QLatin1String("rgb(52,52,86)")));
    EXPECT_TRUE(row.frame_5->styleSheet().contains(QLatin1String(":hover")));
    row.setSelected(true);
    EXPECT_TRUE(row.frame_5->styleSheet().contains(QLatin1String("rgb(42,42,65)")));
    EXPECT_FALSE(row.frame_5->styleSheet().contains(QLatin1String(":hover")));

    QSignalSpy clicks(&row, &DMacroListItem::sigMacroItemMouseClicked);
    row.resize(300, 46);
    row.show();
    // A double-click: its first press is reported, the double-click itself opens the name editor.
    QTest::mouseClick(row.label_MacroName, Qt::LeftButton);
    QTest::mouseDClick(row.label_MacroName, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first(), (QList<QVariant>{"4", "Jump"}));
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_ModifyName);
    EXPECT_EQ(row.lineEdit_MacroName->text(), QStringLiteral("Jump"));
    row.lineEdit_MacroName->setText(QStringLiteral("Left over"));
    QTest::mouseClick(row.pushButton_Cancel, Qt::LeftButton);
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_Default);
    EXPECT_EQ(row.label_MacroName->text(), QStringLiteral("Jump"));
    row.onMacroModifyNanme();
    EXPECT_EQ(row.lineEdit_MacroName->text(), QStringLiteral("Jump"));
}

// A name longer than the row ends in an ellipsis there, cut between letters, and is whole in the
// row's tip; one that fits is shown as it is, without a tip; a rename shows the new name the same way.
TEST(MacroRow, ALongNameEndsInAnEllipsisAndIsWholeInTheTip) {
    QWidget list;
    list.resize(300, 100);
    DMacroListItem row(&list);
    row.resize(300, 46);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list, 20000));
    const QString longName = QStringLiteral("Raid opener with every cooldown and the potion after it");
    struct Case {
        QString name;
        bool elided;
    };
    for (const Case& c :
         {Case{QStringLiteral("Macro1"), false}, Case{longName, true},
          Case{QString::fromUtf8("Макрос для рейда со всеми перезарядками и зельем"), true}}) {
        row.setMacro(QStringLiteral("1"), c.name);
        QCoreApplication::processEvents();
        const ElidedLabel* shown = row.label_MacroName;
        EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width())
            << c.name.toStdString();
        if (c.elided) {
            const QString cut = NameElide::plain(shown->text());
            EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << shown->text().toStdString();
            EXPECT_TRUE(c.name.startsWith(cut.chopped(1))) << shown->text().toStdString();
            EXPECT_EQ(shown->toolTip(), c.name);
        } else {
            EXPECT_EQ(shown->text(), c.name);
            EXPECT_TRUE(shown->toolTip().isEmpty());
        }
        EXPECT_EQ(shown->fullText(), c.name);
    }
}

TEST(MacroRow, RenameStoresAtOnceAndSaysWhenItCannot) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {4});
    DMacroListItem row;
    row.setXmlPath(file.constData());
    row.setMacro(QStringLiteral("4"), QStringLiteral("Macro4"));
    QSignalSpy empty(&row, &DMacroListItem::sigModifyMacroItemNameIsEmpty);
    QSignalSpy stored(&row, &DMacroListItem::sigModifyMacroItemNameSuccess);
    QSignalSpy failed(&row, &DMacroListItem::sigModifyMacroItemNameFailed);

    row.onMacroModifyNanme();
    row.lineEdit_MacroName->clear();
    row.on_pushButton_Save_clicked();
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_ModifyName);

    // Blanks are a name; an over-long name is cut whole and the row shows what is stored.
    const QString longName = QStringLiteral("   ") + QString(70, QChar(0x00E9));
    row.lineEdit_MacroName->setText(longName);
    row.on_pushButton_Save_clicked();
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_Default);
    const QString kept = QStringLiteral("   ") + QString(30, QChar(0x00E9));
    EXPECT_EQ(row.macroNameText(), kept);
    EXPECT_EQ(macroList(file), QStringList{"4:" + kept});

    // The macro went from the file behind the row's back: the rename fails and says so.
    CDravikXML_DeleteMacroNode(file.constData(), "4");
    row.onMacroModifyNanme();
    row.lineEdit_MacroName->setText(QStringLiteral("Gone"));
    row.on_pushButton_Save_clicked();
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_ModifyName);
    EXPECT_EQ(row.label_MacroName->text(), kept);
}

// As it was found: a Ukrainian name shown whole in the field lost its end after 31 letters in the
// store. The field takes no more than is stored, and the row and the file hold what it showed.
TEST(MacroRow, TheRenameFieldTakesNoMoreThanTheStoreKeeps) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {4});
    DMacroListItem row;
    row.setXmlPath(file.constData());
    row.setMacro(QStringLiteral("4"), QStringLiteral("Macro4"));
    row.onMacroModifyNanme();
    row.lineEdit_MacroName->selectAll();
    const QString typed = QString::fromUtf8("Макрос для швидкого перемикання зброї у грі");
    testsupport::typeText(row.lineEdit_MacroName, typed);
    const QString shown = row.lineEdit_MacroName->text();
    EXPECT_LE(shown.toUtf8().size(), DMacroOperations::maxNameBytes);
    EXPECT_TRUE(typed.startsWith(shown.trimmed())) << shown.toStdString();
    row.on_pushButton_Save_clicked();
    EXPECT_EQ(row.macroNameText(), shown);
    EXPECT_EQ(macroList(file), QStringList{"4:" + shown});

    // A name longer than the store keeps (a hand-edited file) opens as it would be stored.
    const QString longName = QString(40, QChar(0x0457));
    row.setMacro(QStringLiteral("4"), longName);
    row.onMacroModifyNanme();
    EXPECT_EQ(row.lineEdit_MacroName->text(), QString(31, QChar(0x0457)));
}

TEST(MacroRow, MenuHidesItsPopupBeforeItAsks) {
    DMacroListItem row;
    row.setMacro(QStringLiteral("2"), QStringLiteral("Dash"));
    row.resize(300, 46);
    row.show();
    QStringList order;
    QObject::connect(&row, &DMacroListItem::sigDeleteMacro, [&](QString index, QString name) {
        order << QStringLiteral("delete %1 %2 popup %3")
                     .arg(index, name,
                          row.popup()->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    });
    QObject::connect(&row, &DMacroListItem::sigExportMacroChildList,
                     [&](QString index, QString) { order << QStringLiteral("export %1").arg(index); });
    QTest::mouseClick(row.pushButton_MacroOperate, Qt::LeftButton);
    ASSERT_NE(row.popup(), nullptr);
    EXPECT_TRUE(row.popup()->isVisible());
    auto* menu = row.popup()->findChild<macroMenuToolWidget*>();
    ASSERT_NE(menu, nullptr);
    QTest::mouseRelease(menu->label_Delete, Qt::RightButton);
    QTest::mouseClick(row.pushButton_MacroOperate, Qt::LeftButton);
    QTest::mouseRelease(row.popup()->findChild<macroMenuToolWidget*>()->label_Export, Qt::LeftButton);
    QTest::mouseClick(row.pushButton_MacroOperate, Qt::LeftButton);
    QTest::mouseRelease(row.popup()->findChild<macroMenuToolWidget*>()->label_ModifyNanme, Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{"delete 2 Dash popup hidden", "export 2"}));
    EXPECT_EQ(row.stackedWidget->currentWidget(), row.page_ModifyName);
    flushDeletes();
    // Old pop-ups go; only the latest remains.
    EXPECT_EQ(row.findChildren<ArrowWidget*>().size(), 1);
}
