#include "SettingsIcons.h"

#include "MainWindowIcons.h"

#include <QPainter>
#include <QPainterPath>

QImage SettingsIcons::comboArrow(bool open) {
    const int size = 14;
    QImage big = PaintKit::canvas(size, size);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // A chevron: pointing down at rest, up and in the accent colour while the list is open.
    p.setPen(PaintKit::strokePen(open ? PaintKit::accentColor() : QColor(175, 175, 175), s * 0.13));
    const qreal top = open ? s * 0.64 : s * 0.36;
    const qreal tip = open ? s * 0.34 : s * 0.66;
    QPainterPath chevron;
    chevron.moveTo(s * 0.2, top);
    chevron.lineTo(s * 0.5, tip);
    chevron.lineTo(s * 0.8, top);
    p.drawPath(chevron);
    p.end();
    return PaintKit::finish(big, size, size);
}

QImage SettingsIcons::companyLogo() {
    const int size = 130;
    QImage big = PaintKit::canvas(size, size);
    const qreal s = big.width();
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    // The keycap mark on a dark rounded plate with an accent rim.
    p.setPen(PaintKit::strokePen(PaintKit::accentColor(), s * 0.025));
    p.setBrush(PaintKit::panelColor());
    p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.22, s * 0.22);
    p.drawImage(QRectF(s * 0.17, s * 0.17, s * 0.66, s * 0.66), MainWindowIcons::logoMark(int(s * 0.66)));
    p.end();
    return PaintKit::finish(big, size, size);
}

QList<SettingsIcons::Picture> SettingsIcons::all() {
    return {
        {QStringLiteral("publicIco/comboxDef.png"), comboArrow(false)},
        {QStringLiteral("publicIco/comboxSel.png"), comboArrow(true)},
        {QStringLiteral("settings/companyLogo.png"), companyLogo()},
    };
}
