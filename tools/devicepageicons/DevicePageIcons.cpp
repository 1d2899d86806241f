#include "DevicePageIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// A keyboard seen from above: body, four rows of keys and a space bar, in a w x h box at (x, y).
void drawKeyboard(QPainter& p, const QRectF& box, const QColor& body, const QColor& keys, const QColor& lit) {
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(box, box.height() * 0.12, box.height() * 0.12);
    const qreal pad = box.height() * 0.12;
    const QRectF inner = box.adjusted(pad, pad, -pad, -pad);
    const int rows = 4;
    const int columns = 12;
    const qreal gap = inner.height() * 0.06;
    const qreal rowH = (inner.height() - gap * rows) / (rows + 1);
    const qreal keyW = (inner.width() - gap * (columns - 1)) / columns;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF key(inner.left() + c * (keyW + gap), inner.top() + r * (rowH + gap), keyW, rowH);
            // A diagonal band of lit keys gives the picture its RGB glow.
            const bool glow = (c - r * 2 + 24) % 7 == 0;
            p.setBrush(glow ? lit : keys);
            p.drawRoundedRect(key, keyW * 0.18, keyW * 0.18);
        }
    }
    const qreal top = inner.top() + rows * (rowH + gap);
    p.setBrush(keys);
    p.drawRoundedRect(QRectF(inner.left(), top, keyW * 2 + gap, rowH), keyW * 0.18, keyW * 0.18);
    p.drawRoundedRect(QRectF(inner.left() + 3 * (keyW + gap), top, 6 * keyW + 5 * gap, rowH), keyW * 0.18,
                      keyW * 0.18);
    p.drawRoundedRect(QRectF(inner.right() - 2 * keyW - gap, top, keyW * 2 + gap, rowH), keyW * 0.18,
                      keyW * 0.18);
}

} // namespace

QImage DevicePageIcons::tabButton(const QString& kind, bool highlighted) {
    const int px = 28;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    const QColor c = PaintKit::iconColor(highlighted);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = s * 0.075;
    p.setPen(PaintKit::strokePen(c, stroke));
    p.setBrush(Qt::NoBrush);
    if (kind == QLatin1String("customMade")) {
        // A keycap: outer skirt and the dished top face, with a legend dot.
        p.drawRoundedRect(QRectF(s * 0.14, s * 0.14, s * 0.72, s * 0.72), s * 0.14, s * 0.14);
        p.drawRoundedRect(QRectF(s * 0.26, s * 0.22, s * 0.48, s * 0.44), s * 0.08, s * 0.08);
        p.drawLine(QPointF(s * 0.40, s * 0.44), QPointF(s * 0.60, s * 0.44));
    } else if (kind == QLatin1String("led")) {
        // A sun: the light modes.
        const QPointF centre(s / 2, s / 2);
        p.drawEllipse(centre, s * 0.17, s * 0.17);
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(centre + QPointF(s * 0.28 * qCos(a), s * 0.28 * qSin(a)),
                       centre + QPointF(s * 0.40 * qCos(a), s * 0.40 * qSin(a)));
        }
    } else if (kind == QLatin1String("performance")) {
        // A speed gauge with its needle.
        const QRectF dial(s * 0.12, s * 0.16, s * 0.76, s * 0.76);
        p.drawArc(dial, -30 * 16, 240 * 16);
        const QPointF centre = dial.center();
        p.drawLine(centre, centre + QPointF(s * 0.22, -s * 0.20));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(centre, s * 0.06, s * 0.06);
    } else if (kind == QLatin1String("macro")) {
        // A recorded sequence: three steps and the record mark.
        p.drawLine(QPointF(s * 0.16, s * 0.26), QPointF(s * 0.72, s * 0.26));
        p.drawLine(QPointF(s * 0.16, s * 0.46), QPointF(s * 0.56, s * 0.46));
        p.drawLine(QPointF(s * 0.16, s * 0.66), QPointF(s * 0.42, s * 0.66));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(s * 0.70, s * 0.68), s * 0.13, s * 0.13);
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::zoomButton(bool bigger, bool highlighted) {
    const int px = 28;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    const QColor c = PaintKit::iconColor(highlighted);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PaintKit::strokePen(c, s * 0.075));
    const QPointF lens(s * 0.43, s * 0.43);
    p.drawEllipse(lens, s * 0.26, s * 0.26);
    p.setPen(PaintKit::strokePen(c, s * 0.11));
    p.drawLine(QPointF(s * 0.63, s * 0.63), QPointF(s * 0.84, s * 0.84));
    p.setPen(PaintKit::strokePen(c, s * 0.075));
    p.drawLine(lens - QPointF(s * 0.12, 0), lens + QPointF(s * 0.12, 0));
    if (bigger)
        p.drawLine(lens - QPointF(0, s * 0.12), lens + QPointF(0, s * 0.12));
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::chargingBolt() {
    const int w = 12;
    const int h = 22;
    QImage big = PaintKit::canvas(w, h);
    const qreal sw = big.width();
    const qreal sh = big.height();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bolt;
    bolt.moveTo(sw * 0.62, sh * 0.04);
    bolt.lineTo(sw * 0.08, sh * 0.56);
    bolt.lineTo(sw * 0.46, sh * 0.56);
    bolt.lineTo(sw * 0.34, sh * 0.96);
    bolt.lineTo(sw * 0.92, sh * 0.42);
    bolt.lineTo(sw * 0.54, sh * 0.42);
    bolt.closeSubpath();
    QLinearGradient fill(0, 0, 0, sh);
    fill.setColorAt(0, QColor(255, 200, 90));
    fill.setColorAt(1, PaintKit::accentColor());
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(bolt);
    p.end();
    return PaintKit::finish(big, w, h);
}

