// A name too long for its room (elided where the room ends and where the name itself ends, whole in
// the tip, in either writing direction of the name and of the window), and the break points that keep a word
// of Chinese, Japanese or Korean whole where a label wraps.
#include "ElidedComboBox.h"
#include "ElidedLabel.h"
#include "NameElide.h"
#include "WordBreaks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

constexpr QChar kEllipsis(0x2026);

const QString kLatin = QStringLiteral("Evening raid profile with every light on and the macros");
const QString kCyrillic = QString::fromUtf8("Догий профіль для вечірніх ігор з усіма вогнями");
const QString kArabic = QString::fromUtf8("ملف التعريف الطويل جدا للألعاب المسائية مع كل الأضواء");

// Whether the ellipsis of a shown name is drawn where the name ends as it reads, in a line of the
// window's direction: right of a left-to-right name, left of a right-to-left one. Qt draws labels,
// combo boxes and list rows with this layout.
bool ellipsisAtTheNamesEnd(const QString& shown, const QString& name, Qt::LayoutDirection window,
                           const QFont& font) {
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setTextDirection(window);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(4000);
    layout.endLayout();
    int firstLetter = 0;
    while (firstLetter < shown.size() && !shown.at(firstLetter).isLetter())
        ++firstLetter;
    const int ellipsis = shown.lastIndexOf(kEllipsis);
    if (ellipsis < 0 || firstLetter >= shown.size())
        return false;
    const qreal atEllipsis = line.cursorToX(ellipsis);
    const qreal atStart = line.cursorToX(firstLetter);
    return name.isRightToLeft() ? atEllipsis < atStart : atEllipsis > atStart;
}

// What a cut name keeps: the start of the name, whole letters, one ellipsis at its end.
void expectCutAtTheEnd(const QString& shown, const QString& name) {
    const QString plain = NameElide::plain(shown);
    EXPECT_TRUE(plain.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_EQ(plain.count(kEllipsis), 1) << shown.toStdString();
    // Arabic keeps its last letter joined to the ellipsis with a zero-width joiner.
    const QString kept = QString(plain).remove(QChar(0x200D)).chopped(1);
    EXPECT_FALSE(kept.isEmpty()) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(kept)) << shown.toStdString();
}

// The one cut every elided name takes: Latin, Cyrillic and Arabic names in windows of either
// direction end in an ellipsis at their own end, within the width; a name that fits is untouched.
TEST(NameElide, ANameIsCutWhereItEndsInEitherDirection) {
    const QFont font;
    const QFontMetrics metrics(font);
    for (Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QString& name : {kLatin, kCyrillic, kArabic}) {
            SCOPED_TRACE(name.toStdString() + (window == Qt::RightToLeft ? " in RTL" : " in LTR"));
            for (int width : {60, 150, 250}) {
                const QString shown = NameElide::atEnd(metrics, name, width);
                expectCutAtTheEnd(shown, name);
                EXPECT_LE(metrics.horizontalAdvance(shown), width);
                EXPECT_TRUE(ellipsisAtTheNamesEnd(shown, name, window, font)) << width;
            }
            EXPECT_EQ(NameElide::atEnd(metrics, name, metrics.horizontalAdvance(name) + 1), name);
        }
    }
    // Mixed names read in the direction of their first letter.
    const QString latinFirst = QString::fromUtf8("Profile ملف التعريف الطويل جدا للألعاب المسائية");
    const QString shown = NameElide::atEnd(metrics, latinFirst, 150);
    EXPECT_TRUE(ellipsisAtTheNamesEnd(shown, latinFirst, Qt::RightToLeft, font)) << shown.toStdString();
}

// An elided label in a right-to-left window: "Догий профіль д…", the ellipsis after the cut.
TEST(ElidedLabel, ACutNameEndsInAnEllipsisAtItsOwnEndInEitherDirection) {
    for (Qt::LayoutDirection window : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QString& name : {kCyrillic, kArabic}) {
            ElidedLabel label;
            label.setLayoutDirection(window);
            label.setFullText(name);
            label.resize(140, 30);
            label.show();
            QCoreApplication::processEvents();
            expectCutAtTheEnd(label.text(), name);
            EXPECT_TRUE(ellipsisAtTheNamesEnd(label.text(), name, window, label.font()))
                << label.text().toStdString();
            EXPECT_EQ(label.toolTip(), name);
        }
    }
}

