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
    QColor colour;
    if (percent >= 0 && percent <= 25)
        colour = QColor(255, 60, 0);
    else if (percent >= 26 && percent <= 50)
        colour = QColor(200, 140, 0);
    else
        colour = QColor(100, 150, 100);
    // A value past 100 is drawn as it comes: the fill then runs past the body, which shows that
    // the keyboard reported something odd instead of hiding it.
    const int width = percent / 4;
    // The charging sweep sets a new level every 50 ms, and without its text the gauge looks
    // different only every fourth: the others paint nothing new.
    const bool looksDifferent =
        colour != m_fillColor || width != m_fillWidth || (m_showPercent && percent != m_value);
    m_fillColor = colour;
    m_fillWidth = width;
    m_value = percent;
    if (looksDifferent)
        update();
}

void BatteryItem::setShowPercent(bool show) {
    if (show == m_showPercent)
        return;
    m_showPercent = show;
    update();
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
