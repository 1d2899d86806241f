#include "PaintKit.h"

#include <QFontDatabase>
#include <QPainter>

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
    p.setPen(strokePen(iconColor(open), s * 0.12));
    const qreal top = open ? 0.62 : 0.38, bottom = open ? 0.38 : 0.62;
    p.drawLine(QPointF(s * 0.22, s * top), QPointF(s * 0.5, s * bottom));
    p.drawLine(QPointF(s * 0.5, s * bottom), QPointF(s * 0.78, s * top));
    p.end();
    return finish(big, px, px);
}

QPen PaintKit::strokePen(const QColor& color, qreal width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
