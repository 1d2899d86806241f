#include "LightingIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace {

constexpr int kModePx = 20;
constexpr int kDirectionPx = 14;

// The glyphs are drawn in a unit square scaled to the canvas: coordinates 0..1.
class Glyph {
public:
    Glyph(QPainter& p, qreal size, const QColor& colour) : m_p(p), m_s(size), m_c(colour) {}

    QPointF at(qreal x, qreal y) const { return {x * m_s, y * m_s}; }
    qreal len(qreal v) const { return v * m_s; }
    const QColor& colour() const { return m_c; }

    void stroke(qreal width) {
        m_p.setPen(PaintKit::strokePen(m_c, len(width)));
        m_p.setBrush(Qt::NoBrush);
    }
    void fill(const QColor& c) {
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(c);
    }
    void fill() { fill(m_c); }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { m_p.drawLine(at(x1, y1), at(x2, y2)); }
    void circle(qreal x, qreal y, qreal r) { m_p.drawEllipse(at(x, y), len(r), len(r)); }
    void rect(qreal x, qreal y, qreal w, qreal h, qreal radius) {
        m_p.drawRoundedRect(QRectF(at(x, y), QSizeF(len(w), len(h))), len(radius), len(radius));
    }
    void arc(qreal x, qreal y, qreal r, qreal startDeg, qreal spanDeg) {
        m_p.drawArc(QRectF(at(x - r, y - r), QSizeF(len(2 * r), len(2 * r))), int(startDeg * 16),
                    int(spanDeg * 16));
    }
    void path(const QPainterPath& unitPath) {
        QTransform t;
        t.scale(m_s, m_s);
        m_p.drawPath(t.map(unitPath));
    }
    // An arrow head at (x, y) pointing along angle (degrees, 0 = right, counter-clockwise positive on
    // screen as y grows downwards: 90 points up).
    void head(qreal x, qreal y, qreal angleDeg, qreal size) {
        const qreal a = qDegreesToRadians(angleDeg);
        const QPointF tip = at(x, y);
        const QPointF back(-qCos(a) * len(size), qSin(a) * len(size));
        const QPointF side(qSin(a) * len(size) * 0.7, qCos(a) * len(size) * 0.7);
        QPainterPath h;
        h.moveTo(tip);
        h.lineTo(tip + back + side);
        h.lineTo(tip + back - side);
        h.closeSubpath();
        m_p.save();
        m_p.setPen(Qt::NoPen);
        m_p.setBrush(m_c);
        m_p.drawPath(h);
        m_p.restore();
    }

private:
    QPainter& m_p;
    qreal m_s;
    QColor m_c;
};

