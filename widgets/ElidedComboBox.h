#pragma once
#include <QComboBox>

// A combo box of names a user gave (profiles, macros): the current name wider than the box ends in an
// ellipsis where the room inside the box ends (before the arrow) and is whole in the box's tip; one
// that fits is shown as it is, with no tip. Each name of the open list has its whole name as tip and
// is cut where it ends like the box's (ElidedNameDelegate).
class ElidedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    // The text the box shows now: the current name, elided to the room there is.
    QString shownText() const;
    // The text a row of the open list shows: its name, elided to the row's room.
    QString shownRowText(int row) const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void updateTip();
    // Where the current name is drawn, and the room it has there.
    QRect textField() const;
    int textRoom() const;
};
