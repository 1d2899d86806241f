#include "KeyboardPicture.h"

#include "KeyLayoutFile.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

const char* const KeyboardPicture::kFontFamily = "DejaVu Sans";
const char* const KeyboardPicture::kFontPackage = "fonts-dejavu-core";

bool KeyboardPicture::fontInstalled() {
    return QFontDatabase().families().contains(QString::fromLatin1(kFontFamily));
}

namespace {

const QColor kCaseTop(58, 61, 76);
const QColor kCaseBottom(30, 32, 42);
const QColor kPlate(19, 20, 28);
const QColor kCapTop(66, 70, 86);
const QColor kCapBottom(44, 47, 59);
const QColor kCapFaceTop(78, 82, 99);
const QColor kCapFaceBottom(58, 62, 77);
const QColor kLegend(226, 229, 238);
const QColor kAccent(255, 143, 31);

QRectF keyRect(const keyPositionInfo& p) {
    return QRectF(p.PosX, p.PosY, p.Width, p.Height);
}

bool isAccentKey(int code) {
    return code == 41 || code == 40 || code == 88;
}

void drawCase(QPainter& p, int width, int height) {
    const QRectF body(0.5, 0.5, width - 1.0, height - 1.0);
    const qreal radius = std::min(16.0, height / 10.0);

    // Drop shadow inside the picture's own bounds: a darker rim under the case's lower half.
    QLinearGradient bodyFill(0, 0, 0, height);
    bodyFill.setColorAt(0.0, kCaseTop);
    bodyFill.setColorAt(0.55, kCaseTop.darker(125));
    bodyFill.setColorAt(1.0, kCaseBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(bodyFill);
    p.drawRoundedRect(body, radius, radius);

    // Brushed-metal sheen: a faint diagonal highlight across the top plate.
    QLinearGradient sheen(0, 0, width, height);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 18));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 4));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 12));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(body, radius, radius);

    // Bevel: light upper edge, dark lower edge.
    QLinearGradient bevel(0, 0, 0, height);
    bevel.setColorAt(0.0, QColor(255, 255, 255, 70));
    bevel.setColorAt(0.12, QColor(255, 255, 255, 16));
    bevel.setColorAt(0.85, QColor(0, 0, 0, 40));
    bevel.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(bevel), 1.5));
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.setPen(QPen(QColor(8, 9, 14, 200), 1.0));
    p.drawRoundedRect(body, radius, radius);
}

void drawPlate(QPainter& p, const QRectF& keys) {
    const QRectF plate = keys.adjusted(-5, -5, 5, 5);
    QPainterPath path;
    path.addRoundedRect(plate, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kPlate);
    p.drawPath(path);
    // Inner shadow along the top and a lit lip along the bottom make the plate sit below the case.
    QLinearGradient shade(0, plate.top(), 0, plate.bottom());
    shade.setColorAt(0.0, QColor(0, 0, 0, 110));
    shade.setColorAt(0.06, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shade);
    p.drawPath(path);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.drawLine(plate.bottomLeft() + QPointF(6, 0.5), plate.bottomRight() + QPointF(-6, 0.5));
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    p.drawRoundedRect(plate, 6, 6);
}

void drawWinLogo(QPainter& p, const QRectF& face, const QColor& colour) {
    const qreal s = std::min(face.width(), face.height()) * 0.36;
    const QPointF c = face.center();
    const qreal g = std::max(1.0, s * 0.1);
    const qreal h = (s - g) / 2;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(c.x() - s / 2, c.y() - s / 2, h, h));
    p.drawRect(QRectF(c.x() + g / 2, c.y() - s / 2, h, h));
    p.drawRect(QRectF(c.x() - s / 2, c.y() + g / 2, h, h));
    p.drawRect(QRectF(c.x() + g / 2, c.y() + g / 2, h, h));
}