QPainterPath wave(qreal left, qreal right, qreal mid, qreal amplitude, qreal periods) {
    QPainterPath path;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF p(left + (right - left) * t, mid - amplitude * qSin(t * periods * 2 * M_PI));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// A soft dimmed copy of the glyph colour, for parts that are "less lit".
QColor dim(const QColor& c, int alpha) {
    QColor out = c;
    out.setAlpha(alpha);
    return out;
}

void drawMode(Glyph& g, const QString& mode) {
    const qreal w = 0.085; // the common stroke
    if (mode == QLatin1String("Static")) {
        // A keycap lit all over.
        g.stroke(w);
        g.rect(0.14, 0.14, 0.72, 0.72, 0.16);
        g.fill();
        g.rect(0.30, 0.30, 0.40, 0.40, 0.08);
    } else if (mode == QLatin1String("Breath")) {
        // A light swelling and fading: a core and two fainter rings.
        g.fill();
        g.circle(0.5, 0.5, 0.14);
        g.stroke(w);
        g.circle(0.5, 0.5, 0.27);
        g.stroke(w * 0.7);
        g.arc(0.5, 0.5, 0.40, 20, 140);
        g.arc(0.5, 0.5, 0.40, 200, 140);
    } else if (mode == QLatin1String("Wave")) {
        g.stroke(w);
        g.path(wave(0.10, 0.90, 0.40, 0.14, 1.5));
        g.stroke(w * 0.75);
        g.path(wave(0.10, 0.90, 0.68, 0.10, 1.5));
    } else if (mode == QLatin1String("Neon")) {
        // A colour ring in three arcs, turning.
        g.stroke(w * 1.2);
        for (int i = 0; i < 3; ++i)
            g.arc(0.5, 0.5, 0.32, 100 + i * 120, 90);
        g.head(0.5 + 0.32 * qCos(qDegreesToRadians(190.0)), 0.5 - 0.32 * qSin(qDegreesToRadians(190.0)), 280,
               0.12);
        g.fill();
        g.circle(0.5, 0.5, 0.08);
    } else if (mode == QLatin1String("Twinkle")) {
        // Stars: one large four-pointed, two small.
        QPainterPath star;
        const QPointF c(0.44, 0.52);
        star.moveTo(c.x(), c.y() - 0.32);
        star.quadTo(c, QPointF(c.x() + 0.28, c.y()));
        star.quadTo(c, QPointF(c.x(), c.y() + 0.32));
        star.quadTo(c, QPointF(c.x() - 0.28, c.y()));
        star.quadTo(c, QPointF(c.x(), c.y() - 0.32));
        g.fill();
        g.path(star);
        g.circle(0.80, 0.22, 0.06);
        g.circle(0.82, 0.74, 0.045);
    } else if (mode == QLatin1String("Snack")) {
        // A snake of keys winding through the rows, its head lit.
        QPainterPath body;
        body.moveTo(0.16, 0.22);
        body.lineTo(0.80, 0.22);
        body.quadTo(0.90, 0.22, 0.90, 0.36);
        body.quadTo(0.90, 0.50, 0.78, 0.50);
        body.lineTo(0.24, 0.50);
        body.quadTo(0.12, 0.50, 0.12, 0.64);
        body.quadTo(0.12, 0.78, 0.24, 0.78);
        body.lineTo(0.66, 0.78);
        g.stroke(w);
        g.path(body);
        g.fill();
        g.circle(0.74, 0.78, 0.09);
    } else if (mode == QLatin1String("Radar")) {
        // A sweep turning round the centre.
        g.stroke(w * 0.8);
        g.circle(0.5, 0.5, 0.36);
        g.circle(0.5, 0.5, 0.18);
        QPainterPath sweep;
        sweep.moveTo(0.5, 0.5);
        sweep.arcTo(QRectF(0.14, 0.14, 0.72, 0.72), 40, 60);
        sweep.closeSubpath();
        g.fill(dim(g.colour(), 150));
        g.path(sweep);
        g.stroke(w);
        g.line(0.5, 0.5, 0.5 + 0.36 * qCos(qDegreesToRadians(40.0)),
               0.5 - 0.36 * qSin(qDegreesToRadians(40.0)));
    } else if (mode == QLatin1String("Ripple") || mode == QLatin1String("AutoRipple")) {
        // Rings spreading from a key; the automatic one from two places.
        const bool twice = mode == QLatin1String("AutoRipple");
        const QPointF c = twice ? QPointF(0.38, 0.40) : QPointF(0.5, 0.5);
        g.fill();
        g.circle(c.x(), c.y(), 0.08);
        g.stroke(w * 0.8);
        g.circle(c.x(), c.y(), 0.20);
        g.stroke(w * 0.65);
        g.circle(c.x(), c.y(), 0.33);
        if (twice) {
            g.fill();
            g.circle(0.76, 0.76, 0.06);
            g.stroke(w * 0.6);
            g.circle(0.76, 0.76, 0.14);
        }
    } else if (mode == QLatin1String("Striation")) {
        // Slanted bands across a key.
        g.stroke(w * 0.8);
        g.rect(0.14, 0.14, 0.72, 0.72, 0.14);
        g.stroke(w);
        g.line(0.22, 0.58, 0.58, 0.22);
        g.line(0.28, 0.78, 0.78, 0.28);
        g.stroke(w * 0.7);
        g.line(0.48, 0.80, 0.80, 0.48);
    } else if (mode == QLatin1String("Aurora")) {
        // Curtains of light hanging and swaying.
        g.stroke(w * 0.85);
        for (int i = 0; i < 4; ++i) {
            const qreal x = 0.20 + i * 0.20;
            QPainterPath curtain;
            curtain.moveTo(x, 0.14);
            curtain.cubicTo(x + 0.10, 0.34, x - 0.10, 0.56, x + 0.02, 0.86 - (i % 2) * 0.10);
            g.path(curtain);
        }
    } else if (mode == QLatin1String("Reactive")) {
        // A key pressed, light springing from it.
        g.stroke(w);
        g.rect(0.28, 0.36, 0.44, 0.44, 0.10);
        g.fill();
        g.rect(0.40, 0.48, 0.20, 0.20, 0.04);
        g.stroke(w * 0.8);
        g.line(0.50, 0.08, 0.50, 0.22);
        g.line(0.16, 0.20, 0.26, 0.30);
        g.line(0.84, 0.20, 0.74, 0.30);
    } else if (mode == QLatin1String("Cross")) {
        // Light running out along the row and the column of a key.
        g.stroke(w);
        g.line(0.5, 0.12, 0.5, 0.88);
        g.line(0.12, 0.5, 0.88, 0.5);
        g.head(0.5, 0.10, 90, 0.13);
        g.head(0.5, 0.90, 270, 0.13);
        g.head(0.10, 0.5, 180, 0.13);
        g.head(0.90, 0.5, 0, 0.13);
        g.fill();
        g.circle(0.5, 0.5, 0.10);
    } else if (mode == QLatin1String("Dpi")) {
        // A mouse with its wheel.
        g.stroke(w);
        g.rect(0.28, 0.12, 0.44, 0.76, 0.22);
        g.line(0.5, 0.14, 0.5, 0.40);
        g.fill();
        g.rect(0.46, 0.24, 0.08, 0.12, 0.04);
    } else if (mode == QLatin1String("Fireworks")) {
        // A burst: rays from a point, sparks at their ends.
        g.stroke(w * 0.8);
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0 + 22.5);
            g.line(0.5 + 0.14 * qCos(a), 0.46 - 0.14 * qSin(a), 0.5 + 0.32 * qCos(a), 0.46 - 0.32 * qSin(a));
        }
        g.fill();
        for (int i = 0; i < 8; i += 2) {
            const qreal a = qDegreesToRadians(i * 45.0);
            g.circle(0.5 + 0.38 * qCos(a), 0.46 - 0.38 * qSin(a), 0.045);
        }
        g.stroke(w * 0.7);
        g.line(0.5, 0.62, 0.5, 0.92);
    } else if (mode == QLatin1String("SpeedRespond")) {
        // A gauge whose needle rises with the typing speed.
        g.stroke(w);
        g.arc(0.5, 0.62, 0.36, 0, 180);
        g.stroke(w * 0.7);
        for (int i = 0; i <= 4; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0);
            g.line(0.5 + 0.26 * qCos(a), 0.62 - 0.26 * qSin(a), 0.5 + 0.32 * qCos(a), 0.62 - 0.32 * qSin(a));
        }
        g.stroke(w);
        g.line(0.5, 0.62, 0.5 + 0.26 * qCos(qDegreesToRadians(55.0)),
               0.62 - 0.26 * qSin(qDegreesToRadians(55.0)));
        g.fill();
        g.circle(0.5, 0.62, 0.07);
    } else if (mode == QLatin1String("MusicalRhythm")) {
        // Level bars of the sound, one of them with its peak.
        const qreal heights[] = {0.34, 0.62, 0.46, 0.74, 0.28};
        g.fill();
        for (int i = 0; i < 5; ++i) {
            const qreal x = 0.12 + i * 0.16;
            g.rect(x, 0.86 - heights[i], 0.11, heights[i], 0.03);
        }
    } else if (mode == QLatin1String("CustomLed")) {
        // A grid of keys, some painted, and the brush that painted them.
        g.stroke(w * 0.6);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                const bool painted = (r + c) % 2 == 0 && !(r == 0 && c == 2);
                if (painted)
                    g.fill();
                else
                    g.stroke(w * 0.6);
                g.rect(0.10 + c * 0.22, 0.30 + r * 0.22, 0.16, 0.16, 0.04);
            }
        }
        g.stroke(w);
        g.line(0.66, 0.30, 0.88, 0.08);
        g.fill();
        g.circle(0.66, 0.30, 0.07);
    }
}

