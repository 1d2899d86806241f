#include "keyColorRgbFrameItem.h"

#include "PixelBlend.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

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
    // A frame changes a hundred keys at once. Their places join one growing rectangle (one
    // rectangle, not a hundred that everything painted under it would clip to), handed to update()
    // once when the frame's changes are done: update() per key cost as much as blending the key.
    const bool first = pending.isEmpty();
    pending |= placeOf(button);
    if (first)
        QMetaObject::invokeMethod(this, &keyColorRgbFrameItem::updatePending, Qt::QueuedConnection);
}

void keyColorRgbFrameItem::updatePending() {
    if (!pending.isEmpty())
        update(pending);
    pending = QRect();
}

void keyColorRgbFrameItem::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    // The canvas holds device pixels; on a scaled screen the painter draws the keys instead.
    if (devicePixelRatioF() != 1.0) {
        QPainter painter(this);
        paintScaled(painter, dirty);
        return;
    }
    prepareCanvas(dirty);
    if (keys) {
        blendGlows(dirty);
        blendKeyLooks(dirty);
    }
    QPainter screen(this);
    screen.drawImage(dirty, canvas, dirty);
}

void keyColorRgbFrameItem::paintScaled(QPainter& painter, const QRect& dirty) {
    // Opaque: the picture first, as the picture layer under the keys shows it.
    if (picture) {
        const QPoint shift = picture->pos() - pos();
        painter.translate(shift);
        picture->paintPicture(painter, dirty.translated(-shift));
        painter.translate(-shift);
    } else {
        painter.fillRect(dirty, palette().window());
    }
    if (!keys)
        return;
    // Stacked as the buttons were: segments first, then the keys in the order they were made.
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

QVector<QRect> keyColorRgbFrameItem::lightPlaces() const {
    QVector<QRect> places;
    if (!keys)
        return places;
    for (sideLightButtonCustom* segment : keys->getSideLightButtonList())
        if (!segment->isHidden())
            places.append(placeOf(segment));
    for (keyboardButCustom* key : keys->getKeyButtonList())
        if (key->isLightView() && !key->isHidden())
            places.append(placeOf(key));
    return places;
}

void keyColorRgbFrameItem::prepareCanvas(const QRect& dirty) {
    const QPoint shift = picture ? picture->pos() - pos() : QPoint();
    const qint64 pictureKey = picture ? picture->layerPixmap().cacheKey() : 0;
    if (base.size() != size() || pictureKey != basePicture || shift != baseShift) {
        // Opaque, as a window's backing store on a 24-bit screen: the canvas then goes to the
        // screen as a plain copy, where a canvas with alpha would be blended pixel by pixel.
        base = QImage(size(), QImage::Format_RGB32);
        base.fill(palette().window().color());
        if (picture) {
            QPainter painter(&base);
            painter.drawPixmap(shift, picture->layerPixmap());
        }
        basePicture = pictureKey;
        baseShift = shift;
        blendedPlaces.clear();
        canvas = QImage();
    }
    // Away from the lights the canvas always shows the picture: only the lights' places are made
    // anew. When a light moved, appeared or went, the whole canvas starts again from the picture.
    QVector<QRect> places = lightPlaces();
    if (canvas.isNull() || places != blendedPlaces) {
        canvas = base.copy();
        blendedPlaces = std::move(places);
        return;
    }
    const int bytesPerPixel = 4;
    const QRect area = dirty & canvas.rect();
    uchar* to = canvas.bits();
    const uchar* from = base.constBits();
    const int stride = canvas.bytesPerLine();
    for (const QRect& place : blendedPlaces) {
        const QRect part = place & area;
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(to + y * stride + part.left() * bytesPerPixel,
                        from + y * stride + part.left() * bytesPerPixel,
                        size_t(part.width()) * bytesPerPixel);
    }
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

} // namespace

keyColorRgbFrameItem::Coverage keyColorRgbFrameItem::coverageOf(const QImage& shape) {
    Coverage coverage;
    // Button shapes are far smaller than this; a larger one keeps only what fits.
    constexpr int kLimit = 0xffff;
    const int height = std::min(shape.height(), kLimit);
    const int width = std::min(shape.width(), kLimit);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(shape.constScanLine(y));
        for (int x = 0; x < width;) {
            if (!(line[x] >> 24)) {
                ++x;
                continue;
            }
            Coverage::Run run{quint16(y), quint16(x), 0, coverage.alphas.size()};
            for (; x < width && (line[x] >> 24); ++x)
                coverage.alphas.append(quint8(line[x] >> 24));
            run.length = quint16(x - run.x);
            coverage.runs.append(run);
        }
    }
    return coverage;
}

const keyColorRgbFrameItem::Coverage& keyColorRgbFrameItem::outlineOf(const keyboardButCustom* key) {
    const quint64 id = sizeKey(key);
    auto found = outlines.find(id);
    return found != outlines.end() ? *found : *outlines.insert(id, coverageOf(key->outlineCoverage()));
}

void keyColorRgbFrameItem::blendThrough(const Coverage& coverage, const QRect& place, quint32 colour,
                                        const QRect& area) {
    // The part of the shape within area, in the shape's own coordinates.
    const QRect part = (area & place).translated(-place.topLeft());
    if (part.isEmpty())
        return;
    auto* bits = reinterpret_cast<quint32*>(canvas.bits());
    const int stride = canvas.bytesPerLine() / 4;
    quint32* origin = bits + place.top() * stride + place.left();
    const quint8* alphas = coverage.alphas.constData();
    for (const Coverage::Run& run : coverage.runs) {
        if (run.y < part.top() || run.y > part.bottom())
            continue;
        const int from = std::max<int>(run.x, part.left());
        const int to = std::min<int>(run.x + run.length, part.right() + 1);
        quint32* line = origin + run.y * stride;
        const quint8* alpha = alphas + run.first - run.x;
        if (from < to)
            pixelblend::blendSpan(line + from, alpha + from, to - from, colour);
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
            found = glows.insert(id, coverageOf(segment->glowCoverage()));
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
