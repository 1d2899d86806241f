#pragma once
#include <QStyledItemDelegate>

// Draws the rows of a list of names a user gave (the drop-down lists of profiles and macros): a name
// wider than its row ends in an ellipsis where the name itself ends, in either writing direction
// (NameElide); Qt's own cut would put the ellipsis by the window's direction, or cut the middle.
class ElidedNameDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text a row of the option's place and font shows for the index.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // The option a row is drawn with: within the list's width, its name cut to the room.
    QStyleOptionViewItem prepared(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
