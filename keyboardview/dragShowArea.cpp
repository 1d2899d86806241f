#include "dragShowArea.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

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

QWidget* dragShowArea::widgetBelow(const QPoint& pos) const {
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return nullptr;
    const QPoint inParent = mapToParent(pos);
    // Children are kept in stacking order, lowest first.
    const QObjectList& siblings = parent->children();
    for (int i = siblings.indexOf(const_cast<dragShowArea*>(this)) - 1; i >= 0; --i) {
        auto* sibling = qobject_cast<QWidget*>(siblings.at(i));
        if (sibling == nullptr || !sibling->isVisible() || !sibling->geometry().contains(inParent))
            continue;
        QWidget* below = sibling->childAt(sibling->mapFromParent(inParent));
        return below ? below : sibling;
    }
    return nullptr;
}

bool dragShowArea::passToScrollBar(QMouseEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && scrollBarTarget.isNull()) {
        for (QWidget* w = widgetBelow(event->pos()); w != nullptr && w != parentWidget();
             w = w->parentWidget()) {
            if (qobject_cast<QScrollBar*>(w)) {
                scrollBarTarget = w;
                break;
            }
        }
    }
    if (scrollBarTarget.isNull())
        return false;
    QWidget* target = scrollBarTarget;
    QMouseEvent passed(event->type(), target->mapFromGlobal(event->globalPos()), event->windowPos(),
                       event->screenPos(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &passed);
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        scrollBarTarget.clear();
    return true;
}

void dragShowArea::wheelEvent(QWheelEvent* event) {
    // A wheel event sent by hand does not climb to the parents by itself: offer it to the widget
    // below and then to each of its parents, up to the scroll area's viewport that takes it.
    const QPoint globalPos = event->globalPosition().toPoint();
    for (QWidget* w = widgetBelow(event->position().toPoint()); w != nullptr && w != parentWidget();
         w = w->parentWidget()) {
        QWheelEvent passed(QPointF(w->mapFromGlobal(globalPos)), event->globalPosition(), event->pixelDelta(),
                           event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                           event->inverted(), event->source());
        passed.ignore();
        QCoreApplication::sendEvent(w, &passed);
        if (passed.isAccepted())
            return;
    }
    event->ignore();
}

void dragShowArea::mousePressEvent(QMouseEvent* event) {
    if (passToScrollBar(event))
        return;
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
    if (passToScrollBar(event))
        return;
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
    if (passToScrollBar(event))
        return;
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
    if (!showsBand())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(rectRed, rectGreen, rectBlue), 1));
    painter.setBrush(QColor(rectRed, rectGreen, rectBlue, 100));
    painter.drawRect(bandRect(startPoint, endPoint));
}
