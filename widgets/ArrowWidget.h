#pragma once
#include <QColor>
#include <QDialog>
#include <QPainterPath>

class QGraphicsDropShadowEffect;

// A frameless pop-up with a rounded dark body, a drop shadow and a small arrow on its top
// (direction 0) or bottom (direction 1) edge pointing at the control it belongs to; any other
// direction draws no arrow. It carries one content widget. Shown and activated, it closes as soon
// as the user clicks anywhere else.
class ArrowWidget : public QDialog {
    Q_OBJECT
public:
    explicit ArrowWidget(int direction, QWidget* parent = nullptr);

    void setWidgetSize(int w, int h);
    // As wide as its content asks, never narrower than minWidth; the height stays. For a tip whose
    // text is longer in some languages than the width its owner gave it.
    void fitWidthToContent(int minWidth);
    void setArrowPos(int x);
    void setContentWidget(QWidget* content);
    bool getShowStatus() const { return m_shown; }
    void setShowStatus(bool shown) { m_shown = shown; }
    // Closes a shown pop-up as a click elsewhere does: hidden, and sigArrowWidgetHide told, so the
    // owner ends what it started with it.
    void dismiss();

    int arrowPos() const { return m_arrowPos; }
    int direction() const { return m_direction; }
    QColor bodyColor() const { return m_bodyColor; }
    // What the pop-up paints: its body and arrow, in its own coordinates.
    QPainterPath shape() const;

signals:
    void sigArrowWidgetHide();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_arrowPos = 50;
    int m_direction = 1;
    QColor m_bodyColor;
    bool m_shown = false;
};
