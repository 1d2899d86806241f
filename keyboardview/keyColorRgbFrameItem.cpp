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
    // A frame changes a hundred keys at once. Their places are gathered and handed to update() as
    // one region once the frame's changes are done: update() per key cost as much as blending the
    // key.
    const bool first = pending.isEmpty();
    pending.append(placeOf(button));
    if (first)
        QMetaObject::invokeMethod(this, &keyColorRgbFrameItem::updatePending, Qt::QueuedConnection);
}

void keyColorRgbFrameItem::updatePending() {
    if (pending.isEmpty())
        return;
    // In rows from the top, each from the left: a region grows by appending such rectangles, where
    // any other order makes each one a merge with all before it.
    std::sort(pending.begin(), pending.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    QRegion region;
    for (const QRect& place : pending)
        region += place;
    pending.clear();
    update(region);
}

void keyColorRgbFrameItem::paintEvent(QPaintEvent* event) {
    // The canvas holds device pixels; on a scaled screen the painter draws the keys instead.
    if (devicePixelRatioF() != 1.0) {
        QPainter painter(this);
        paintScaled(painter, event->rect());
        return;
    }
    QVector<QRect> areas;
    for (const QRect& r : event->region())
        areas.append(r);
    const QVector<Light> shown = lights();
    prepareCanvas(shown, areas);
    blendGlows(shown, areas);
    blendKeyLooks(shown, areas);
    QPainter screen(this);
    for (const QRect& area : areas)
        screen.drawImage(area, canvas, area);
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

QVector<keyColorRgbFrameItem::Light> keyColorRgbFrameItem::lights() const {
    QVector<Light> shown;
    if (!keys)
        return shown;
    for (sideLightButtonCustom* segment : keys->getSideLightButtonList())
        if (!segment->isHidden())
            shown.append({placeOf(segment), segment, false});
    for (keyboardButCustom* key : keys->getKeyButtonList())
        if (key->isLightView() && !key->isHidden())
            shown.append({placeOf(key), key, true});
    return shown;
}

void keyColorRgbFrameItem::prepareCanvas(const QVector<Light>& shown, const QVector<QRect>& areas) {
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
    QVector<QRect> places;
    places.reserve(shown.size());
    for (const Light& light : shown)
        places.append(light.place);
    if (canvas.isNull() || places != blendedPlaces) {
        canvas = base.copy();
        blendedPlaces = std::move(places);
        return;
    }
    const int bytesPerPixel = 4;
    uchar* to = canvas.bits();
    const uchar* from = base.constBits();
    const int stride = canvas.bytesPerLine();
    for (const QRect& dirty : areas) {
        const QRect area = dirty & canvas.rect();
        for (const QRect& place : blendedPlaces) {
            const QRect part = place & area;
            for (int y = part.top(); y <= part.bottom(); ++y)
                std::memcpy(to + y * stride + part.left() * bytesPerPixel,
                            from + y * stride + part.left() * bytesPerPixel,
                            size_t(part.width()) * bytesPerPixel);
        }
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

void keyColorRgbFrameItem::blendGlows(const QVector<Light>& shown, const QVector<QRect>& areas) {
    for (const Light& light : shown) {
        if (light.key)
            continue;
        const auto* segment = static_cast<const sideLightButtonCustom*>(light.button);
        const quint32 colour = qPremultiply(segment->getLightColor().rgba());
        if (!(colour >> 24))
            continue;
        const Coverage* glow = nullptr;
        for (const QRect& dirty : areas) {
            const QRect area = dirty & canvas.rect();
            if (!light.place.intersects(area))
                continue;
            if (!glow) {
                const quint64 id = sizeKey(segment);
                auto found = glows.find(id);
                if (found == glows.end())
                    found = glows.insert(id, coverageOf(segment->glowCoverage()));
                glow = &*found;
            }
            blendThrough(*glow, light.place, colour, area);
        }
    }
}

void keyColorRgbFrameItem::blendKeyLooks(const QVector<Light>& shown, const QVector<QRect>& areas) {
    // Keys never overlap and each stays inside its place, so all fills can go first (a painter's
    // rectangle fill is the fastest there is), then all outlines.
    struct Outline {
        QRect place;
        QRect area;
        quint32 colour;
        const keyboardButCustom* key;
    };
    QVector<Outline> outlinesToBlend;
    {
        QPainter painter(&canvas);
        for (const Light& light : shown) {
            if (!light.key)
                continue;
            const auto* key = static_cast<const keyboardButCustom*>(light.button);
            QColor fill;
            QColor border;
            bool coloured = false;
            for (const QRect& dirty : areas) {
                const QRect area = dirty & canvas.rect();
                if (!light.place.intersects(area))
                    continue;
                if (!coloured) {
                    key->lightLookColours(&fill, &border);
                    coloured = true;
                }
                // The fill from one pixel in, then the outline over it.
                if (fill.alpha() != 0)
                    painter.fillRect(light.place.adjusted(1, 1, -1, -1) & area, fill);
                if (border.alpha() != 0)
                    outlinesToBlend.append({light.place, area, qPremultiply(border.rgba()), key});
            }
        }
    }
    for (const Outline& o : outlinesToBlend)
        blendThrough(outlineOf(o.key), o.place, o.colour, o.area);
}
