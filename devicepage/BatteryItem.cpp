#include "BatteryItem.h"

#include <QFont>
#include <QPainter>

BatteryItem::BatteryItem(QWidget* parent) : QLabel(parent) {
    setMinimumSize(kDrawnWidth, kDrawnHeight);
    // Hidden while the shown keyboard has not reported its status: the tool bar keeps its place.
    QSizePolicy keepPlace = sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    setSizePolicy(keepPlace);
}

void BatteryItem::setValue(int percent) {
    if (percent >= 0 && percent <= 25)
        m_fillColor = QColor(255, 60, 0);
    else if (percent >= 26 && percent <= 50)
        m_fillColor = QColor(200, 140, 0);
    else
        m_fillColor = QColor(100, 150, 100);
    m_value = percent;
    // A value past 100 is drawn as it comes: the fill then runs past the body, which shows that
    // the keyboard reported something odd instead of hiding it.
    m_fillWidth = percent / 4;
    update();
}

void BatteryItem::setShowPercent(bool show) {
    m_showPercent = show;
}

void BatteryItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QColor(136, 205, 12));
    painter.drawRoundedRect(QRect(0, 0, 29, 15), 2, 2);
    painter.drawRect(QRect(29, 5, 1, 6));
    painter.drawRect(QRect(29, 5, 2, 6));

    painter.setPen(m_fillColor);
    painter.setBrush(m_fillColor);
    painter.drawRect(QRect(2, 2, m_fillWidth, 11));

    if (m_showPercent) {
        QFont font(QStringLiteral("Microsoft YaHei"));
        font.setPointSize(7);
        font.setWeight(75);
        font.setItalic(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        painter.setFont(font);
        painter.setPen(QColor(235, 245, 245));
        painter.drawText(QRect(2, 2, 25, 11), Qt::AlignCenter, QStringLiteral("%1%").arg(m_value));
    }
}