void drawSideMode(Glyph& g, const QString& mode) {
    // Every side glyph stands over the light strip along the keyboard's edge.
    const bool off = mode == QLatin1String("sideClose");
    const qreal w = 0.085;
    g.stroke(w * 0.8);
    g.rect(0.08, 0.74, 0.84, 0.14, 0.07);
    if (!off) {
        g.fill();
        for (int i = 0; i < 5; ++i)
            g.circle(0.20 + i * 0.15, 0.81, 0.035);
    }
    if (mode == QLatin1String("sideStatic")) {
        g.fill();
        g.circle(0.5, 0.36, 0.16);
    } else if (mode == QLatin1String("sideBreath")) {
        g.fill();
        g.circle(0.5, 0.36, 0.09);
        g.stroke(w * 0.8);
        g.circle(0.5, 0.36, 0.21);
    } else if (mode == QLatin1String("sideWave")) {
        g.stroke(w);
        g.path(wave(0.10, 0.90, 0.36, 0.14, 1.5));
    } else if (mode == QLatin1String("sideCollision")) {
        // Two lights running into each other.
        g.stroke(w);
        g.line(0.10, 0.38, 0.38, 0.38);
        g.line(0.90, 0.38, 0.62, 0.38);
        g.head(0.42, 0.38, 0, 0.12);
        g.head(0.58, 0.38, 180, 0.12);
        g.stroke(w * 0.7);
        g.line(0.5, 0.14, 0.5, 0.24);
        g.line(0.5, 0.52, 0.5, 0.62);
    } else if (mode == QLatin1String("sideNeon")) {
        g.stroke(w * 1.1);
        for (int i = 0; i < 3; ++i)
            g.arc(0.5, 0.36, 0.22, 100 + i * 120, 90);
    } else if (off) {
        // A bulb struck through.
        g.stroke(w);
        g.circle(0.5, 0.34, 0.18);
        g.line(0.24, 0.62, 0.76, 0.08);
    }
}

