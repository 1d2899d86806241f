#include "SettingsIcons.h"

#include "MainWindowIcons.h"

#include <QPainter>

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
        {QStringLiteral("publicIco/comboxDef.png"), PaintKit::comboArrow(false)},
        {QStringLiteral("publicIco/comboxSel.png"), PaintKit::comboArrow(true)},
        {QStringLiteral("settings/companyLogo.png"), companyLogo()},
    };
}
