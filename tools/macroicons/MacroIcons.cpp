#include "MacroIcons.h"

#include "DevicePageIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// An arrow along the vertical middle of a s x s canvas, pointing up or down.
void drawArrow(QPainter& p, qreal s, bool up, qreal top, qreal bottom) {
    const qreal mid = s / 2;
    p.drawLine(QPointF(mid, s * top), QPointF(mid, s * bottom));
    const qreal tip = up ? s * top : s * bottom;
    const qreal back = up ? tip + s * 0.24 : tip - s * 0.24;
    p.drawLine(QPointF(mid, tip), QPointF(mid - s * 0.22, back));
    p.drawLine(QPointF(mid, tip), QPointF(mid + s * 0.22, back));
}

} // namespace

QImage MacroIcons::button(const QString& kind, bool highlighted) {
    const int px = kind == QLatin1String("delete") ? 18 : 20;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    const QColor c = PaintKit::iconColor(highlighted);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PaintKit::strokePen(c, s * 0.09));
    p.setBrush(Qt::NoBrush);
    if (kind == QLatin1String("import")) {
        // An arrow down into an open tray: a macro file comes in.
        drawArrow(p, s, false, 0.12, 0.60);
        QPainterPath tray;
        tray.moveTo(s * 0.14, s * 0.62);
        tray.lineTo(s * 0.14, s * 0.86);
        tray.lineTo(s * 0.86, s * 0.86);
        tray.lineTo(s * 0.86, s * 0.62);
        p.drawPath(tray);
    } else if (kind == QLatin1String("add")) {
        p.drawRoundedRect(QRectF(s * 0.10, s * 0.10, s * 0.80, s * 0.80), s * 0.18, s * 0.18);
        p.drawLine(QPointF(s * 0.5, s * 0.28), QPointF(s * 0.5, s * 0.72));
        p.drawLine(QPointF(s * 0.28, s * 0.5), QPointF(s * 0.72, s * 0.5));
    } else if (kind == QLatin1String("clearMacro")) {
        // A waste bin: lid, handle and ribbed body.
        p.drawLine(QPointF(s * 0.14, s * 0.24), QPointF(s * 0.86, s * 0.24));
        p.drawLine(QPointF(s * 0.38, s * 0.12), QPointF(s * 0.62, s * 0.12));
        QPainterPath body;
        body.moveTo(s * 0.22, s * 0.32);
        body.lineTo(s * 0.28, s * 0.88);
        body.lineTo(s * 0.72, s * 0.88);
        body.lineTo(s * 0.78, s * 0.32);
        p.drawPath(body);
        p.drawLine(QPointF(s * 0.42, s * 0.42), QPointF(s * 0.43, s * 0.76));
        p.drawLine(QPointF(s * 0.58, s * 0.42), QPointF(s * 0.57, s * 0.76));
    } else if (kind == QLatin1String("moveUp") || kind == QLatin1String("moveDown")) {
        drawArrow(p, s, kind == QLatin1String("moveUp"), 0.14, 0.86);
    } else if (kind == QLatin1String("delete")) {
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.40, s * 0.40);
        p.drawLine(QPointF(s * 0.35, s * 0.35), QPointF(s * 0.65, s * 0.65));
        p.drawLine(QPointF(s * 0.65, s * 0.35), QPointF(s * 0.35, s * 0.65));
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage MacroIcons::recordMark(bool recording) {
    const int px = 22;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = PaintKit::accentColor();
    p.setPen(PaintKit::strokePen(accent, s * 0.08));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.42, s * 0.42);
    p.setPen(Qt::NoPen);
    if (recording) {
        // Recording: the stop square in the ring.
        p.setBrush(QColor(232, 17, 34));
        p.drawRoundedRect(QRectF(s * 0.32, s * 0.32, s * 0.36, s * 0.36), s * 0.06, s * 0.06);
    } else {
        p.setBrush(accent);
        p.drawEllipse(QPointF(s / 2, s / 2), s * 0.24, s * 0.24);
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage MacroIcons::clock(bool highlighted) {
    const int px = 18;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PaintKit::strokePen(PaintKit::iconColor(highlighted), s * 0.09));
    p.drawEllipse(QPointF(s / 2, s / 2), s * 0.40, s * 0.40);
    p.drawLine(QPointF(s / 2, s / 2), QPointF(s / 2, s * 0.26));
    p.drawLine(QPointF(s / 2, s / 2), QPointF(s * 0.68, s * 0.60));
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage MacroIcons::eventKind(bool mouse) {
    const int px = 18;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = PaintKit::accentColor();
    p.setPen(PaintKit::strokePen(c, s * 0.08));
    p.setBrush(Qt::NoBrush);
    if (mouse) {
        p.drawRoundedRect(QRectF(s * 0.26, s * 0.08, s * 0.48, s * 0.84), s * 0.24, s * 0.24);
        p.drawLine(QPointF(s * 0.26, s * 0.42), QPointF(s * 0.74, s * 0.42));
        p.drawLine(QPointF(s * 0.5, s * 0.08), QPointF(s * 0.5, s * 0.42));
    } else {
        p.drawRoundedRect(QRectF(s * 0.06, s * 0.22, s * 0.88, s * 0.56), s * 0.10, s * 0.10);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(s * (0.16 + col * 0.19), s * (0.32 + row * 0.14), s * 0.10, s * 0.08));
        p.drawRect(QRectF(s * 0.30, s * 0.62, s * 0.40, s * 0.07));
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage MacroIcons::direction(bool down) {
    const int px = 16;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A press is lit in the accent colour; its release stays quiet.
    p.setPen(PaintKit::strokePen(down ? PaintKit::accentColor() : PaintKit::restColor(), s * 0.11));
    drawArrow(p, s, !down, 0.14, 0.70);
    p.drawLine(QPointF(s * 0.20, s * 0.88), QPointF(s * 0.80, s * 0.88));
    p.end();
    return PaintKit::finish(big, px, px);
}

QList<MacroIcons::Picture> MacroIcons::all() {
    QList<Picture> pictures;
    const struct {
        const char* file;
        const char* kind;
    } buttons[] = {{"download", "import"}, {"add", "add"},           {"clearMacro", "clearMacro"},
                   {"moveUp", "moveUp"},   {"moveDown", "moveDown"}, {"delete", "delete"}};
    for (const auto& b : buttons) {
        const QString kind = QString::fromLatin1(b.kind);
        pictures.append({QStringLiteral("macro/%1Def.png").arg(QLatin1String(b.file)), button(kind, false)});
        pictures.append({QStringLiteral("macro/%1Sel.png").arg(QLatin1String(b.file)), button(kind, true)});
    }
    pictures.append({QStringLiteral("macro/recordDef.png"), recordMark(false)});
    pictures.append({QStringLiteral("macro/recordSel.png"), recordMark(true)});
    pictures.append({QStringLiteral("macro/timeDef.png"), clock(false)});
    pictures.append({QStringLiteral("macro/timeSel.png"), clock(true)});
    pictures.append({QStringLiteral("macro/keyboardSel.png"), eventKind(false)});
    pictures.append({QStringLiteral("macro/mouseSel.png"), eventKind(true)});
    pictures.append({QStringLiteral("macro/keyDownSel.png"), direction(true)});
    pictures.append({QStringLiteral("macro/keyUpDef.png"), direction(false)});
    pictures.append({QStringLiteral("publicIco/dianDef.png"), DevicePageIcons::menuDots(false)});
    pictures.append({QStringLiteral("publicIco/dianSel.png"), DevicePageIcons::menuDots(true)});
    pictures.append({QStringLiteral("macro/sureDef.png"), DevicePageIcons::confirmButton(true, false)});
    pictures.append({QStringLiteral("macro/sureSel.png"), DevicePageIcons::confirmButton(true, true)});
    pictures.append({QStringLiteral("macro/cancelDef.png"), DevicePageIcons::confirmButton(false, false)});
    pictures.append({QStringLiteral("macro/cancelSel.png"), DevicePageIcons::confirmButton(false, true)});
    return pictures;
}
