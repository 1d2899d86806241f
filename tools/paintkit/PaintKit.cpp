#include "PaintKit.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

const char* const PaintKit::fontFamily = "DejaVu Sans";
const char* const PaintKit::fontPackage = "fonts-dejavu-core";

bool PaintKit::fontInstalled() {
    return QFontDatabase().families().contains(QString::fromLatin1(fontFamily));
}

QImage PaintKit::canvas(int w, int h) {
    QImage image(w * oversample, h * oversample, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage PaintKit::finish(const QImage& big, int w, int h) {
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

QImage PaintKit::comboArrow(bool open) {
    const int px = 14;
    QImage big = canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Grey at rest rather than the rest colour: the program has always shown it so.
    p.setPen(strokePen(open ? accentColor() : QColor(175, 175, 175), s * 0.13));
    const qreal top = open ? s * 0.64 : s * 0.36;
    const qreal tip = open ? s * 0.34 : s * 0.66;
    QPainterPath chevron;
    chevron.moveTo(s * 0.2, top);
    chevron.lineTo(s * 0.5, tip);
    chevron.lineTo(s * 0.8, top);
    p.drawPath(chevron);
    p.end();
    return finish(big, px, px);
}

QPen PaintKit::strokePen(const QColor& color, qreal width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
