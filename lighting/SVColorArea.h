// The colour knob of the lighting page: a hue disc inside a shade dial ring. A press inside the disc
// reports the colour shown under the pointer (sigGetRGB); pressing or dragging on the ring turns the
// dial (sigMoveingStatus, 0..100), which the page uses to darken the colour last picked. The knob
// holds no setting: sigMouseIsPress tells the page when a press starts and ends, so it saves once,
// at the release.
#pragma once

#include "ColorDial.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class SVColorArea : public QWidget {
    Q_OBJECT
public:
    explicit SVColorArea(QWidget* parent = nullptr);

    // The dial back to 0 (reported like a turn).
    void resetDial();
    // The marker goes to the place on the ring whose shade is the colour's brightness, wherever the
    // colour came from (palette, typed values, a record, the disc). Nothing is reported: the colour
    // is already the edited one, and turning the dial from there darkens it as usual.
    void showColour(const QColor& colour);
    double dialValue() const { return m_dial.value(); }

    // The colour displayed at a point of the screen; where the screen cannot be read (offscreen,
    // Wayland) the knob's own rendering at the same point of the knob. White when neither can be
    // read.
    QColor colourAt(const QPoint& globalPos, const QPoint& localPos);

public slots:
    void print2();
    void hueChangedSlot(int hue);

signals:
    void sigMouseIsPress(bool isMousePress);
    void svChangedSignal(int hue, int saturation, int value);
    void sigGetRGB(int R, int G, int B);
    void sigGetHexRGB(QString strHexRGB);
    void sigMoveingStatus(int valueRotate, int degRotate);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildDisc();
    void drawKnob(class QPainter& painter);
    void dialChanged();

    ColorDial m_dial;
    int m_hue = 0;
    int m_saturation = 0;
    int m_value = 0;
    QPixmap m_discPicture;
    QColor m_knobStartColor{255, 49, 53, 255};
    QColor m_knobEndColor{250, 250, 250, 255};
    QPoint m_pressGlobal;
    QPoint m_pressLocal;
};
