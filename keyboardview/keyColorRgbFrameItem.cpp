#include "keyColorRgbFrameItem.h"

#include "PixelBlend.h"
#include "PlaceRegion.h"
#include "ScreenPixels.h"
#include "dragShowArea.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QBackingStore>
#include <QMoveEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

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

namespace {

int openBatches = 0;

QVector<QPointer<keyColorRgbFrameItem>>& batchedLayers() {
    static QVector<QPointer<keyColorRgbFrameItem>> layers;
    return layers;
}

} // namespace

keyColorRgbFrameItem::Batch::Batch() {
    ++openBatches;
}

keyColorRgbFrameItem::Batch::~Batch() {
    if (--openBatches > 0)
        return;
    // Taken out first: a layer showing its frame may start a batch of its own.
    const QVector<QPointer<keyColorRgbFrameItem>> layers = std::exchange(batchedLayers(), {});
    for (const QPointer<keyColorRgbFrameItem>& layer : layers)
        if (layer)
            layer->updatePending();
}

void keyColorRgbFrameItem::buttonChanged(const QWidget* button) {
    if (!keys || isHidden())
        return;
    // A frame changes a hundred keys at once. Their places are gathered and handed to update() as
    // one region once the frame's changes are done: update() per key cost as much as blending the
    // key.
    const bool first = pending.isEmpty();
    pending.append(placeOf(button));
    if (openBatches > 0) {
        QVector<QPointer<keyColorRgbFrameItem>>& layers = batchedLayers();
        if (!layers.contains(this))
            layers.append(this);
        return;
    }
    if (first)
        QMetaObject::invokeMethod(this, &keyColorRgbFrameItem::updatePending, Qt::QueuedConnection);
}

void keyColorRgbFrameItem::updatePending() {
    if (pending.isEmpty())
        return;
    // A running effect changes the same keys frame after frame: their region is made once.
    if (pending != regionPlaces) {
        regionPlaces = pending;
        placesRegion = placeregion::of(pending);
    }
    const QRegion region = placesRegion;
    pending.clear();
    if (!composeOnScreen(region))
        update(region);
}

bool keyColorRgbFrameItem::composeOnScreen(const QRegion& region) {
    // A preview frame goes straight into the window's pixels and out to the screen. Through a paint
    // event it cost the walk of the window's widgets, a painter, and before each frame a round trip
    // to the X server: Qt waits for the server to have read the pixels last sent before it lets
    // them be painted again. A frame cannot need that wait: should the server read the last frame's
    // pixels late, it sends a newer frame's, and the put that follows this frame sends this frame's
    // whole. Anything that could draw over this layer or clip it otherwise leaves the frame to an
    // ordinary paint.
    if (!isVisible() || !updatesEnabled())
        return false;
    QWidget* top = window();
    if (!alone(top))
        return false;
    QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (!handle || !handle->isExposed() || !store || handle->devicePixelRatio() != 1.0)
        return false;
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto* pixels = static_cast<QImage*>(device);
    if (!ScreenPixels::takenAsTheyAre(handle, *pixels))
        return false;
    const QPoint offset = mapTo(top, QPoint(0, 0));
    canvas = pixelsAt(pixels, offset);
    if (canvas.isNull())
        return false;
    if (moved) {
        // Its paint clears the mark.
        canvas = QImage();
        update();
        return true;
    }
    // The parts scrolled out of sight are painted when they come into it.
    const QRegion visible = visibleRegion();
    const QRegion shown = region & visible;
    compose(shown);
    canvas = QImage();
    // Sent in a few rectangles: the pixels between the keys are the window's as they are.
    if (!shown.isEmpty())
        store->flush((placeregion::joined(shown) & visible).translated(offset), handle);
    return true;
}

void keyColorRgbFrameItem::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again after the view changed parents, too: the holders are found afresh.
    watchHolders();
}

void keyColorRgbFrameItem::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    moved = true;
}

bool keyColorRgbFrameItem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move)
        moved = true;
    return QWidget::eventFilter(watched, event);
}

void keyColorRgbFrameItem::watchHolders() {
    for (const QPointer<QWidget>& holder : std::as_const(holders))
        if (holder)
            holder->removeEventFilter(this);
    holders.clear();
    // A window's own move takes its pixels along with it on the server.
    for (QWidget* holder = parentWidget(); holder && !holder->isWindow(); holder = holder->parentWidget()) {
        holder->installEventFilter(this);
        holders.append(holder);
    }
}

