#include "MainWindowIcons.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

void drawGear(QPainter& p, qreal size, const QColor& c) {
    const QPointF centre(size / 2, size / 2);
    const int teeth = 8;
    const qreal outer = size * 0.48;
    const qreal inner = size * 0.36;
    QPainterPath gear;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth: rise, top, fall, gap, as four points around the circle.
        const qreal a = (i * 2 * M_PI) / (teeth * 4) - M_PI / 2;
        const int phase = i % 4;
        const qreal r = (phase == 1 || phase == 2) ? outer : inner;
        const QPointF pt = centre + QPointF(r * qCos(a), r * qSin(a));
        if (i == 0) {
            gear.moveTo(pt);
        } else {
            gear.lineTo(pt);
        }
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(centre, size * 0.15, size * 0.15);
    p.fillPath(gear.subtracted(hole), c);
}

} // namespace

QImage MainWindowIcons::windowButton(const QString& kind, bool highlighted) {
    const QColor c = PaintKit::iconColor(highlighted);
    const int px = kind == QLatin1String("setting") ? 18 : 16;
    QImage big = PaintKit::canvas(px, px);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = s * 0.11;
    if (kind == QLatin1String("setting")) {
        drawGear(p, s, c);
    } else if (kind == QLatin1String("minWindow")) {
        p.setPen(PaintKit::strokePen(c, stroke));
        p.drawLine(QPointF(s * 0.12, s * 0.55), QPointF(s * 0.88, s * 0.55));
    } else if (kind == QLatin1String("maxWindow")) {
        p.setPen(PaintKit::strokePen(c, stroke));
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76), s * 0.1, s * 0.1);
    } else if (kind == QLatin1String("intoMaxWindow")) {
        // Restore: a front window with a second one behind it.
        p.setPen(PaintKit::strokePen(c, stroke));
        QPainterPath back;
        back.moveTo(s * 0.34, s * 0.12);
        back.lineTo(s * 0.88, s * 0.12);
        back.lineTo(s * 0.88, s * 0.66);
        p.drawPath(back);
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.34, s * 0.54, s * 0.54), s * 0.08, s * 0.08);
    } else if (kind == QLatin1String("closeWindow")) {
        p.setPen(PaintKit::strokePen(c, stroke));
        p.drawLine(QPointF(s * 0.16, s * 0.16), QPointF(s * 0.84, s * 0.84));
        p.drawLine(QPointF(s * 0.84, s * 0.16), QPointF(s * 0.16, s * 0.84));
    }
    p.end();
    return PaintKit::finish(big, px, px);
}

QImage MainWindowIcons::logoMark(int size) {
    QImage big = PaintKit::canvas(size, size);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A keycap: rounded square in the accent colour, lit from the top.
    QLinearGradient fill(0, 0, 0, s);
    fill.setColorAt(0, QColor(255, 170, 80));
    fill.setColorAt(1, QColor(230, 110, 20));
    const QRectF cap(s * 0.06, s * 0.06, s * 0.88, s * 0.88);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(cap, s * 0.2, s * 0.2);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(s * 0.16, s * 0.14, s * 0.68, s * 0.62), s * 0.14, s * 0.14);
    // The "C" of the name as an open ring with a dot, the cap's legend.
    p.setPen(PaintKit::strokePen(PaintKit::backgroundColor(), s * 0.12));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(s * 0.28, s * 0.28, s * 0.44, s * 0.44);
    p.drawArc(ring, 40 * 16, 280 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(PaintKit::backgroundColor());
    p.drawEllipse(QPointF(s * 0.5, s * 0.5), s * 0.06, s * 0.06);
    p.end();
    return PaintKit::finish(big, size, size);
}

QImage MainWindowIcons::titleLogo() {
    const int w = 200;
    const int h = 30;
    constexpr int k = PaintKit::oversample;
    QImage big = PaintKit::canvas(w, h);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.drawImage(QRectF(0, 0, h * k, h * k), logoMark(h * k));
    QFont font(QString::fromLatin1(PaintKit::fontFamily));
    font.setBold(true);
    font.setPixelSize(17 * k);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3 * k);
    p.setFont(font);
    const QRectF text(38 * k, 0, (w - 38) * k, h * k);
    p.setPen(PaintKit::lightTextColor());
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CORVYN"));
    // An accent rule under the name ties it to the mark.
    p.setPen(Qt::NoPen);
    p.setBrush(PaintKit::accentColor());
    p.drawRoundedRect(QRectF(39 * k, 26 * k, 22 * k, 2 * k), k, k);
    p.end();
    return PaintKit::finish(big, w, h);
}

QImage MainWindowIcons::listToggle(bool hideList, bool highlighted) {
    const int w = 10;
    const int h = 100;
    QImage big = PaintKit::canvas(w, h);
    const qreal sw = big.width();
    const qreal sh = big.height();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(highlighted ? PaintKit::accentColor() : PaintKit::panelColor());
    p.drawRoundedRect(QRectF(0, 0, sw, sh), sw * 0.45, sw * 0.45);
    // Chevron: pointing left folds the list away, pointing right brings it back.
    const QColor chevron = highlighted ? PaintKit::backgroundColor() : PaintKit::lightTextColor();
    p.setPen(PaintKit::strokePen(chevron, sw * 0.16));
    const qreal cx = sw / 2;
    const qreal cy = sh / 2;
    const qreal dx = sw * 0.18;
    const qreal dy = sw * 0.36;
    QPainterPath arrow;
    if (hideList) {
        arrow.moveTo(cx + dx, cy - dy);
        arrow.lineTo(cx - dx, cy);
        arrow.lineTo(cx + dx, cy + dy);
    } else {
        arrow.moveTo(cx - dx, cy - dy);
        arrow.lineTo(cx + dx, cy);
        arrow.lineTo(cx - dx, cy + dy);
    }
    p.drawPath(arrow);
    p.end();
    return PaintKit::finish(big, w, h);
}

QList<MainWindowIcons::Picture> MainWindowIcons::all() {
    QList<Picture> pictures;
    for (const char* kind : {"setting", "minWindow", "maxWindow", "intoMaxWindow", "closeWindow"}) {
        const QString k = QString::fromLatin1(kind);
        pictures.append({QStringLiteral("mainpage/%1Def.png").arg(k), windowButton(k, false)});
        pictures.append({QStringLiteral("mainpage/%1Sel.png").arg(k), windowButton(k, true)});
    }
    pictures.append({QStringLiteral("leftTopLogo.png"), titleLogo()});
    pictures.append({QStringLiteral("dravikLogo.png"), logoMark(64)});
    pictures.append({QStringLiteral("trayLogo.ico"), logoMark(32)});
    pictures.append({QStringLiteral("listCtrlHideDef.png"), listToggle(true, false)});
    pictures.append({QStringLiteral("listCtrlHideSel.png"), listToggle(true, true)});
    pictures.append({QStringLiteral("listCtrlShowDef.png"), listToggle(false, false)});
    pictures.append({QStringLiteral("listCtrlShowSel.png"), listToggle(false, true)});
    return pictures;
}

const QList<int>& MainWindowIcons::desktopIconSizes() {
    static const QList<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}

QList<MainWindowIcons::Picture> MainWindowIcons::desktopIcons() {
    QList<Picture> pictures;
    for (const int size : desktopIconSizes()) {
        pictures.append({QStringLiteral("hicolor/%1x%1/apps/corvyn.png").arg(size), logoMark(size)});
    }
    return pictures;
}
