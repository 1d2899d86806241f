#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QToolButton>

class QPainter;
class keyColorRgbFrameItem;

// One side-light segment of the keyboard view: a bar along an edge of the keyboard that glows in
// its light colour at the middle and fades out towards both ends. Alone it paints itself; in the
// view the colour layer paints it with the keys.
class sideLightButtonCustom : public QToolButton {
    Q_OBJECT

public:
    explicit sideLightButtonCustom(QWidget* parent = nullptr);

    void setSegmentSize(int width, int height);
    void setSegmentPosition(int x, int y);
    QPoint getSegmentPosition() const { return segPoint; }
    void setSegmentInfo(int index, int validStatus);
    int getIndex() const { return segIndex; }
    int getValidStatus() const { return segValid; }
    void setLightColor(QColor color);
    QColor getLightColor() const { return lightColor; }

    // The layer that paints this segment; null: the segment paints itself.
    void setLightLayer(keyColorRgbFrameItem* layer);
    // The glow in the segment's own coordinates.
    void paintGlow(QPainter& painter) const;
    // The glow's shape, opaque white at its middle: its alpha is how much of the light colour
    // shows (the glow blends in premultiplied colour, so any colour is that colour times this).
    QImage glowCoverage() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintGlowIn(QPainter& painter, const QColor& color) const;

    int segWidth = 10;
    int segHeight = 10;
    int segX = 0;
    int segY = 0;
    int segIndex = 0;
    int segValid = 0;
    QPoint segPoint;
    QColor lightColor = QColor(0, 0, 0, 128);
    QPointer<keyColorRgbFrameItem> lightLayer;
};
