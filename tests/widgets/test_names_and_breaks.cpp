// A name too long for its combo box (elided where the room ends, whole in the tip, in either
// writing direction), and the break points that keep a word of Chinese, Japanese or Korean whole
// where a label wraps.
#include "ElidedComboBox.h"
#include "WordBreaks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QSignalBlocker>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

constexpr QChar kEllipsis(0x2026);

TEST(ElidedComboBox, LongNameEndsInAnEllipsisWhereTheRoomEndsAndIsWholeInTheTip) {
    const QString longName = QStringLiteral("Evening raid profile with every light on and the macros");
    const QString arabic = QString::fromUtf8("ملف التعريف الطويل جدا للألعاب المسائية مع كل الأضواء");
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        ElidedComboBox box;
        box.setLayoutDirection(direction);
        box.setStyleSheet(QStringLiteral("QComboBox{border: 1px solid gray; border-radius: 8px;}"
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
        for (const QString& name : {longName, arabic}) {
            box.setCurrentText(name);
            const QString shown = box.shownText();
            EXPECT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
            // Arabic keeps its last letter joined to the ellipsis with a zero-width joiner.
            EXPECT_TRUE(name.startsWith(QString(shown).remove(QChar(0x200D)).chopped(1))) << shown.toStdString();
            EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width() - 20)
                << "ends before the arrow";
            EXPECT_GT(box.fontMetrics().horizontalAdvance(shown), box.width() / 3) << "uses the room there is";
            EXPECT_EQ(box.toolTip(), name);
        }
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
            EXPECT_NE(linesAt(text, font, width), c.lines) << c.text << ": Qt breaks it inside a word by itself";
        }
    }
    // Text of other scripts comes back as it is.
    for (const char* other : {"Keyboard into sleep:", "Клавиатура в спящий режим:", "سكون لوحة المفاتيح:"})
        EXPECT_EQ(WordBreaks::keepWordsWhole(QString::fromUtf8(other)), QString::fromUtf8(other));
}

} // namespace