bool keyColorRgbFrameItem::alone(const QWidget* top) const {
    const QRect mine(mapTo(top, QPoint(0, 0)), size());
    // Where the parent of w lies in the window: its children's places follow from their geometry
    // instead of a walk up the window for each.
    QPoint parentAt = mine.topLeft() - pos();
    for (const QWidget* w = this; w != top; w = w->parentWidget(), parentAt -= w->pos()) {
        if (w->graphicsEffect() || !w->mask().isEmpty())
            return false;
        // Siblings after a widget are stacked over it.
        const QObjectList& siblings = w->parentWidget()->children();
        for (int i = int(siblings.indexOf(const_cast<QWidget*>(w))) + 1; i < siblings.size(); ++i) {
            if (!siblings[i]->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(siblings[i]);
            // The drag overlay lies over the view all the time the light tab shows; it draws only
            // its band.
            if (const auto* overlay = qobject_cast<const dragShowArea*>(sibling);
                overlay && !overlay->showsBand())
                continue;
            if (!sibling->isWindow() && sibling->isVisible() &&
                sibling->geometry().translated(parentAt).intersects(mine))
                return false;
        }
    }
    return true;
}

void keyColorRgbFrameItem::paintEvent(QPaintEvent* event) {
    // A paint of all that shows of the layer (as a show or a scroll that is not moved on the server
    // brings) leaves nothing on the server that a frame could miss.
    if (moved && (visibleRegion() - event->region()).isEmpty())
        moved = false;
    QPainter screen(this);
    // The frame is composed straight in the pixels the window sends to the screen: a canvas of its
    // own cost a second copy of every changed key and a draw call per rectangle. Where those pixels
    // are not plain 32-bit ones at this layer's scale, the painter draws the keys instead.
    canvas = screenPixels(screen);
    if (canvas.isNull()) {
        paintScaled(screen, event->rect());
        return;
    }
    compose(event->region());
    canvas = QImage();
}

void keyColorRgbFrameItem::compose(const QRegion& region) {
    QVector<QRect> areas;
    areas.reserve(region.rectCount());
    const QRect bounds = rect();
    for (const QRect& r : region) {
        const QRect area = r & bounds;
        if (!area.isEmpty())
            areas.append(area);
    }
    const QVector<Light> shown = lights();
    QVector<Part> parts = partsOf(shown, areas);
    // Most of a frame's pixels lie inside keys, where the fill goes over the picture: made in one
    // pass instead of the picture copied and then read again for the fill.
    const QVector<Fill> fills = fillsWithPicture(shown, parts);
    showPicture(areas, fills);
    blendGlows(shown, parts);
    blendKeyLooks(shown, parts);
}

QImage keyColorRgbFrameItem::screenPixels(QPainter& screen) const {
    if (devicePixelRatioF() != 1.0 || !screen.paintEngine())
        return QImage();
    QPaintDevice* device = screen.paintEngine()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    const QTransform& toDevice = screen.deviceTransform();
    if (toDevice.type() > QTransform::TxTranslate)
        return QImage();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    if (QPointF(toDevice.dx(), toDevice.dy()) != QPointF(offset))
        return QImage();
    return pixelsAt(static_cast<QImage*>(device), offset);
}

QImage keyColorRgbFrameItem::pixelsAt(QImage* pixels, const QPoint& offset) const {
    if (devicePixelRatioF() != 1.0 ||
        (pixels->format() != QImage::Format_RGB32 &&
         pixels->format() != QImage::Format_ARGB32_Premultiplied) ||
        pixels->devicePixelRatio() != 1.0 || !pixels->isDetached() ||
        !pixels->rect().contains(rect().translated(offset)))
        return QImage();
    // This layer's part of them, in its own coordinates: no copy.
    uchar* origin = pixels->bits() + offset.y() * pixels->bytesPerLine() + offset.x() * 4;
    return QImage(origin, width(), height(), pixels->bytesPerLine(), pixels->format());
}

QVector<keyColorRgbFrameItem::Part> keyColorRgbFrameItem::partsOf(const QVector<Light>& shown,
                                                                  const QVector<QRect>& areas) {
    // A frame's region holds a rectangle or more per changed key, and there are as many lights:
    // trying every light against every rectangle cost more than blending the keys. Sorted by their
    // tops, the rectangles that may meet a light are one run, found by its top and bottom.
    QVector<int> order(areas.size());
    for (int i = 0; i < areas.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&areas](int a, int b) { return areas[a].top() < areas[b].top(); });
    // The lowest bottom reached up to each rectangle: a light starting below it meets none before.
    QVector<int> reach(areas.size());
    int lowest = std::numeric_limits<int>::min();
    for (int i = 0; i < areas.size(); ++i)
        reach[i] = lowest = std::max(lowest, areas[order[i]].bottom());
    QVector<Part> parts;
    for (int l = 0; l < shown.size(); ++l) {
        const QRect& place = shown[l].place;
        if (place.isEmpty())
            continue;
        for (int i = int(std::lower_bound(reach.cbegin(), reach.cend(), place.top()) - reach.cbegin());
             i < areas.size() && areas[order[i]].top() <= place.bottom(); ++i) {
            const QRect& area = areas[order[i]];
            const int left = std::max(area.left(), place.left());
            const int right = std::min(area.right(), place.right());
            const int top = std::max(area.top(), place.top());
            const int bottom = std::min(area.bottom(), place.bottom());
            if (left <= right && top <= bottom)
                parts.append(Part{l, QRect(QPoint(left, top), QPoint(right, bottom)), order[i], 0});
        }
    }
    return parts;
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

namespace {

// A key light's fill, premultiplied at 16 bits a channel and then rounded, as a painter fills.
quint32 fillOf(const keyboardButCustom* key, QColor* border) {
    QColor fill;
    key->lightLookColours(&fill, border);
    return qPremultiply(fill.rgba64()).toArgb32();
}

} // namespace

QVector<keyColorRgbFrameItem::Fill> keyColorRgbFrameItem::fillsWithPicture(const QVector<Light>& shown,
                                                                           QVector<Part>& parts) const {
    QVector<QRect> glows;
    for (const Light& light : shown)
        if (!light.key && !light.place.isEmpty())
            glows.append(light.place);
    QVector<Fill> fills;
    int coloured = -1;
    quint32 colour = 0;
    bool clear = false; // no glow inside the key
    for (Part& part : parts) {
        const Light& light = shown[part.light];
        if (!light.key)
            continue;
        if (coloured != part.light) {
            coloured = part.light;
            QColor border;
            colour = fillOf(static_cast<const keyboardButCustom*>(light.button), &border);
            const QRect inside = light.place.adjusted(1, 1, -1, -1);
            clear = std::none_of(glows.cbegin(), glows.cend(),
                                 [&](const QRect& g) { return g.intersects(inside); });
        }
        const QRect inside = light.place.adjusted(1, 1, -1, -1) & part.area;
        if (!clear || (colour >> 24) == 0 || inside.isEmpty())
            continue;
        fills.append({inside, colour, part.index});
        part.filled = 1;
    }
    std::sort(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) {
        return a.index != b.index ? a.index < b.index : a.inside.left() < b.inside.left();
    });
    return fills;
}

