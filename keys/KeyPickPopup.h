// The pop-up of the remap and key-combination pages: an arrow pop-up of 1050 x 345 holding the
// virtual keyboard, opened above the page's key field with its arrow pointing at the field. It is
// kept on the screen: near a screen edge it moves inside and its arrow moves along to keep
// pointing at the field. Both widgets are children of the page.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class ArrowWidget;
class DVirtualKeyboardTool;
class QWidget;

class KeyPickPopup : public QObject {
    Q_OBJECT
public:
    static constexpr int width = 1050;
    static constexpr int height = 345;

    // mode 0 picks one key, 1 builds a combination (the virtual keyboard's modes).
    KeyPickPopup(int mode, QWidget* page);

    ArrowWidget* popup() const { return m_popup; }
    // The virtual keyboard, built on the first call (opening the pop-up builds it too).
    DVirtualKeyboardTool* keyboard();
    bool hasKeyboard() const { return m_keyboard != nullptr; }
    bool isShown() const;
    void setShown(bool shown);

    // Places the pop-up above the field, shows and activates it.
    void openAbove(QWidget* field);
    void hide();

    struct Placement {
        QPoint topLeft;
        int arrowPos; // left edge of the arrow, whose tip is 7 pixels further right
    };
    // Where the pop-up goes for the middle of the field's bottom edge (global coordinates): its
    // left edge 357 pixels left of it (its right edge 357 pixels right of it, right to left), its
    // top 375 pixels above it, both moved inside the available area, and the arrow where it points
    // at the field as near as the body allows.
    static Placement place(const QPoint& fieldBottomMiddle, const QRect& available,
                           Qt::LayoutDirection direction = Qt::LeftToRight);

signals:
    // The pop-up hid itself because the user clicked elsewhere.
    void sigHidden();
    // A key of the virtual keyboard was clicked.
    void keyClicked(int keyDec);

private:
    int m_mode;
    ArrowWidget* m_popup = nullptr;
    DVirtualKeyboardTool* m_keyboard = nullptr;
};
