// The small stepped slider of the lighting page (brightness, speed): a line with tick marks and a
// round knob that always rests on a tick. It holds no setting: the user's tick goes out through
// sigBackCurrentPositionNum and the page decides what it means. Right to left it is mirrored, as
// the desktop's own sliders are: the first tick at the right end, the steps growing to the left.
#pragma once

#include "SliderTicks.h"

#include <QColor>
#include <QWidget>

class sliderCustomWidget : public QWidget {
    Q_OBJECT
public:
    explicit sliderCustomWidget(QWidget* parent = nullptr);

    void setSliderSize(int width, int height);
    void setMargin(int margin);
    void setSteps(int n);
    void setCurrentIndex(int i);

    const SliderTicks& ticks() const { return m_ticks; }
    int lineY() const { return m_lineY; }
    int knobY() const { return m_knobY; }
    // A button is held and the pointer has moved since the press: the ticks it gives are a drag's.
    bool isDragging() const { return m_dragging; }

signals:
    void sigBackCurrentPositionNum(int currPositionIndex);
    // The button of a drag was released.
    void sigDragFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void apply(SliderTicks::Outcome outcome);
    // A pixel column of the widget as a position along the ticks, which run from the left end in
    // a left-to-right widget and from the right end in a right-to-left one.
    int tickX(int x) const;

    SliderTicks m_ticks;
    bool m_dragging = false;
    int m_lineY = 15;
    int m_knobY = 14;
    QColor m_lineColor{138, 128, 128, 255};
    QColor m_tickColor{138, 128, 128, 255};
    QColor m_knobColor{255, 143, 31, 255};
};
