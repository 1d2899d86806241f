#include "ArrowWidget.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

#include "SeeThroughWindow.h"

namespace {
QColor parseColor(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() < 3) {
        return QColor();
    }
    return QColor(parts[0].trimmed().toInt(), parts[1].trimmed().toInt(), parts[2].trimmed().toInt(), 255);
}
} // namespace

ArrowWidget::ArrowWidget(int direction, QWidget* parent) : QDialog(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    setWindowOpacity(0.9);
    // Without a compositor the pop-up is cut to its body, which leaves no room for a shadow (and
    // an effect would draw the body off its cut).
    if (SeeThroughWindow::shows()) {
        auto* shadow = new QGraphicsDropShadowEffect(this);
        shadow->setOffset(0, 0);
        shadow->setColor(Qt::gray);
        shadow->setBlurRadius(15);
        setGraphicsEffect(shadow);
    }
    installEventFilter(this);
    m_direction = direction;
    m_bodyColor = parseColor(QStringLiteral("46,47,80"));
}

void ArrowWidget::setWidgetSize(int w, int h) {
    setFixedSize(w, h);
}

void ArrowWidget::fitWidthToContent(int minWidth) {
    const QLayout* box = layout();
    const QWidget* content = box && box->count() > 0 ? box->itemAt(0)->widget() : nullptr;
    const QMargins around = box ? box->contentsMargins() : QMargins();
    const int needed = content ? content->sizeHint().width() + around.left() + around.right() : 0;
    setFixedWidth(std::max(minWidth, needed));
}

void ArrowWidget::setArrowPos(int x) {
    m_arrowPos = x;
    SeeThroughWindow::fitToShape(this, shape());
    update();
}

void ArrowWidget::setContentWidget(QWidget* content) {
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(content);
    layout->setSpacing(0);
    layout->setContentsMargins(15, m_direction == 0 ? 25 : 15, 15, 15);
}

QPainterPath ArrowWidget::shape() const {
    const int w = width();
    const int h = height();
    const int x = m_arrowPos;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (m_direction == 0) {
        path.addPolygon(QPolygonF({QPointF(x, 25), QPointF(x + 7, 15), QPointF(x + 15, 25)}));
        path.closeSubpath();
        path.addRoundedRect(QRectF(15, 25, w - 30, h - 40), 5, 5);
    } else if (m_direction == 1) {
        path.addPolygon(QPolygonF({QPointF(x, h - 15), QPointF(x + 7, h), QPointF(x + 15, h - 15)}));
        path.closeSubpath();
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    } else {
        path.addRoundedRect(QRectF(15, 15, w - 30, h - 30), 5, 5);
    }
    return path;
}

void ArrowWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_bodyColor);
    painter.drawPath(shape());
}

void ArrowWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    SeeThroughWindow::fitToShape(this, shape());
}

void ArrowWidget::dismiss() {
    if (!isVisible())
        return;
    hide();
    emit sigArrowWidgetHide();
}

bool ArrowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::WindowDeactivate) {
        hide();
        emit sigArrowWidgetHide();
    }
    return QDialog::eventFilter(watched, event);
}
