#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QToolButton>
#include <QVariant>

#include <cmath>

namespace {

const QChar kEllipsis(0x2026);

QRect inTop(const QWidget* w, const QWidget* top, const QRect& r) {
    return w == top ? r : r.translated(w->mapTo(top, QPoint(0, 0)));
}

// The part of the widget its ancestors let show: a list scrolled, a frame smaller than its child.
QRect visiblePart(const QWidget* w, const QWidget* top) {
    QRect r = inTop(w, top, w->rect());
    for (const QWidget* p = w; p != top && p->parentWidget(); p = p->parentWidget())
        r &= inTop(p->parentWidget(), top, p->parentWidget()->rect());
    return r;
}

// The part of the widget its ancestors leave on show, in its own coordinates. A list's viewport
// hides what is scrolled away rather than cut, in the directions its scroll bars scroll.
QRect shownArea(const QWidget* w, const QWidget* top) {
    QRect r = w->rect();
    bool acrossCuts = true, downCuts = true;
    for (const QWidget* p = w; p != top && p->parentWidget() && (acrossCuts || downCuts);
         p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        const QRect parentRect(-w->mapTo(parent, QPoint(0, 0)), parent->size());
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        if (area && area->viewport() == parent) {
            acrossCuts = acrossCuts && !area->horizontalScrollBar()->isVisible();
            downCuts = downCuts && !area->verticalScrollBar()->isVisible();
        }
        if (acrossCuts) {
            r.setLeft(std::max(r.left(), parentRect.left()));
            r.setRight(std::min(r.right(), parentRect.right()));
        }
        if (downCuts) {
            r.setTop(std::max(r.top(), parentRect.top()));
            r.setBottom(std::min(r.bottom(), parentRect.bottom()));
        }
    }
    return r;
}

bool scrollsItsText(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (p->inherits("TextMoveWidget"))
            return true;
    return false;
}

// A folder of this machine that Qt's own file dialog shows (its look-in box): as long as the
// machine's paths are, and neither the program's text nor Qt's words, so no room fits it everywhere.
bool machinePathOfFileDialog(const QWidget* w, const QString& text) {
    return qobject_cast<const QFileDialog*>(w->window()) && QDir::isAbsolutePath(text.trimmed());
}

bool transparentText(const QWidget* w) {
    return w->palette().color(w->foregroundRole()).alpha() == 0;
}

QString withoutMnemonics(QString text) {
    // "&&" shows one ampersand, a single one marks the next letter.
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0xE000), QLatin1Char('&'));
}

// The whole text is in the widget's tip, so an elided one can still be read. A cut name is held in
// a direction isolate (U+2066..U+2069), which is not part of the name.
bool elidedWithTip(const QWidget* w, const QString& shown) {
    QString kept = shown.left(shown.indexOf(kEllipsis));
    kept.remove(QRegularExpression(QStringLiteral("[\\x{2066}-\\x{2069}]")));
    kept = kept.trimmed();
    return !w->toolTip().isEmpty() && w->toolTip() != shown && w->toolTip().startsWith(kept);
}

void judgeWidth(ShownText& s, int needed, int room) {
    if (needed > room)
        s.fault = QStringLiteral("cut: %1 px wide in %2 px").arg(needed).arg(room);
}

