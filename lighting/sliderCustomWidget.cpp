#include "sliderCustomWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

sliderCustomWidget::sliderCustomWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(130, 30);
    m_ticks.setWidth(130);
}

void sliderCustomWidget::setSliderSize(int width, int height) {
    setFixedSize(width, height);
    m_ticks.setWidth(width);
    m_knobY = height / 2 - 1;
    m_lineY = height / 2;
}

void sliderCustomWidget::setMargin(int margin) {
    m_ticks.setMargin(margin);
}

void sliderCustomWidget::setSteps(int n) {
    m_ticks.setSteps(n);
}

void sliderCustomWidget::setCurrentIndex(int i) {
    m_ticks.setCurrentIndex(i);
    update();
}

void sliderCustomWidget::apply(SliderTicks::Outcome outcome) {
    if (outcome.index >= 0)
        emit sigBackCurrentPositionNum(outcome.index);
    if (outcome.repaint)
        update();
}

int sliderCustomWidget::tickX(int x) const {
    return isRightToLeft() ? width() - x : x;
}

void sliderCustomWidget::mousePressEvent(QMouseEvent* event) {
    m_dragging = false;
    apply(m_ticks.press(tickX(event->pos().x())));
}

void sliderCustomWidget::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking a move comes only with a button held.
    m_dragging = event->buttons() != Qt::NoButton;
    apply(m_ticks.move(tickX(event->pos().x())));
}

void sliderCustomWidget::mouseReleaseEvent(QMouseEvent*) {
    if (!m_dragging)
        return;
    m_dragging = false;
    emit sigDragFinished();
}

void sliderCustomWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isRightToLeft()) {
        // Drawn as tickX reads the pointer: mirrored about the middle.
        painter.translate(width(), 0);
        painter.scale(-1, 1);
    }
    QPen pen(QBrush(m_lineColor), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.drawLine(m_ticks.margin(), m_lineY, m_ticks.lineEnd(), m_lineY);
    pen.setColor(m_tickColor);
    painter.setPen(pen);
    for (int t : m_ticks.tickPositions())
        painter.drawLine(t, m_lineY - 3, t, m_lineY - 1);
    const int knobX = m_ticks.knobX();
    QRadialGradient gradient(knobX, m_knobY, 6, knobX, m_knobY);
    gradient.setColorAt(0, m_knobColor);
    gradient.setColorAt(1, Qt::transparent);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(knobX - 6, m_knobY - 6, 12, 12);
}