void drawDirection(Glyph& g, const QString& d) {
    const qreal w = 0.12;
    g.stroke(w);
    // A shaft that stops where the head begins, so the head reads as a point at this size.
    const auto straight = [&](qreal x1, qreal y1, qreal x2, qreal y2, qreal angle) {
        const qreal a = qDegreesToRadians(angle);
        const qreal head = 0.36;
        g.line(x1, y1, x2 - qCos(a) * head * 0.8, y2 + qSin(a) * head * 0.8);
        g.head(x2, y2, angle, head);
    };
    if (d == QLatin1String("Right"))
        straight(0.10, 0.5, 0.92, 0.5, 0);
    else if (d == QLatin1String("Left"))
        straight(0.90, 0.5, 0.08, 0.5, 180);
    else if (d == QLatin1String("Up"))
        straight(0.5, 0.90, 0.5, 0.08, 90);
    else if (d == QLatin1String("Down"))
        straight(0.5, 0.10, 0.5, 0.92, 270);
    else if (d == QLatin1String("Dispersion")) {
        // From a lit centre out to the four corners.
        g.fill();
        g.circle(0.5, 0.5, 0.12);
        g.stroke(w * 0.8);
        for (int i = 0; i < 4; ++i) {
            const qreal angle = 45.0 + i * 90.0;
            const qreal a = qDegreesToRadians(angle);
            g.line(0.5 + 0.18 * qCos(a), 0.5 - 0.18 * qSin(a), 0.5 + 0.36 * qCos(a), 0.5 - 0.36 * qSin(a));
            g.head(0.5 + 0.56 * qCos(a), 0.5 - 0.56 * qSin(a), angle, 0.24);
        }
    } else if (d == QLatin1String("Gather")) {
        // From the four corners in to a ring around the centre.
        g.stroke(w * 0.7);
        g.circle(0.5, 0.5, 0.10);
        g.stroke(w * 0.8);
        for (int i = 0; i < 4; ++i) {
            const qreal angle = 45.0 + i * 90.0;
            const qreal a = qDegreesToRadians(angle);
            g.line(0.5 + 0.62 * qCos(a), 0.5 - 0.62 * qSin(a), 0.5 + 0.40 * qCos(a), 0.5 - 0.40 * qSin(a));
            g.head(0.5 + 0.20 * qCos(a), 0.5 - 0.20 * qSin(a), angle + 180, 0.24);
        }
    } else if (d == QLatin1String("Cw") || d == QLatin1String("Uncw")) {
        const bool clockwise = d == QLatin1String("Cw");
        g.arc(0.5, 0.5, 0.32, clockwise ? 120 : 60, clockwise ? -300 + 40 : 300 - 40);
        const qreal endDeg = clockwise ? 120 - 260 : 60 + 260;
        const qreal a = qDegreesToRadians(endDeg);
        g.head(0.5 + 0.32 * qCos(a), 0.5 - 0.32 * qSin(a), endDeg + (clockwise ? -90 : 90), 0.26);
    }
}

QImage glyphImage(int px, const QColor& colour, const std::function<void(Glyph&)>& draw) {
    QImage big = PaintKit::canvas(px, px);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    Glyph g(p, big.width(), colour);
    draw(g);
    p.end();
    return PaintKit::finish(big, px, px);
}

} // namespace

const QStringList& LightingIcons::keyboardModes() {
    static const QStringList modes{"Static",       "Neon",          "Breath",     "Wave",      "Twinkle",
                                   "Snack",        "Radar",         "AutoRipple", "Striation", "Aurora",
                                   "Ripple",       "Reactive",      "Cross",      "Dpi",       "Fireworks",
                                   "SpeedRespond", "MusicalRhythm", "CustomLed"};
    return modes;
}

