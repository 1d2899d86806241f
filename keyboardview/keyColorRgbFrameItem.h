#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

class keySelectFrame;
class keyboardImageFrameItem;

// The light layer of the keyboard view, shown over the keys while they wear their light look: it
// paints the picture, the glow of every shown side-light segment and the light look of every key in
// one pass. It is opaque and lets the mouse through to what lies under it, so a preview frame is one
// paint of this layer: nothing under it (picture layer, keys, the view's frames) is painted again.
class keyColorRgbFrameItem : public QWidget {
    Q_OBJECT

public:
    explicit keyColorRgbFrameItem(QWidget* parent = nullptr);

    // The key layer whose buttons this layer paints from now on (null: none) and the picture layer
    // it paints them on; both lie exactly under this layer. Called again after the key layer rebuilt
    // its buttons.
    void setLayers(keySelectFrame* layer, keyboardImageFrameItem* pictureLayer);
    keySelectFrame* keyLayer() const;
    // A button's look changed: its place is repainted with the next paint. Every change before that
    // paint joins one rectangle, so a whole frame of changed keys is one paint.
    void buttonChanged(const QWidget* button);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect placeOf(const QWidget* button) const;

    QPointer<keySelectFrame> keys;
    QPointer<keyboardImageFrameItem> picture;
    QRect pending;
};
