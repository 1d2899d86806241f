#include "dragShowArea.h"

#include <QMouseEvent>
#include <QPainter>

dragShowArea::dragShowArea(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dragShowArea"));
    setMouseTracking(true);
}

void dragShowArea::setDragEnabled(bool on) {
    dragEnabled = on;
    if (!on && dragging) {
        dragging = false;
        update();
    }
}

void dragShowArea::setOneKeyMode(bool on) {
    oneKeyMode = on;
}

QPoint dragShowArea::clamped(const QPoint& point) const {
    const QRect contents = contentsRect();
    return QPoint(qBound(0, point.x(), contents.width()), qBound(0, point.y(), contents.height()));
}

void dragShowArea::mousePressEvent(QMouseEvent* event) {
    if (!dragEnabled || event->button() != Qt::LeftButton)
        return;
    if (oneKeyMode) {
        dragging = false;
        emit sigDragAreaMousePressOrRelease(true);
        return;
    }
    startPoint = event->pos();
    endPoint = event->pos();
    releasePoint = event->pos();
    dragging = true;
}

void dragShowArea::mouseMoveEvent(QMouseEvent* event) {
    if (!dragEnabled)
        return;
    if (!dragging) {
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    endPoint = clamped(event->pos());
    update();
}

void dragShowArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragEnabled || event->button() != Qt::LeftButton)
        return;
    if (oneKeyMode) {
        emit sigDragAreaMousePressOrRelease(false);
        emit sigDragShowAreaMouseMovePoint(event->pos().x(), event->pos().y());
        return;
    }
    if (!dragging)
        return;
    releasePoint = event->pos();
    dragging = false;
    update();
    const QPoint end = clamped(releasePoint);
    emit sigDragArea(startPoint.x(), startPoint.y(), end.x(), end.y());
}

QRect dragShowArea::bandRect(const QPoint& start, const QPoint& end) {
    auto shrink = [](int length) {
        if (length < 0)
            length += 2;
        if (length > 0)
            length -= 2;
        return length;
    };
    return QRect(start.x(), start.y(), shrink(end.x() - start.x()), shrink(end.y() - start.y()));
}

void dragShowArea::paintEvent(QPaintEvent* event) {
    Q_UNUSED(event)
    if (!dragEnabled || !dragging)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(rectRed, rectGreen, rectBlue), 1));
    painter.setBrush(QColor(rectRed, rectGreen, rectBlue, 100));
    painter.drawRect(bandRect(startPoint, endPoint));
}
