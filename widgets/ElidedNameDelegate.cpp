#include "ElidedNameDelegate.h"
#include "NameElide.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>

QStyleOptionViewItem ElidedNameDelegate::prepared(const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const {
    QStyleOptionViewItem out = option;
    initStyleOption(&out, index);
    // A list of one column lays a row out as wide as its name, past the list's edge where the name is
    // longer (the drop-down lists scroll only up and down): the row's room is what the list shows.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(out.widget)) {
        const QRect shown = view->viewport()->rect();
        out.rect.setLeft(std::max(out.rect.left(), shown.left()));
        out.rect.setRight(std::min(out.rect.right(), shown.right()));
    }
    const QWidget* widget = out.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &out, widget);
    // The style draws the text this far in from either side of its rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    out.text = NameElide::atEnd(out.fontMetrics, out.text, room.width() - 2 * margin);
    out.textElideMode = Qt::ElideNone;
    return out;
}

QString ElidedNameDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return prepared(option, index).text;
}

void ElidedNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    const QStyleOptionViewItem shown = prepared(option, index);
    const QWidget* widget = shown.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}
