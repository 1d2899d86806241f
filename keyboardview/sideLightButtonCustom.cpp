#include "sideLightButtonCustom.h"

#include "keyColorRgbFrameItem.h"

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
    // Handed on every preview tick: an unchanged colour costs no painting.
    if (color == lightColor)
        return;
    lightColor = color;
    if (lightLayer)
        lightLayer->buttonChanged(this);
    else
        update();
}

void sideLightButtonCustom::setLightLayer(keyColorRgbFrameItem* layer) {
    lightLayer = layer;
    update();
}

void sideLightButtonCustom::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    if (lightLayer)
        return;
    QPainter painter(this);
    paintGlow(painter);
}

QImage sideLightButtonCustom::glowCoverage() const {
    QImage image(segWidth, segHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintGlowIn(painter, Qt::white);
    return image;
}

void sideLightButtonCustom::paintGlow(QPainter& painter) const {
    paintGlowIn(painter, lightColor);
}

void sideLightButtonCustom::paintGlowIn(QPainter& painter, const QColor& color) const {
    // The bar runs along its longer side; a square segment has no direction and stays dark.
    QLinearGradient gradient;
    if (segHeight < segWidth)
        gradient = QLinearGradient(0, 0, segWidth, 0);
    else if (segWidth < segHeight)
        gradient = QLinearGradient(0, 0, 0, segHeight);
    else
        return;
    gradient.setColorAt(0, Qt::transparent);
    gradient.setColorAt(0.5, color);
    gradient.setColorAt(1, Qt::transparent);
    gradient.setSpread(QGradient::RepeatSpread);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 0, segWidth, segHeight), gradient);
}
