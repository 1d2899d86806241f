#include "ElidedComboBox.h"
#include "ElidedNameDelegate.h"
#include "NameElide.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentTextChanged, this, [this] { updateTip(); });
    // A name of the open list carries itself whole as its tip, however the list cuts it.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                for (int row = first; row <= last; ++row)
                    setItemData(row, itemText(row), Qt::ToolTipRole);
            });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                for (int row = from.row(); row <= to.row(); ++row)
                    if (itemData(row, Qt::ToolTipRole).toString() != itemText(row))
                        setItemData(row, itemText(row), Qt::ToolTipRole);
            });
}

QRect ElidedComboBox::textField() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

int ElidedComboBox::textRoom() const {
    // The label one pixel in from either side of the field, as it is drawn.
    return std::max(textField().width() - 2, 0);
}

QString ElidedComboBox::shownText() const {
    return NameElide::atEnd(fontMetrics(), currentText(), textRoom());
}

QString ElidedComboBox::shownRowText(int row) const {
    const auto* names = qobject_cast<const ElidedNameDelegate*>(itemDelegate());
    const QAbstractItemView* list = view();
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    if (names == nullptr || !index.isValid())
        return itemText(row);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.widget = list;
    option.rect = list->visualRect(index);
    if (option.rect.isEmpty())
        option.rect = QRect(0, 0, list->viewport()->width(), 1);
    return names->shownText(option, index);
}

void ElidedComboBox::updateTip() {
    const QString whole = currentText();
    setToolTip(shownText() == whole ? QString() : whole);
}

void ElidedComboBox::paintEvent(QPaintEvent*) {
    // The names are often refilled with the box's signals blocked: the tip is settled as drawn.
    updateTip();
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // The name is drawn here, in the field the cut was measured for. A style sheet's style hands the
    // label to the desktop style underneath, which draws it in a field of its own, 3 pixels narrower:
    // a cut name ran past that field's edge and lost the side of its first letter in a right-to-left
    // window, where it stands against the arrow.
    const QRect field = textField();
    painter.setClipRect(field);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(field.adjusted(1, 0, -1, 0),
                     int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter)),
                     shownText());
}

void ElidedComboBox::showPopup() {
    // The open list cuts its names where they end, as the box does. Given as the list first opens:
    // given in the constructor, before the owner's style sheet, the list's scroll bar lost the
    // sheet's look.
    if (qobject_cast<ElidedNameDelegate*>(itemDelegate()) == nullptr)
        setItemDelegate(new ElidedNameDelegate(this));
    QComboBox::showPopup();
}

void ElidedComboBox::resizeEvent(QResizeEvent* event) {
    QComboBox::resizeEvent(event);
    updateTip();
}

void ElidedComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    // A style sheet's font or padding arrives after the names were set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LayoutDirectionChange)
        updateTip();
}