const QStringList& LightingIcons::sideModes() {
    static const QStringList modes{"sideStatic", "sideNeon",      "sideBreath",
                                   "sideWave",   "sideCollision", "sideClose"};
    return modes;
}

const QStringList& LightingIcons::directions() {
    static const QStringList names{"Left", "Right", "Up", "Down", "Gather", "Dispersion", "Cw", "Uncw"};
    return names;
}

QImage LightingIcons::modeButton(const QString& mode, bool side, bool highlighted) {
    return glyphImage(kModePx, PaintKit::iconColor(highlighted), [&](Glyph& g) {
        if (side)
            drawSideMode(g, mode);
        else
            drawMode(g, mode);
    });
}

QImage LightingIcons::directionButton(const QString& direction, bool highlighted) {
    return glyphImage(kDirectionPx, PaintKit::iconColor(highlighted),
                      [&](Glyph& g) { drawDirection(g, direction); });
}

QImage LightingIcons::targetSwitch() {
    return glyphImage(24, PaintKit::restColor(), [](Glyph& g) {
        // A keyboard above, the side strip below, and the two arrows that swap them.
        g.stroke(0.06);
        g.rect(0.10, 0.10, 0.52, 0.30, 0.06);
        g.line(0.18, 0.20, 0.54, 0.20);
        g.line(0.18, 0.30, 0.54, 0.30);
        g.fill(PaintKit::accentColor());
        g.rect(0.38, 0.70, 0.52, 0.12, 0.06);
        g.stroke(0.06);
        g.arc(0.62, 0.50, 0.20, 90, -120);
        g.head(0.62 + 0.20 * qCos(qDegreesToRadians(-30.0)), 0.50 - 0.20 * qSin(qDegreesToRadians(-30.0)),
               240, 0.12);
        g.arc(0.38, 0.50, 0.20, 270, -120);
        g.head(0.38 + 0.20 * qCos(qDegreesToRadians(150.0)), 0.50 - 0.20 * qSin(qDegreesToRadians(150.0)), 60,
               0.12);
    });
}

QImage LightingIcons::fullColourStrip() {
    const int w = 66;
    const int h = 12;
    QImage big = PaintKit::canvas(w, h);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient spectrum(0, 0, big.width(), 0);
    const QColor stops[] = {QColor(255, 0, 0),   QColor(255, 170, 0), QColor(255, 255, 0),
                            QColor(0, 255, 0),   QColor(0, 255, 255), QColor(0, 85, 255),
                            QColor(170, 0, 255), QColor(255, 0, 170)};
    const int n = int(sizeof stops / sizeof stops[0]);
    for (int i = 0; i < n; ++i)
        spectrum.setColorAt(qreal(i) / (n - 1), stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(spectrum);
    const qreal r = big.height() / 2.0;
    p.drawRoundedRect(QRectF(0, 0, big.width(), big.height()), r, r);
    // A thin sheen along the top makes it read as a lit strip.
    QLinearGradient sheen(0, 0, 0, big.height());
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(QRectF(0, 0, big.width(), big.height()), r, r);
    p.end();
    return PaintKit::finish(big, w, h);
}

QList<LightingIcons::Picture> LightingIcons::all() {
    QList<Picture> pictures;
    for (const QString& mode : keyboardModes()) {
        pictures.append(
            {QStringLiteral("deviceLed/keyboard/%1Def.png").arg(mode), modeButton(mode, false, false)});
        pictures.append(
            {QStringLiteral("deviceLed/keyboard/%1Sel.png").arg(mode), modeButton(mode, false, true)});
    }
    for (const QString& mode : sideModes()) {
        pictures.append(
            {QStringLiteral("deviceLed/side/%1Def.png").arg(mode), modeButton(mode, true, false)});
        pictures.append({QStringLiteral("deviceLed/side/%1Sel.png").arg(mode), modeButton(mode, true, true)});
    }
    for (const QString& d : directions()) {
        pictures.append({QStringLiteral("deviceLed/Light%1Def.png").arg(d), directionButton(d, false)});
        pictures.append({QStringLiteral("deviceLed/Light%1Sel.png").arg(d), directionButton(d, true)});
    }
    pictures.append({QStringLiteral("deviceLed/LightSelectChange.png"), targetSwitch()});
    pictures.append({QStringLiteral("deviceLed/fullColor.png"), fullColourStrip()});
    return pictures;
}
