#include "keyColorRgbFrameItem.h"

#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

// x * a / 255 for each of the four bytes of x, rounded as the raster engine rounds it.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// Source over for a premultiplied colour.
inline void blendOver(quint32& pixel, quint32 colour) {
    pixel = colour + byteMul(pixel, 255 - (colour >> 24));
}

} // namespace

keyColorRgbFrameItem::keyColorRgbFrameItem(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keyColorRgbFrameItem"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("keyColorRgbFrameItem"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void keyColorRgbFrameItem::setLayers(keySelectFrame* layer, keyboardImageFrameItem* pictureLayer) {
    picture = pictureLayer;
    if (keys)
        for (keyboardButCustom* key : keys->getKeyButtonList())
            key->setLightLayer(nullptr);
    keys = layer;
    if (keys) {
        for (keyboardButCustom* key : keys->getKeyButtonList())
            key->setLightLayer(this);
        for (sideLightButtonCustom* segment : keys->getSideLightButtonList())
            segment->setLightLayer(this);
    }
    update();
}

keySelectFrame* keyColorRgbFrameItem::keyLayer() const {
    return keys;
}

QRect keyColorRgbFrameItem::placeOf(const QWidget* button) const {
    // The buttons are children of the key layer, a sibling of this layer.
    return button->geometry().translated(keys->pos() - pos());
}

void keyColorRgbFrameItem::buttonChanged(const QWidget* button) {
    if (!keys || isHidden())
        return;
    // Each update() joins the dirty region; a growing rectangle keeps that region one rectangle
    // instead of a hundred, which every widget painted under it would have to clip to.
    pending |= placeOf(button);
    update(pending);
}

void keyColorRgbFrameItem::paintEvent(QPaintEvent* event) {
    pending = QRect();
    const QRect dirty = event->rect();
    // The canvas holds device pixels; on a scaled screen the painter draws the keys instead.
    const bool direct = devicePixelRatioF() == 1.0;
    if (direct && canvas.size() != size())
        canvas = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter;
    if (direct)
        painter.begin(&canvas);
    else
        painter.begin(this);
    // Opaque: the picture first, as the picture layer under the keys shows it.
    if (picture) {
        const QPoint shift = picture->pos() - pos();
        painter.translate(shift);
        picture->paintPicture(painter, dirty.translated(-shift));
        painter.translate(-shift);
    } else {
        painter.fillRect(dirty, palette().window());
    }
    // Stacked as the buttons were: segments first, then the keys in the order they were made.
    if (keys && !direct) {
        for (sideLightButtonCustom* segment : keys->getSideLightButtonList()) {
            const QRect place = placeOf(segment);
            if (segment->isHidden() || !place.intersects(dirty))
                continue;
            painter.translate(place.topLeft());
            segment->paintGlow(painter);
            painter.translate(-place.topLeft());
        }
        paintKeyLooks(painter, dirty);
    }
    painter.end();
    if (!direct)
        return;
    if (keys) {
        blendGlows(dirty);
        blendKeyLooks(dirty);
    }
    QPainter screen(this);
    screen.drawImage(dirty, canvas, dirty);
}

void keyColorRgbFrameItem::paintKeyLooks(QPainter& painter, const QRect& dirty) {
    for (keyboardButCustom* key : keys->getKeyButtonList()) {
        const QRect place = placeOf(key);
        if (!key->isLightView() || key->isHidden() || !place.intersects(dirty))
            continue;
        // Clipped to the key, as a key painting itself is: half of its outline lies outside.
        painter.setClipRect(place);
        painter.translate(place.topLeft());
        key->paintLightLook(painter);
        painter.translate(-place.topLeft());
    }
    painter.setClipping(false);
}

namespace {

quint64 sizeKey(const QWidget* button) {
    return (quint64(quint32(button->width())) << 32) | quint32(button->height());
}

// The pixels an image covers, each its offset (from bit 8 up) and its alpha.
QVector<quint32> coveredPixels(const QImage& coverage) {
    QVector<quint32> pixels;
    for (int y = 0; y < coverage.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(coverage.constScanLine(y));
        for (int x = 0; x < coverage.width(); ++x)
            if (const quint32 alpha = line[x] >> 24)
                pixels.append(quint32(y * coverage.width() + x) << 8 | alpha);
    }
    return pixels;
}

} // namespace

const QVector<quint32>& keyColorRgbFrameItem::outlineOf(const keyboardButCustom* key) {
    const quint64 id = sizeKey(key);
    auto found = outlines.find(id);
    return found != outlines.end() ? *found : *outlines.insert(id, coveredPixels(key->outlineCoverage()));
}

void keyColorRgbFrameItem::blendThrough(const QVector<quint32>& coverage, const QRect& place, quint32 colour,
                                        const QRect& area) {
    auto* bits = reinterpret_cast<quint32*>(canvas.bits());
    const int stride = canvas.bytesPerLine() / 4;
    const int width = place.width();
    quint32* origin = bits + place.top() * stride + place.left();
    const bool whole = area.contains(place);
    for (const quint32 pixel : coverage) {
        const int offset = int(pixel >> 8);
        const int x = offset % width;
        const int y = offset / width;
        if (!whole && !area.contains(place.left() + x, place.top() + y))
            continue;
        blendOver(origin[y * stride + x], byteMul(colour, pixel & 0xff));
    }
}

void keyColorRgbFrameItem::blendGlows(const QRect& dirty) {
    const QRect area = dirty & canvas.rect();
    for (sideLightButtonCustom* segment : keys->getSideLightButtonList()) {
        const QRect place = placeOf(segment);
        const quint32 colour = qPremultiply(segment->getLightColor().rgba());
        if (segment->isHidden() || !place.intersects(area) || !(colour >> 24))
            continue;
        const quint64 id = sizeKey(segment);
        auto found = glows.find(id);
        if (found == glows.end())
            found = glows.insert(id, coveredPixels(segment->glowCoverage()));
        blendThrough(*found, place, colour, area);
    }
}

void keyColorRgbFrameItem::blendKeyLooks(const QRect& dirty) {
    const QRect area = dirty & canvas.rect();
    // Keys never overlap and each stays inside its place, so all fills can go first (a painter's
    // rectangle fill is the fastest there is), then all outlines.
    struct Outline {
        QRect place;
        quint32 colour;
        const keyboardButCustom* key;
    };
    QVector<Outline> outlinesToBlend;
    {
        QPainter painter(&canvas);
        for (keyboardButCustom* key : keys->getKeyButtonList()) {
            const QRect place = placeOf(key);
            if (!key->isLightView() || key->isHidden() || !place.intersects(area))
                continue;
            QColor fill;
            QColor border;
            key->lightLookColours(&fill, &border);
            // The fill from one pixel in, then the outline over it.
            if (fill.alpha() != 0)
                painter.fillRect(place.adjusted(1, 1, -1, -1) & area, fill);
            if (border.alpha() != 0)
                outlinesToBlend.append({place, qPremultiply(border.rgba()), key});
        }
    }
    for (const Outline& o : outlinesToBlend)
        blendThrough(outlineOf(o.key), o.place, o.colour, area);
}
