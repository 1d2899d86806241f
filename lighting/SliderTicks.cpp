#include "SliderTicks.h"

int SliderTicks::spacing() const {
    return (m_width - 2 * m_margin) / m_steps;
}

void SliderTicks::setSteps(int n) {
    // A negative count would leave no tick at all for the knob to rest on.
    if (n <= 0)
        return;
    m_steps = n;
    const int s = spacing();
    m_ticks.clear();
    for (int i = 0; i <= n; ++i)
        m_ticks.append(m_margin + i * s);
    m_lineEnd = m_ticks.last();
}

void SliderTicks::setCurrentIndex(int i) {
    m_knobX = i * spacing() + m_margin;
}

int SliderTicks::snapIndex(int x) const {
    for (int i = 0; i < m_ticks.size(); ++i) {
        const int t = m_ticks[i];
        if (x - 5 < t && t < x + 5)
            return i;
    }
    return -1;
}

SliderTicks::Outcome SliderTicks::press(int x) {
    Outcome out;
    const int snapped = snapIndex(x);
    if (snapped >= 0) {
        m_knobX = m_ticks[snapped];
        return {snapped, true};
    }
    if (x == m_knobX)
        return out;
    out.repaint = true;
    if (x > m_knobX) {
        for (int i = 0; i < m_ticks.size(); ++i) {
            if (m_ticks[i] > m_knobX) {
                m_knobX = m_ticks[i];
                out.index = i;
                break;
            }
        }
    } else {
        for (int i = m_ticks.size() - 1; i >= 0; --i) {
            if (m_ticks[i] < m_knobX) {
                m_knobX = m_ticks[i];
                out.index = i;
                break;
            }
        }
    }
    return out;
}

SliderTicks::Outcome SliderTicks::move(int x) {
    const int snapped = snapIndex(x);
    if (snapped >= 0)
        m_knobX = m_ticks[snapped];
    return {snapped, true};
}