QImage DevicePageIcons::confirmButton(bool sure, bool highlighted) {
    const int px = 18;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PaintKit::strokePen(PaintKit::iconColor(highlighted), s * 0.12));
    if (sure) {
        QPainterPath tick;
        tick.moveTo(s * 0.16, s * 0.52);
        tick.lineTo(s * 0.40, s * 0.76);
        tick.lineTo(s * 0.84, s * 0.26);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(s * 0.22, s * 0.22), QPointF(s * 0.78, s * 0.78));
        p.drawLine(QPointF(s * 0.78, s * 0.22), QPointF(s * 0.22, s * 0.78));
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::checkBox(bool checked) {
    const int px = 13;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    if (checked) {
        p.setPen(Qt::NoPen);
        p.setBrush(PaintKit::accentColor());
        p.drawRoundedRect(box, s * 0.18, s * 0.18);
        p.setPen(PaintKit::strokePen(QColor(255, 255, 255), s * 0.13));
        QPainterPath tick;
        tick.moveTo(s * 0.25, s * 0.52);
        tick.lineTo(s * 0.43, s * 0.70);
        tick.lineTo(s * 0.76, s * 0.32);
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    } else {
        p.setPen(PaintKit::strokePen(PaintKit::restColor(), s * 0.09));
        p.setBrush(PaintKit::panelColor());
        p.drawRoundedRect(box.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04), s * 0.16, s * 0.16);
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::menuDots(bool highlighted) {
    const int w = 22;
    const int h = 20;
    QImage big = PaintKit::canvas(w, h);
    const qreal sw = big.width();
    const qreal sh = big.height();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(PaintKit::iconColor(highlighted));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(sw * (0.22 + 0.28 * i), sh * 0.5), sw * 0.09, sw * 0.09);
    p.end();
    return PaintKit::finish(big, w, h);
}