void drawLegend(QPainter& p, const QRectF& face, int code, const QString& label, qreal unit) {
    const QColor colour = isAccentKey(code) ? kAccent : kLegend;
    if (code == 227 || code == 231) {
        drawWinLogo(p, face, colour);
        return;
    }
    const QString legend = KeyboardPicture::legendFor(code, label);
    if (legend.isEmpty())
        return;
    const bool stacked = legend.contains(QLatin1Char('\n'));
    const bool single = !stacked && legend.size() == 1;
    QFont font(QString::fromLatin1(KeyboardPicture::kFontFamily));
    font.setStyleStrategy(QFont::PreferAntialias);
    qreal size = unit * (single ? 0.42 : stacked ? 0.34 : 0.27);
    if (code == 79 || code == 80 || code == 81 || code == 82)
        size = unit * 0.26;
    font.setPixelSize(std::max(6, int(size)));
    if (single)
        font.setWeight(QFont::DemiBold);
    // Long words shrink until they fit the cap's face.
    while (font.pixelSize() > 6 &&
           QFontMetricsF(font).horizontalAdvance(legend.section(QLatin1Char('\n'), 0, 0)) > face.width() - 4)
        font.setPixelSize(font.pixelSize() - 1);
    if (stacked) {
        const QString upperText = legend.section(QLatin1Char('\n'), 0, 0);
        const QString lowerText = legend.section(QLatin1Char('\n'), 1, 1);
        const qreal gap = std::max(1.5, face.height() * 0.06);
        // Tall symbols (braces, bars, slashes) need more height than digits: shrink the pair
        // until both glyphs and the gap between them fit on the face.
        while (font.pixelSize() > 6) {
            const QFontMetricsF fm(font);
            const qreal ink =
                fm.tightBoundingRect(upperText).height() + fm.tightBoundingRect(lowerText).height() + gap;
            if (ink <= face.height() - 2)
                break;
            font.setPixelSize(font.pixelSize() - 1);
        }
        const QFontMetricsF fm(font);
        // Each line is centred in its half of the face, drawn a little towards the middle, but
        // never so far that the ink of the upper symbol reaches the lower one: with the baseline
        // of a centred line at centre + (ascent - descent) / 2, the inks are apart by
        // h/2 - 2 * shift + lowerInkTop - upperInkBottom.
        const qreal apart = face.height() / 2 + fm.tightBoundingRect(lowerText).top() -
                            fm.tightBoundingRect(upperText).bottom();
        const qreal shift = std::min(face.height() * 0.06, (apart - gap) / 2);
        p.setFont(font);
        p.setPen(colour);
        const QRectF upper(face.left(), face.top(), face.width(), face.height() / 2);
        const QRectF lower(face.left(), face.center().y(), face.width(), face.height() / 2);
        p.drawText(upper.translated(0, shift), Qt::AlignCenter, upperText);
        p.drawText(lower.translated(0, -shift), Qt::AlignCenter, lowerText);
    } else {
        p.setFont(font);
        p.setPen(colour);
        p.drawText(face, Qt::AlignCenter, legend);
    }
}

void drawKey(QPainter& p, const KeyLayoutFile::KeyCell& cell, qreal unit) {
    const QRectF r = keyRect(cell.position);
    // The well: a dark recess a little larger than the cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 7, 11));
    p.drawRoundedRect(r.adjusted(-1, -1, 1, 1), 4.5, 4.5);

    // Skirt of the cap.
    QLinearGradient skirt(0, r.top(), 0, r.bottom());
    skirt.setColorAt(0.0, kCapTop);
    skirt.setColorAt(1.0, kCapBottom);
    p.setBrush(skirt);
    p.drawRoundedRect(r, 4, 4);

    // Top face: inset more at the bottom than at the top, as a sculpted cap seen from above.
    const qreal side = std::max(2.0, unit * 0.09);
    const QRectF face = r.adjusted(side, std::max(1.0, side * 0.5), -side, -std::max(3.0, side * 1.6));
    QLinearGradient top(0, face.top(), 0, face.bottom());
    top.setColorAt(0.0, kCapFaceTop);
    top.setColorAt(1.0, kCapFaceBottom);
    p.setBrush(top);
    p.drawRoundedRect(face, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(face.left() + 3, face.top() + 0.5), QPointF(face.right() - 3, face.top() + 0.5));

    drawLegend(p, face, cell.position.code, cell.label, unit);
}