// A label with room for its name shows it whole: a name some fraction of a pixel wider than a whole
// number of pixels asked for the number rounded down and was cut ("Corvyn PL215…" in the header).
TEST(ElidedLabel, ANameWithRoomForItIsShownWhole) {
    QStringList names;
    for (const char* model : {"PL215BT", "T41", "HW5370", "Q28MVBT", "T584B", "T637", "VD49"})
        names << QStringLiteral("Corvyn %1").arg(QLatin1String(model)) << QStringLiteral("%1 RGB").arg(model);
    names << kCyrillic << kArabic;
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    auto* label = new ElidedLabel(&row);
    layout->addWidget(label);
    layout->addStretch(1);
    QFont bold = label->font();
    bold.setPointSize(14);
    bold.setBold(true);
    label->setFont(bold);
    row.resize(1200, 40);
    row.show();
    int fractional = 0;
    for (const QString& name : names) {
        label->setFullText(name);
        QCoreApplication::processEvents();
        const qreal width = QFontMetricsF(label->font()).horizontalAdvance(name);
        fractional += width != qFloor(width) ? 1 : 0;
        EXPECT_EQ(label->text(), name) << label->width() << " pixels for " << width;
        EXPECT_TRUE(label->toolTip().isEmpty());
    }
    ASSERT_GT(fractional, 0) << "the case needs a name of a fractional width";
}

TEST(ElidedComboBox, LongNameEndsInAnEllipsisWhereTheRoomEndsAndIsWholeInTheTip) {
    const QString longName = kLatin;
    const QString arabic = kArabic;
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ElidedComboBox box;
        box.setLayoutDirection(direction);
        box.setStyleSheet(
            QStringLiteral("QComboBox{border: 1px solid gray; border-radius: 8px; combobox-popup: 0;}"
                           " QComboBox::drop-down{width: 20px; border: none;}"));
        box.addItem(QStringLiteral("Profile1"));
        box.addItem(longName);
        box.addItem(arabic);
        box.setFixedWidth(120);
        box.show();
        QCoreApplication::processEvents();

        // A name that fits: as it is, no tip.
        EXPECT_EQ(box.shownText(), QStringLiteral("Profile1"));
        EXPECT_TRUE(box.toolTip().isEmpty());
        box.addItem(kCyrillic);
        for (const QString& name : {kCyrillic, longName, arabic}) {
            box.setCurrentText(name);
            const QString shown = box.shownText();
            expectCutAtTheEnd(shown, name);
            EXPECT_TRUE(ellipsisAtTheNamesEnd(shown, name, direction, box.font())) << shown.toStdString();
            EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width() - 20)
                << "ends before the arrow";
            EXPECT_GT(box.fontMetrics().horizontalAdvance(shown), box.width() / 3)
                << "uses the room there is";
            EXPECT_EQ(box.toolTip(), name);
        }
        // The open list cuts each name as the box does, at the name's own end.
        box.showPopup();
        QCoreApplication::processEvents();
        for (int row = 1; row < box.count(); ++row) {
            const QString shown = box.shownRowText(row);
            expectCutAtTheEnd(shown, box.itemText(row));
            EXPECT_TRUE(ellipsisAtTheNamesEnd(shown, box.itemText(row), direction, box.view()->font()))
                << shown.toStdString();
            EXPECT_LE(box.view()->fontMetrics().horizontalAdvance(shown), box.view()->viewport()->width());
        }
        EXPECT_EQ(box.shownRowText(0), QStringLiteral("Profile1"));
        box.hidePopup();
        // Wider again: the whole name, the tip gone.
        box.setFixedWidth(box.fontMetrics().horizontalAdvance(arabic) + 80);
        QCoreApplication::processEvents();
        EXPECT_EQ(box.shownText(), arabic);
        EXPECT_TRUE(box.toolTip().isEmpty());
        // The open list names each profile whole in its tip.
        for (int row = 0; row < box.count(); ++row)
            EXPECT_EQ(box.itemData(row, Qt::ToolTipRole).toString(), box.itemText(row));
        // Refilled with its signals blocked, as the profile list is: the tip follows as it is drawn.
        {
            const QSignalBlocker blocked(&box);
            box.setCurrentIndex(1);
        }
        box.setFixedWidth(120);
        box.repaint();
        EXPECT_EQ(box.toolTip(), longName);
        box.setItemText(1, QStringLiteral("Renamed"));
        EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("Renamed"));
    }
}

// The columns of the box's picture in its text field where the name leaves ink, bright letters on the
// dark field.
QList<int> inkColumns(const QImage& shot, const QRect& field) {
    QList<int> columns;
    for (int x = field.left(); x <= field.right(); ++x)
        for (int y = field.top() + 2; y <= field.bottom() - 2; ++y)
            if (QColor(shot.pixel(x, y)).red() > 90) {
                columns << x;
                break;
            }
    return columns;
}

