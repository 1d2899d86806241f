#include "KeyPageIcons.h"

#include "LightingIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

constexpr int kButton = 20;

// A keycap outline in the box.
void keycap(QPainter& p, const QRectF& box) {
    p.drawRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
}

void arrowHead(QPainter& p, QPointF tip, qreal angle, qreal size) {
    const QPointF a = tip - QPointF(size * qCos(angle - 0.6), size * qSin(angle - 0.6));
    const QPointF b = tip - QPointF(size * qCos(angle + 0.6), size * qSin(angle + 0.6));
    p.drawLine(tip, a);
    p.drawLine(tip, b);
}

void drawGlyph(QPainter& p, const QString& kind, qreal s, const QColor& c) {
    const auto P = [s](qreal x, qreal y) { return QPointF(s * x, s * y); };
    const auto R = [s](qreal x, qreal y, qreal w, qreal h) { return QRectF(s * x, s * y, s * w, s * h); };
    if (kind == QLatin1String("default")) {
        // Back to the key's own function: an arrow turning back.
        p.drawArc(R(0.18, 0.18, 0.64, 0.64), 100 * 16, 290 * 16);
        arrowHead(p, P(0.44, 0.18), M_PI, s * 0.16);
    } else if (kind == QLatin1String("macro")) {
        p.drawLine(P(0.12, 0.26), P(0.70, 0.26));
        p.drawLine(P(0.12, 0.50), P(0.56, 0.50));
        p.drawLine(P(0.12, 0.74), P(0.44, 0.74));
        p.setBrush(c);
        p.drawEllipse(P(0.74, 0.70), s * 0.13, s * 0.13);
    } else if (kind == QLatin1String("RemapKey")) {
        keycap(p, R(0.06, 0.30, 0.34, 0.40));
        keycap(p, R(0.60, 0.30, 0.34, 0.40));
        p.drawLine(P(0.42, 0.50), P(0.58, 0.50));
        arrowHead(p, P(0.58, 0.50), 0, s * 0.10);
    } else if (kind == QLatin1String("mouse")) {
        p.drawRoundedRect(R(0.26, 0.08, 0.48, 0.84), s * 0.24, s * 0.24);
        p.drawLine(P(0.50, 0.10), P(0.50, 0.40));
        p.drawLine(P(0.28, 0.40), P(0.72, 0.40));
    } else if (kind == QLatin1String("text")) {
        p.drawLine(P(0.18, 0.18), P(0.82, 0.18));
        p.drawLine(P(0.50, 0.18), P(0.50, 0.84));
        p.drawLine(P(0.36, 0.84), P(0.64, 0.84));
    } else if (kind == QLatin1String("disable")) {
        p.drawEllipse(P(0.5, 0.5), s * 0.36, s * 0.36);
        p.drawLine(P(0.25, 0.75), P(0.75, 0.25));
    } else if (kind == QLatin1String("multimedia")) {
        // A note.
        p.drawLine(P(0.40, 0.72), P(0.40, 0.16));
        p.drawLine(P(0.40, 0.16), P(0.80, 0.10));
        p.drawLine(P(0.80, 0.10), P(0.80, 0.64));
        p.setBrush(c);
        p.drawEllipse(P(0.30, 0.74), s * 0.12, s * 0.10);
        p.drawEllipse(P(0.70, 0.66), s * 0.12, s * 0.10);
    } else if (kind == QLatin1String("combinationKey")) {
        keycap(p, R(0.04, 0.30, 0.32, 0.40));
        keycap(p, R(0.64, 0.30, 0.32, 0.40));
        p.drawLine(P(0.42, 0.50), P(0.58, 0.50));
        p.drawLine(P(0.50, 0.42), P(0.50, 0.58));
    } else if (kind == QLatin1String("Shortcuts")) {
        QPainterPath bolt;
        bolt.moveTo(P(0.58, 0.06));
        bolt.lineTo(P(0.24, 0.56));
        bolt.lineTo(P(0.50, 0.56));
        bolt.lineTo(P(0.42, 0.94));
        bolt.lineTo(P(0.78, 0.42));
        bolt.lineTo(P(0.52, 0.42));
        bolt.closeSubpath();
        p.drawPath(bolt);
    } else if (kind == QLatin1String("SwitchProfile")) {
        p.drawLine(P(0.14, 0.34), P(0.82, 0.34));
        arrowHead(p, P(0.82, 0.34), 0, s * 0.16);
        p.drawLine(P(0.86, 0.68), P(0.18, 0.68));
        arrowHead(p, P(0.18, 0.68), M_PI, s * 0.16);
    } else if (kind == QLatin1String("openApp")) {
        p.drawRoundedRect(R(0.10, 0.22, 0.62, 0.66), s * 0.08, s * 0.08);
        p.drawLine(P(0.44, 0.56), P(0.86, 0.14));
        arrowHead(p, P(0.86, 0.14), -M_PI / 4, s * 0.20);
    } else if (kind == QLatin1String("onboardLight/KBLightModeChanged")) {
        keycap(p, R(0.26, 0.40, 0.48, 0.48));
        for (int i = 0; i < 3; ++i) {
            const qreal a = M_PI * (1.25 + 0.25 * i);
            p.drawLine(P(0.5, 0.36) + QPointF(s * 0.14 * qCos(a), s * 0.14 * qSin(a)),
                       P(0.5, 0.36) + QPointF(s * 0.30 * qCos(a), s * 0.30 * qSin(a)));
        }
    } else if (kind == QLatin1String("onboardLight/SideLightModeChanged")) {
        p.drawRoundedRect(R(0.08, 0.58, 0.84, 0.22), s * 0.08, s * 0.08);
        for (int i = 0; i < 4; ++i) {
            const qreal x = 0.20 + 0.20 * i;
            p.drawLine(P(x, 0.20), P(x, 0.44));
        }
    } else if (kind == QLatin1String("onboardLight/keyConfig")) {
        // A gear.
        const QPointF centre = P(0.5, 0.5);
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(centre + QPointF(s * 0.28 * qCos(a), s * 0.28 * qSin(a)),
                       centre + QPointF(s * 0.42 * qCos(a), s * 0.42 * qSin(a)));
        }
        p.drawEllipse(centre, s * 0.27, s * 0.27);
        p.drawEllipse(centre, s * 0.10, s * 0.10);
    }
}

} // namespace

