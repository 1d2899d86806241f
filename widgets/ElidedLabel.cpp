#include "ElidedLabel.h"
#include "NameElide.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QtMath>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

void ElidedLabel::setFullText(const QString& text) {
    m_full = text;
    elide();
    updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    // Rounded up: a name drawn 150.4 pixels wide is cut when it is given 150.
    const int whole = qCeil(QFontMetricsF(font()).horizontalAdvance(m_full));
    return QSize(whole + 2 * margin() + m.left() + m.right(), QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    const QString few = m_full.left(3) + QChar(0x2026);
    return QSize(std::min(fontMetrics().horizontalAdvance(few), sizeHint().width() - m.left() - m.right()) +
                     2 * margin() + m.left() + m.right(),
                 QLabel::minimumSizeHint().height());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A style sheet's font arrives after the text was set.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedLabel::elide() {
    // Not laid out yet: its width says nothing.
    if (!testAttribute(Qt::WA_Resized)) {
        QLabel::setText(m_full);
        setToolTip(QString());
        return;
    }
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = NameElide::atEnd(fontMetrics(), m_full, room);
    if (shown != text())
        QLabel::setText(shown);
    setToolTip(shown == m_full ? QString() : m_full);
}