// A line's box is as high as its fonts with their leading; what a widget may not cut is the ink of
// the letters (an Arabic text's dots below, its marks above), laid out as the painter lays them out
// from the top of the text's rectangle, with every font that stands in for a letter.
void judgeInk(ShownText& s, const QFont& font, const QRect& shown) {
    QTextLayout layout(QString(s.text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    // A run's own rectangle is its line's; the ink is each glyph's box at its place.
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> places = run.positions();
        for (int i = 0; i < glyphs.size(); ++i)
            ink |= run.rawFont().boundingRect(glyphs[i]).translated(places[i]);
    }
    // A glyph's box may stand a pixel off its ink, which antialiasing fades anyway.
    const int top = s.rect.top() + int(std::floor(ink.top())) + 1;
    const int bottom = s.rect.top() + int(std::ceil(ink.bottom())) - 2;
    if (top < shown.top() || bottom > shown.bottom())
        s.fault = QStringLiteral("cut: letters from %1 to %2 px where %3 to %4 px show")
                      .arg(top)
                      .arg(bottom)
                      .arg(shown.top())
                      .arg(shown.bottom());
}

ShownText fromLabel(const QLabel* label, const QRect& shown) {
    ShownText s;
    if (label->movie() || !label->pixmap(Qt::ReturnByValue).isNull() || label->text().trimmed().isEmpty())
        return s;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    s.text = rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText().trimmed() : label->text();
    // Where QLabel lays its text out: inside its frame and margin, indented on its aligned side.
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    // A plain text's alignment follows the direction of its own letters, a rich one the widget's.
    const Qt::LayoutDirection direction =
        rich ? label->layoutDirection() : (s.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const Qt::Alignment align = QStyle::visualAlignment(direction, label->alignment());
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    s.room = room;
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        doc.setTextWidth(label->wordWrap() ? room.width() : -1);
        const QSize size(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
        s.rect = QStyle::alignedRect(direction, align, size, room);
    } else {
        // A label that names a buddy shows its "&" as the underline of the shortcut letter.
        const bool mnemonic = label->buddy() != nullptr;
        const int flags =
            int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0) | (mnemonic ? Qt::TextShowMnemonic : 0);
        s.rect = label->fontMetrics().boundingRect(room, flags, s.text);
        if (mnemonic)
            s.text = withoutMnemonics(s.text);
    }
    judgeWidth(s, s.rect.width(), room.width());
    if (s.fault.isEmpty() && label->wordWrap() && s.rect.height() > room.height())
        s.fault = QStringLiteral("cut: %1 px high in %2 px").arg(s.rect.height()).arg(room.height());
    else if (s.fault.isEmpty() && !rich && !label->wordWrap())
        judgeInk(s, label->font(), shown);
    return s;
}

QStyleOptionButton buttonOption(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (b->isDown())
        opt.state |= QStyle::State_Sunken;
    if (b->isChecked())
        opt.state |= QStyle::State_On;
    else if (b->isCheckable())
        opt.state |= QStyle::State_Off;
    if (const auto* push = qobject_cast<const QPushButton*>(b)) {
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return opt;
}

ShownText fromButton(const QAbstractButton* b, const QRect& shown) {
    ShownText s;
    s.text = withoutMnemonics(b->text());
    if (s.text.trimmed().isEmpty())
        return s;
    const auto* tool = qobject_cast<const QToolButton*>(b);
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    const QStyleOptionButton opt = buttonOption(b);
    const QFontMetrics fm = b->fontMetrics();
    // A key of the soft keyboard may hold two lines.
    const QSize textSize = fm.size(Qt::TextShowMnemonic, b->text());
    int needed = textSize.width();
    Qt::Alignment align = Qt::AlignCenter;
    if (qobject_cast<const QRadioButton*>(b)) {
        s.room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else if (qobject_cast<const QCheckBox*>(b)) {
        s.room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        align = Qt::AlignLeft | Qt::AlignVCenter;
    } else {
        // Inside the border and the padding of its style sheet.
        s.room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull() && (!tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon))
            needed += b->iconSize().width() + 4;
    }
    s.rect = QStyle::alignedRect(b->layoutDirection(), align, QSize(needed, textSize.height()), s.room);
    judgeWidth(s, needed, s.room.width());
    if (s.fault.isEmpty())
        judgeInk(s, b->font(), shown);
    return s;
}

ShownText fromComboBox(const QComboBox* combo) {
    ShownText s;
    if (combo->isEditable())
        return s; // its line edit is looked at on its own
    s.text = combo->currentIndex() < 0 ? combo->placeholderText() : combo->currentText();
    if (s.text.trimmed().isEmpty())
        return s;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = false;
    opt.frame = combo->hasFrame();
    opt.currentText = s.text;
    opt.currentIcon = combo->itemIcon(combo->currentIndex());
    opt.iconSize = combo->iconSize();
    s.room = combo->style()
                 ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo)
                 .adjusted(1, 0, -1, 0);
    // A combo box of names that elides the current one where its room ends (ElidedComboBox) shows
    // that; whether the whole name is in its tip is judged as for every elided text.
    if (combo->inherits("ElidedComboBox"))
        s.text = combo->fontMetrics().elidedText(s.text, Qt::ElideRight, std::max(s.room.width(), 0));
    int needed = combo->fontMetrics().horizontalAdvance(s.text);
    if (!opt.currentIcon.isNull())
        needed += opt.iconSize.width() + 4;
    s.rect = QStyle::alignedRect(combo->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                 QSize(needed, combo->fontMetrics().height()), s.room);
    judgeWidth(s, needed, s.room.width());
    return s;
}

ShownText fromLineEdit(const QLineEdit* edit) {
    // What the user typed scrolls inside the field; the placeholder is the program's, and Qt
    // elides it when it does not fit.
    ShownText s;
    if (!edit->text().isEmpty() || edit->placeholderText().trimmed().isEmpty())
        return s;
    s.text = edit->placeholderText();
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    // QLineEdit keeps two pixels beside its text and one above and below.
    s.room = edit->style()
                 ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                 .marginsRemoved(edit->textMargins())
                 .adjusted(2, 1, -2, -1);
    const int needed = edit->fontMetrics().horizontalAdvance(s.text);
    s.rect = QStyle::alignedRect(edit->layoutDirection(),
                                 QStyle::visualAlignment(edit->layoutDirection(), edit->alignment()),
                                 QSize(needed, edit->fontMetrics().height()), s.room);
    judgeWidth(s, needed, s.room.width());
    return s;
}

// A widget that paints its own text says so with the property "paintedText"; its whole box is
// where the text is, as it covers what lies under it.
ShownText fromPainted(const QWidget* w) {
    ShownText s;
    s.text = w->property("paintedText").toString();
    s.rect = s.room = w->rect();
    return s;
}

ShownText judged(const QWidget* w, const QRect& shown) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return fromLabel(label, shown);
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return fromButton(button, shown);
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return fromComboBox(combo);
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return fromLineEdit(edit);
    if (w->property("paintedText").isValid())
        return fromPainted(w);
    return {};
}

