#include "sideLightButtonCustom.h"

#include <QLinearGradient>
#include <QPainter>

sideLightButtonCustom::sideLightButtonCustom(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(segWidth, segHeight);
}

void sideLightButtonCustom::setSegmentSize(int width, int height) {
    segWidth = width;
    segHeight = height;
    setFixedSize(width, height);
}

void sideLightButtonCustom::setSegmentPosition(int x, int y) {
    segX = x;
    segY = y;
    segPoint = QPoint(x, y);
}

void sideLightButtonCustom::setSegmentInfo(int index, int validStatus) {
    segIndex = index;
    segValid = validStatus;
}

void sideLightButtonCustom::setLightColor(QColor color) {
    lightColor = color;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    // The bar runs along its longer side; a square segment has no direction and stays dark.
    QLinearGradient gradient;
    if (segHeight < segWidth)
        gradient = QLinearGradient(0, 0, segWidth, 0);
    else if (segWidth < segHeight)
        gradient = QLinearGradient(0, 0, 0, segHeight);
    else
        return;
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, lightColor);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, segWidth, segHeight), gradient);
}
