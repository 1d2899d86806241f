// The arithmetic of the stepped slider: evenly spaced ticks along a line and a knob that always
// rests on one. Pixel positions in the slider's own coordinates; no widget needed.
#pragma once

#include <QVector>

class SliderTicks {
public:
    // What a press or move did: the tick index the knob was put on (-1 for none), and whether the
    // slider must repaint.
    struct Outcome {
        int index = -1;
        bool repaint = false;
    };

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int margin() const { return m_margin; }
    void setMargin(int margin) { m_margin = margin; }
    int steps() const { return m_steps; }
    const QVector<int>& tickPositions() const { return m_ticks; }
    int lineEnd() const { return m_lineEnd; }
    int knobX() const { return m_knobX; }

    // n + 1 ticks; n of 0 or below is ignored. The knob stays where it is.
    void setSteps(int n);
    // Puts the knob on tick i (not validated: the caller passes 0 to steps()).
    void setCurrentIndex(int i);

    // A press snaps to a tick within 4 pixels, else moves the knob one tick towards the press.
    Outcome press(int x);
    // A drag snaps to a tick within 4 pixels and otherwise leaves the knob where it was.
    Outcome move(int x);

private:
    int spacing() const;
    int snapIndex(int x) const;

    int m_width = 130;
    int m_margin = 10;
    int m_steps = 5;
    QVector<int> m_ticks;
    int m_lineEnd = 120;
    int m_knobX = 10;
};