// The width of the ink a text leaves drawn with room all round.
int inkWidth(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 40, metrics.height() + 8, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setLayoutDirection(direction);
    painter.drawText(canvas.rect(), Qt::AlignCenter, text);
    painter.end();
    const QList<int> ink = inkColumns(canvas, canvas.rect().adjusted(0, -2, 0, 2));
    return ink.isEmpty() ? 0 : ink.last() - ink.first() + 1;
}

// A cut name with no spaces in a box with a rounded border and its own arrow, as the profile box is
// drawn: at every width the name's ink stays inside the field, its first letter whole at the arrow's
// side in a right-to-left window and its ellipsis whole at the far side in a left-to-right one. The
// style under the style sheet drew the label in a field 3 pixels narrower than the one the cut was
// measured for, and the first letter lost its side.
TEST(ElidedComboBox, ACutNameIsDrawnWholeInsideTheBoxInEitherDirection) {
    const QString name = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        ElidedComboBox box;
        box.setLayoutDirection(direction);
        box.setStyleSheet(QStringLiteral(
            "QComboBox{border: 1px solid rgb(52,52,86); border-radius: 8px; color: rgb(175,175,175);"
            " background-color: rgb(26,27,49); combobox-popup: 0;}"
            " QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: center right; width: "
            "20px;"
            " border: none; background: transparent;}"));
        box.addItem(name);
        box.show();
        int cut = 0;
        for (int width = 110; width <= 170; ++width) {
            box.setFixedWidth(width);
            QCoreApplication::processEvents();
            const QString shown = box.shownText();
            ASSERT_TRUE(NameElide::plain(shown).endsWith(kEllipsis)) << width;
            QStyleOptionComboBox option;
            option.initFrom(&box);
            option.editable = false;
            const QRect field =
                box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
            const QList<int> ink = inkColumns(box.grab().toImage(), field);
            ASSERT_FALSE(ink.isEmpty()) << width;
            // A letter cut by an edge leaves less ink than the shown text drawn with room all round.
            const int drawn = ink.last() - ink.first() + 1;
            const int whole = inkWidth(shown, box.font(), direction);
            cut += drawn + 1 < whole ? 1 : 0;
            EXPECT_GE(drawn + 1, whole)
                << width << " pixels: ink from " << ink.first() << " to " << ink.last()
                << " in the field from " << field.left() << " to " << field.right();
        }
        EXPECT_EQ(cut, 0);
    }
}

// The lines a word-wrapped label of the width would show the text on.
QStringList linesAt(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << WordBreaks::plain(text.mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    return lines;
}

TEST(WordBreaks, WrappedLabelsBreakBetweenWordsOnly) {
    const struct {
        const char* text;
        QStringList lines; // at a width too narrow for the whole text
    } cases[] = {
        {"キーボードのスリープ：", {QString::fromUtf8("キーボードの"), QString::fromUtf8("スリープ：")}},
        {"ライトのスリープ：", {QString::fromUtf8("ライトの"), QString::fromUtf8("スリープ：")}},
        {"键盘休眠：", {QString::fromUtf8("键盘休眠：")}},
        {"灯光进入休眠：", {QString::fromUtf8("灯光进入休眠：")}},
        {"키보드 절전 모드:", {QString::fromUtf8("키보드 절전"), QString::fromUtf8("모드:")}},
    };
    QFont font = QApplication::font();
    font.setPointSize(10);
    const QFontMetrics metrics(font);
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString joined = WordBreaks::keepWordsWhole(text);
        EXPECT_EQ(WordBreaks::plain(joined), text);
        // Narrow enough that Qt would break the longest word.
        int width = 0;
        for (const QString& line : c.lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        // A little wider than the longest line, where Qt alone would take a letter or two more.
        width = std::min(width + metrics.horizontalAdvance(text.at(0)) * 3 / 2,
                         metrics.horizontalAdvance(text) - 1);
        if (c.lines.size() == 1)
            width = metrics.horizontalAdvance(text) * 2 / 3;
        EXPECT_EQ(linesAt(joined, font, width), c.lines) << c.text;
        if (!text.contains(QLatin1Char(' '))) {
            EXPECT_NE(linesAt(text, font, width), c.lines)
                << c.text << ": Qt breaks it inside a word by itself";
        }
    }
    // Text of other scripts comes back as it is.
    for (const char* other : {"Keyboard into sleep:", "Клавиатура в спящий режим:", "سكون لوحة المفاتيح:"})
        EXPECT_EQ(WordBreaks::keepWordsWhole(QString::fromUtf8(other)), QString::fromUtf8(other));
}

} // namespace