bool related(const QWidget* a, const QWidget* b) {
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

} // namespace

QString widgetPath(const QWidget* widget, const QWidget* top) {
    QStringList names;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
        if (w == top)
            break;
    }
    return names.join(QLatin1Char('/'));
}

QVector<ShownText> shownTexts(const QWidget& top) {
    QVector<ShownText> out;
    QVector<QRect> seen; // the visible part of each text, for the overlaps
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&top));
    for (const QWidget* w : widgets) {
        if (!(w == &top ? top.isVisible() : w->isVisibleTo(&top)) || w->window() != top.window())
            continue;
        const QRect shown = shownArea(w, &top);
        ShownText s = judged(w, shown);
        if (s.text.trimmed().isEmpty() || transparentText(w) || machinePathOfFileDialog(w, s.text))
            continue;
        // Room enough in the widget, but the widget itself cut by what holds it.
        if (s.fault.isEmpty() && (s.rect.left() < shown.left() || s.rect.right() > shown.right()))
            s.fault = QStringLiteral("cut: its widget shows %1 of its %2 px")
                          .arg(shown.width())
                          .arg(s.rect.width());
        s.widget = w;
        s.path = widgetPath(w, &top);
        s.rect = inTop(w, &top, s.rect);
        s.room = inTop(w, &top, s.room);
        if (scrollsItsText(w))
            s.fault.clear();
        else if (s.text.contains(kEllipsis) && !elidedWithTip(w, s.text) && s.fault.isEmpty())
            s.fault = QStringLiteral("elided, and the whole text is in no tip");
        out.append(s);
        seen.append(s.rect & visiblePart(w, &top));
    }
    for (int i = 0; i < out.size(); ++i) {
        for (int j = i + 1; j < out.size(); ++j) {
            const QRect both = seen[i] & seen[j];
            if (both.width() < 2 || both.height() < 2 || related(out[i].widget, out[j].widget))
                continue;
            // Told once, on the later one.
            if (out[j].fault.isEmpty())
                out[j].fault = QStringLiteral("lies on \"%1\" (%2)").arg(out[i].text, out[i].path);
        }
    }
    return out;
}