QImage DevicePageIcons::deviceTile() {
    const int w = 118;
    const int h = 64;
    QImage big = PaintKit::canvas(w, h);
    const qreal sw = big.width();
    const qreal sh = big.height();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft accent glow under the keyboard, as if its lights were on.
    QRadialGradient glow(QPointF(sw / 2, sh * 0.62), sw * 0.5);
    glow.setColorAt(0, QColor(255, 143, 31, 70));
    glow.setColorAt(1, QColor(255, 143, 31, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRect(QRectF(0, 0, sw, sh));
    QLinearGradient body(0, sh * 0.2, 0, sh * 0.85);
    body.setColorAt(0, QColor(70, 70, 110));
    body.setColorAt(1, QColor(44, 44, 74));
    p.save();
    p.setBrush(body);
    const QRectF box(sw * 0.08, sh * 0.18, sw * 0.84, sh * 0.64);
    p.drawRoundedRect(box, sh * 0.08, sh * 0.08);
    p.restore();
    drawKeyboard(p, box, QColor(0, 0, 0, 0), QColor(120, 122, 160), PaintKit::accentColor());
    p.end();
    return PaintKit::finish(big, w, h);
}

QImage DevicePageIcons::noConnect() {
    const int px = 160;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A keyboard whose cable ends in a plug pulled away from its socket.
    const QRectF box(s * 0.10, s * 0.52, s * 0.80, s * 0.34);
    drawKeyboard(p, box, PaintKit::panelColor(), QColor(92, 94, 132), QColor(92, 94, 132));
    const QColor c = PaintKit::restColor();
    p.setPen(PaintKit::strokePen(c, s * 0.025));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(s * 0.50, s * 0.52);
    cable.cubicTo(s * 0.50, s * 0.42, s * 0.36, s * 0.44, s * 0.36, s * 0.34);
    p.drawPath(cable);
    // Plug on the cable, socket opposite it, a gap between.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(s * 0.31, s * 0.24, s * 0.10, s * 0.10), s * 0.015, s * 0.015);
    p.drawRect(QRectF(s * 0.33, s * 0.19, s * 0.02, s * 0.05));
    p.drawRect(QRectF(s * 0.37, s * 0.19, s * 0.02, s * 0.05));
    p.setBrush(PaintKit::accentColor());
    p.drawRoundedRect(QRectF(s * 0.58, s * 0.08, s * 0.14, s * 0.10), s * 0.02, s * 0.02);
    p.setPen(PaintKit::strokePen(PaintKit::accentColor(), s * 0.02));
    p.drawLine(QPointF(s * 0.46, s * 0.16), QPointF(s * 0.52, s * 0.12));
    p.drawLine(QPointF(s * 0.47, s * 0.22), QPointF(s * 0.54, s * 0.22));
    p.drawLine(QPointF(s * 0.46, s * 0.28), QPointF(s * 0.52, s * 0.32));
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::resetIcon() {
    const int px = 22;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    const QColor c = PaintKit::restColor();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // Nearly a full turn back to the start, the arrow head where it ends.
    const QRectF ring(s * 0.18, s * 0.18, s * 0.64, s * 0.64);
    p.setPen(PaintKit::strokePen(c, s * 0.09));
    p.setBrush(Qt::NoBrush);
    p.drawArc(ring, 120 * 16, 290 * 16);
    const qreal a = qDegreesToRadians(120.0);
    const QPointF end = ring.center() + QPointF(ring.width() / 2 * qCos(a), -ring.height() / 2 * qSin(a));
    QPainterPath head;
    head.moveTo(end + QPointF(-s * 0.17, -s * 0.05));
    head.lineTo(end + QPointF(s * 0.06, -s * 0.14));
    head.lineTo(end + QPointF(s * 0.04, s * 0.12));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage DevicePageIcons::propertiesIcon() {
    const int px = 22;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    const QColor c = PaintKit::accentColor();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A keyboard's outline with two rows of keys and a space bar.
    p.setPen(PaintKit::strokePen(c, s * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(s * 0.08, s * 0.24, s * 0.84, s * 0.52), s * 0.08, s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 5; ++column)
            p.drawRect(QRectF(s * (0.18 + 0.135 * column), s * (0.34 + 0.12 * row), s * 0.09, s * 0.07));
    }
    p.drawRect(QRectF(s * 0.30, s * 0.58, s * 0.40, s * 0.07));
    p.end();
    return PaintKit::finish(big, px, px);
}

QList<DevicePageIcons::Picture> DevicePageIcons::all() {
    QList<Picture> pictures;
    for (const char* kind : {"customMade", "led", "performance", "macro"}) {
        const QString k = QString::fromLatin1(kind);
        pictures.append({QStringLiteral("%1Def.png").arg(k), tabButton(k, false)});
        pictures.append({QStringLiteral("%1Sel.png").arg(k), tabButton(k, true)});
    }
    pictures.append({QStringLiteral("MultipleMoreSmallDef.png"), zoomButton(false, false)});
    pictures.append({QStringLiteral("MultipleMoreSmallSel.png"), zoomButton(false, true)});
    pictures.append({QStringLiteral("MultipleMoreBigDef.png"), zoomButton(true, false)});
    pictures.append({QStringLiteral("MultipleMoreBigSel.png"), zoomButton(true, true)});
    pictures.append({QStringLiteral("publicIco/Charging.png"), chargingBolt()});
    pictures.append({QStringLiteral("publicIco/dianDef.png"), menuDots(false)});
    pictures.append({QStringLiteral("publicIco/dianSel.png"), menuDots(true)});
    pictures.append({QStringLiteral("publicIco/checkBoxDef.png"), checkBox(false)});
    pictures.append({QStringLiteral("publicIco/checkBoxSel.png"), checkBox(true)});
    pictures.append({QStringLiteral("macro/sureDef.png"), confirmButton(true, false)});
    pictures.append({QStringLiteral("macro/sureSel.png"), confirmButton(true, true)});
    pictures.append({QStringLiteral("macro/cancelDef.png"), confirmButton(false, false)});
    pictures.append({QStringLiteral("macro/cancelSel.png"), confirmButton(false, true)});
    pictures.append({QStringLiteral("hidDefaultImage.png"), deviceTile()});
    pictures.append({QStringLiteral("NoConnect.png"), noConnect()});
    pictures.append({QStringLiteral("Reset.png"), resetIcon()});
    pictures.append({QStringLiteral("capabilitySel.png"), propertiesIcon()});
    return pictures;
}