void keyColorRgbFrameItem::showPicture(const QVector<QRect>& areas, const QVector<Fill>& fills) {
    const QPoint shift = picture ? picture->pos() - pos() : QPoint();
    const qint64 pictureKey = picture ? picture->layerPixmap().cacheKey() : 0;
    if (base.size() != size() || pictureKey != basePicture || shift != baseShift) {
        // Opaque, as a window's pixels on a 24-bit screen: it goes to them as a plain copy.
        base = QImage(size(), QImage::Format_RGB32);
        base.fill(palette().window().color());
        if (picture) {
            QPainter painter(&base);
            painter.drawPixmap(shift, picture->layerPixmap());
        }
        basePicture = pictureKey;
        baseShift = shift;
    }
    auto* to = reinterpret_cast<quint32*>(canvas.bits());
    const auto* from = reinterpret_cast<const quint32*>(base.constBits());
    const int toStride = canvas.bytesPerLine() / 4;
    const int fromStride = base.bytesPerLine() / 4;
    auto copy = [&](int y, int left, int right) {
        quint32* into = to + y * toStride;
        const quint32* out = from + y * fromStride;
        // Mostly the pixel or two between a key's edge and its fill: a call to memcpy cost more.
        if (right - left < 8) {
            for (int x = left; x <= right; ++x)
                into[x] = out[x];
        } else {
            std::memcpy(into + left, out + left, size_t(right - left + 1) * 4);
        }
    };
    auto fill = fills.cbegin();
    for (int index = 0; index < areas.size(); ++index) {
        const QRect& area = areas[index];
        // This area's fills, left to right; keys never overlap.
        const auto first = fill;
        while (fill != fills.cend() && fill->index == index)
            ++fill;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int x = area.left();
            for (auto f = first; f != fill; ++f) {
                const QRect& inside = f->inside;
                if (y < inside.top() || y > inside.bottom())
                    continue;
                copy(y, x, inside.left() - 1);
                pixelblend::fillSpanFrom(to + y * toStride + inside.left(),
                                         from + y * fromStride + inside.left(), inside.width(), f->colour);
                x = inside.right() + 1;
            }
            copy(y, x, area.right());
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
    // A run is blended four pixels at a time and what is left one by one, which costs several times
    // as much a pixel: an outline's sides are runs of two or three. So runs are widened to whole
    // fours with pixels of no coverage, which blending leaves exactly as they are, and runs that
    // would then meet become one.
    struct Span {
        int from;
        int to; // past the last
    };
    QVector<Span> spans;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(shape.constScanLine(y));
        spans.clear();
        for (int x = 0; x < width;) {
            if (!(line[x] >> 24)) {
                ++x;
                continue;
            }
            Span span{x, x};
            while (x < width && (line[x] >> 24))
                ++x;
            span.to = x;
            for (;;) {
                const int length = std::min(width, (span.to - span.from + 3) / 4 * 4);
                span.to = std::min(width, span.from + length);
                span.from = std::max(0, span.to - length);
                if (spans.isEmpty() || spans.last().to < span.from)
                    break;
                span.from = spans.last().from;
                span.to = std::max(span.to, spans.last().to);
                spans.removeLast();
            }
            spans.append(span);
            x = std::max(x, span.to);
        }
        for (const Span& span : spans) {
            coverage.runs.append(
                {quint16(y), quint16(span.from), quint16(span.to - span.from), int(coverage.alphas.size())});
            for (int x = span.from; x < span.to; ++x)
                coverage.alphas.append(quint8(line[x] >> 24));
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

void keyColorRgbFrameItem::blendGlows(const QVector<Light>& shown, const QVector<Part>& parts) {
    for (const Part& part : parts) {
        const Light& light = shown[part.light];
        if (light.key)
            continue;
        const auto* segment = static_cast<const sideLightButtonCustom*>(light.button);
        const quint32 colour = qPremultiply(segment->getLightColor().rgba());
        if (!(colour >> 24))
            continue;
        const quint64 id = sizeKey(segment);
        auto found = glows.find(id);
        if (found == glows.end())
            found = glows.insert(id, coverageOf(segment->glowCoverage()));
        blendThrough(*found, light.place, colour, part.area);
    }
}

void keyColorRgbFrameItem::blendKeyLooks(const QVector<Light>& shown, const QVector<Part>& parts) {
    // Keys never overlap and each stays inside its place, so all fills can go first, then all
    // outlines.
    struct Outline {
        QRect place;
        QRect area;
        quint32 colour;
        const keyboardButCustom* key;
    };
    QVector<Outline> outlinesToBlend;
    auto* bits = reinterpret_cast<quint32*>(canvas.bits());
    const int stride = canvas.bytesPerLine() / 4;
    int coloured = -1; // the light whose colours fill and border hold
    quint32 fill = 0;
    QColor border;
    for (const Part& part : parts) {
        const Light& light = shown[part.light];
        if (!light.key)
            continue;
        const auto* key = static_cast<const keyboardButCustom*>(light.button);
        if (coloured != part.light) {
            fill = fillOf(key, &border);
            coloured = part.light;
        }
        // The fill from one pixel in, then the outline over it. A hundred fills through a painter
        // cost more in the painter than in the pixels.
        const QRect inside = light.place.adjusted(1, 1, -1, -1) & part.area;
        if (!part.filled && (fill >> 24) != 0 && !inside.isEmpty())
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                pixelblend::fillSpan(bits + y * stride + inside.left(), inside.width(), fill);
        if (border.alpha() != 0)
            outlinesToBlend.append({light.place, part.area, qPremultiply(border.rgba()), key});
    }
    for (const Outline& o : outlinesToBlend)
        blendThrough(outlineOf(o.key), o.place, o.colour, o.area);
}