QStringList KeyPageIcons::functionKinds() {
    return {QStringLiteral("default"),
            QStringLiteral("macro"),
            QStringLiteral("RemapKey"),
            QStringLiteral("mouse"),
            QStringLiteral("text"),
            QStringLiteral("disable"),
            QStringLiteral("multimedia"),
            QStringLiteral("combinationKey"),
            QStringLiteral("Shortcuts"),
            QStringLiteral("SwitchProfile"),
            QStringLiteral("openApp"),
            QStringLiteral("onboardLight/KBLightModeChanged"),
            QStringLiteral("onboardLight/SideLightModeChanged"),
            QStringLiteral("onboardLight/keyConfig")};
}

QImage KeyPageIcons::functionButton(const QString& kind, bool highlighted) {
    QImage big = PaintKit::canvas(kButton, kButton);
    const qreal s = big.width();
    const QColor c = PaintKit::iconColor(highlighted);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(PaintKit::strokePen(c, s * 0.085));
    p.setBrush(Qt::NoBrush);
    drawGlyph(p, kind, s, c);
    p.end();
    return PaintKit::finish(big, kButton, kButton);
}

QList<QImage> KeyPageIcons::loadingFrames() {
    // Seven dots with a bright one running along, on the page's background (the GIF has no
    // partial transparency). Each dot takes one of a few steps between background and accent.
    const int w = 140, h = 20, dots = 7, steps = 8;
    const QColor bg(26, 27, 49);
    const QColor accent = PaintKit::accentColor();
    QList<QImage> frames;
    for (int f = 0; f < dots * 2; ++f) {
        QImage frame(w, h, QImage::Format_RGB32);
        frame.fill(bg);
        QPainter p(&frame);
        p.setPen(Qt::NoPen);
        for (int d = 0; d < dots; ++d) {
            const int distance = qAbs(d - f / 2);
            const int level = qMax(1, steps - distance * 3);
            const qreal t = qreal(level) / steps;
            const QColor colour(int(bg.red() + (accent.red() - bg.red()) * t),
                                int(bg.green() + (accent.green() - bg.green()) * t),
                                int(bg.blue() + (accent.blue() - bg.blue()) * t));
            p.setBrush(colour);
            const int x = 22 + d * 16;
            p.drawRect(QRect(x - 3, h / 2 - 3, 6, 6));
        }
        p.end();
        frames.append(frame);
    }
    return frames;
}

QList<KeyPageIcons::Picture> KeyPageIcons::all() {
    QList<Picture> pictures;
    for (const QString& kind : functionKinds()) {
        pictures.append({QStringLiteral("device/%1Def.png").arg(kind), functionButton(kind, false)});
        pictures.append({QStringLiteral("device/%1Sel.png").arg(kind), functionButton(kind, true)});
    }
    // The Download button shows the lighting page's highlighted down arrow: one name, one picture.
    pictures.append({QStringLiteral("deviceLed/LightDownSel.png"),
                     LightingIcons::directionButton(QStringLiteral("Down"), true)});
    pictures.append({QStringLiteral("publicIco/comboxDef.png"), PaintKit::comboArrow(false)});
    pictures.append({QStringLiteral("publicIco/comboxSel.png"), PaintKit::comboArrow(true)});
    pictures.append({QStringLiteral("Loading.gif"), QImage(), loadingFrames(), 90});
    return pictures;
}
