#include "TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

TextMoveWidget::TextMoveWidget(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    m_label = new QLabel(m_text, this);
    m_label->setAlignment(Qt::AlignVCenter);
    m_label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_label->adjustSize();
    setForeground(m_foreground);
    setBackground(m_background);
    m_timer = new QTimer(this);
    m_timer->setInterval(m_interval);
    connect(m_timer, &QTimer::timeout, this, &TextMoveWidget::updatePos);
    m_timer->start();
}

TextMoveWidget::~TextMoveWidget() {
    m_timer->stop();
}

void TextMoveWidget::setText(QString text) {
    m_text = text;
    m_label->setText(text);
    m_label->adjustSize();
    m_x = 0;
    m_label->move(m_x, m_y);
}

void TextMoveWidget::setTextFont(QString textFont, int textFontSize) {
    setFont(QFont(textFont, textFontSize));
    m_label->setStyleSheet(QStringLiteral("font: 75 %2pt \"%1\"").arg(textFont).arg(textFontSize));
    m_label->adjustSize();
}

void TextMoveWidget::setForeground(QColor foreground) {
    m_foreground = foreground;
    QPalette p = m_label->palette();
    p.setColor(QPalette::WindowText, foreground);
    m_label->setPalette(p);
}

void TextMoveWidget::setBackground(QColor background) {
    m_background = background;
    QPalette p = palette();
    p.setColor(QPalette::Window, background);
    setPalette(p);
}

void TextMoveWidget::updatePos() {
    if (m_stopOnHover && m_mouseInside) {
        return;
    }
    const int boxWidth = width();
    const int textWidth = QFontMetrics(font()).horizontalAdvance(m_text);
    if (textWidth > boxWidth) {
        // Turn once the text is at or past an end, not only exactly on it: after a resize the
        // text may already lie beyond the turning point and would otherwise move away for good.
        if (m_x >= 10) {
            m_movingRight = false;
        } else if (m_x <= boxWidth - textWidth - 10) {
            m_movingRight = true;
        }
    } else {
        if (m_x + textWidth > boxWidth) {
            m_movingRight = false;
        } else if (m_x <= 0) {
            m_movingRight = true;
        }
    }
    m_x += m_movingRight ? m_step : -m_step;
    m_label->move(m_x, m_y);
}

void TextMoveWidget::resizeEvent(QResizeEvent* event) {
    m_y = (height() - QFontMetrics(font()).height()) / 2;
    QWidget::resizeEvent(event);
}

void TextMoveWidget::enterEvent(QEvent* event) {
    m_mouseInside = true;
    if (m_stopOnHover) {
        QFont f = m_label->font();
        f.setUnderline(true);
        m_label->setFont(f);
        setCursor(Qt::PointingHandCursor);
    }
    QWidget::enterEvent(event);
}

void TextMoveWidget::leaveEvent(QEvent* event) {
    m_mouseInside = false;
    if (m_stopOnHover) {
        QFont f = m_label->font();
        f.setUnderline(false);
        m_label->setFont(f);
        unsetCursor();
    }
    QWidget::leaveEvent(event);
}
