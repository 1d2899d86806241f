#include "keyColorRgbFrameItem.h"

#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QPaintEvent>
#include <QPainter>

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
    QPainter painter(this);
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
}