void drawStatusLights(QPainter& p, int width, qreal top, const QRectF& keys) {
    // Three indicator windows above the right end of the keys, and the brand on the left.
    const qreal y = std::max(5.0, top / 2.0);
    const qreal spacing = 14;
    for (int i = 0; i < 3; ++i) {
        const QPointF c(keys.right() - 8 - i * spacing, y);
        QRadialGradient glow(c, 4);
        glow.setColorAt(0.0, QColor(255, 255, 255, 90));
        glow.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1));
        p.setBrush(QColor(14, 15, 22));
        p.drawEllipse(c, 2.4, 2.4);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(c, 4, 4);
    }
    QFont font(QString::fromLatin1(KeyboardPicture::kFontFamily));
    font.setPixelSize(std::max(7, int(top * 0.42)));
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2.0);
    p.setFont(font);
    p.setPen(QColor(200, 204, 216, 150));
    const QRectF band(keys.left() + 2, 0, width / 2.0, 2 * y);
    p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("CORVYN"));
}

void drawDiffuser(QPainter& p, const KeyLayoutFile::SideSegment& seg, int width, int height) {
    const keyPositionInfo& s = seg.position;
    const qreal thick = 4.0;
    QRectF strip;
    switch (s.SidePosition) {
    case KeyLayoutFile::SideLeft:
        strip = QRectF(0, s.PosY, thick, s.Height);
        break;
    case KeyLayoutFile::SideRight:
        strip = QRectF(width - thick, s.PosY, thick, s.Height);
        break;
    case KeyLayoutFile::SideTop:
        strip = QRectF(s.PosX, 0, s.Width, thick);
        break;
    case KeyLayoutFile::SideBottom:
        strip = QRectF(s.PosX, height - thick, s.Width, thick);
        break;
    default:
        return;
    }
    // The guide sits just inside the case's outer line, along the rounded corners' straight part.
    strip = strip.intersected(QRectF(1, 1, width - 2, height - 2)).adjusted(0.5, 0.5, -0.5, -0.5);
    if (strip.isEmpty())
        return;
    // Frosted light guide: milky in the middle of each segment, fading towards the joints.
    const bool horizontal = strip.width() > strip.height();
    QLinearGradient frost(strip.topLeft(), horizontal ? strip.topRight() : strip.bottomLeft());
    frost.setColorAt(0.0, QColor(170, 180, 205, 70));
    frost.setColorAt(0.5, QColor(232, 238, 252, 190));
    frost.setColorAt(1.0, QColor(170, 180, 205, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(frost);
    p.drawRoundedRect(strip, 1.2, 1.2);
}

} // namespace

QString KeyboardPicture::legendFor(int code, const QString& label) {
    switch (code) {
    case 82:
        return QStringLiteral("\u25B2");
    case 81:
        return QStringLiteral("\u25BC");
    case 80:
        return QStringLiteral("\u25C0");
    case 79:
        return QStringLiteral("\u25B6");
    default:
        break;
    }
    QString compact = label;
    compact.remove(QLatin1Char(' '));
    if (compact.size() == 2 && !compact.at(0).isLetter() && !compact.at(1).isLetter() &&
        !(compact.at(0).isDigit() && compact.at(1).isDigit()))
        return QString(compact.at(1)) + QLatin1Char('\n') + compact.at(0);
    return label;
}

QImage KeyboardPicture::render(const KeyLayoutFile& layout, int width, int height) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawCase(p, width, height);

    QRectF keys;
    qreal unit = 0;
    for (const KeyLayoutFile::KeyCell& cell : layout.keyCells()) {
        if (cell.isBlank())
            continue;
        keys = keys.isNull() ? keyRect(cell.position) : keys.united(keyRect(cell.position));
        // A one-unit key is the smallest in either direction; legends scale with it.
        const qreal side = std::min(cell.position.Width, cell.position.Height);
        unit = unit == 0 ? side : std::min(unit, side);
    }
    if (!keys.isNull()) {
        drawPlate(p, keys);
        drawStatusLights(p, width, keys.top(), keys);
        for (const KeyLayoutFile::KeyCell& cell : layout.keyCells())
            if (!cell.isBlank())
                drawKey(p, cell, unit);
    }
    for (const KeyLayoutFile::SideSegment& seg : layout.sideSegments())
        if (seg.validStatus == 1)
            drawDiffuser(p, seg, width, height);
    p.end();
    return image;
}
