#pragma once

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QVector>
#include <QWidget>

class QPainter;
class keySelectFrame;
class keyboardButCustom;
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
    // paint joins one region of just the changed places, so a whole frame of changed keys is one
    // paint, and keys that kept their colour are neither made anew nor sent to the screen.
    void buttonChanged(const QWidget* button);

    // While one lives on the GUI thread, every layer's changes wait and go to the screen the moment
    // the last one ends, instead of after the events in the queue: the light engine's frame is
    // shown as soon as all its lights have their colours, with no extra trip through the event loop
    // (a post to itself cost the thread four system calls a frame).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect placeOf(const QWidget* button) const;
    // Where a device pixel is not a screen pixel: everything through the painter.
    void paintScaled(QPainter& painter, const QRect& dirty);
    // The layer's lights in paint order: the shown side lights, then the keys in their light look.
    struct Light {
        QRect place;
        const QWidget* button;
        bool key;
    };
    QVector<Light> lights() const;
    // Where a light meets the areas to paint: the light's index among the shown, the area of it and
    // the index of the area it lies in. A key's fill made with the picture is not made again.
    struct Part {
        int light;
        QRect area;
        int index;
        int filled = 0; // 1: made with the picture (an int: GCC 12 warns wrongly on appending a bool)
    };
    // Every light's parts, a light's parts one after another in the order of the shown lights.
    static QVector<Part> partsOf(const QVector<Light>& shown, const QVector<QRect>& areas);
    // A key's fill inside an area, made in the same pass as the picture under it.
    struct Fill {
        QRect inside;
        quint32 colour;
        int index;
    };
    // The fills of the keys' parts that can be made with the picture: those no side light reaches
    // (a glow lies between the picture and the fill). Marks those parts filled; sorted by area.
    QVector<Fill> fillsWithPicture(const QVector<Light>& shown, QVector<Part>& parts) const;
    // The window's pixels under this layer as a view in the layer's coordinates, when they are
    // 32-bit ones of the layer's scale (null otherwise).
    QImage screenPixels(QPainter& screen) const;
    // Those of pixels from offset on, likewise.
    QImage pixelsAt(QImage* pixels, const QPoint& offset) const;
    // The frame's changed places made anew in the canvas.
    void compose(const QRegion& region);
    // A frame composed in the window's pixels and sent to the screen without a paint event; false
    // when it must be painted the ordinary way.
    bool composeOnScreen(const QRegion& region);
    // Nothing else in the window top is drawn over this layer or shapes it.
    bool alone(const QWidget* top) const;
    // The picture in the areas of the canvas, where the lights are blended next, and the fills
    // over it.
    void showPicture(const QVector<QRect>& areas, const QVector<Fill>& fills);
    void updatePending();
    // The keys' light looks straight into the canvas: the fill as a rectangle, the outline from its
    // coverage rasterised once per key size. Painting a hundred anti-aliased outlines through a
    // painter every frame cost more than all the rest of the frame.
    void blendKeyLooks(const QVector<Light>& shown, const QVector<Part>& parts);
    // The side lights likewise, from each segment size's glow shape.
    void blendGlows(const QVector<Light>& shown, const QVector<Part>& parts);
    void paintKeyLooks(QPainter& painter, const QRect& dirty);
    // A shape's coverage as runs of covered pixels along its rows, their alphas one after another.
    struct Coverage {
        struct Run {
            quint16 y;
            quint16 x;
            quint16 length;
            int first; // the run's first alpha
        };
        QVector<Run> runs;
        QVector<quint8> alphas;
    };
    static Coverage coverageOf(const QImage& shape);
    const Coverage& outlineOf(const keyboardButCustom* key);
    // Blends colour (premultiplied) through the coverage pixels onto the canvas at place, within area.
    void blendThrough(const Coverage& coverage, const QRect& place, quint32 colour, const QRect& area);

    // Qt may move a widget's pixels on the X server when it or a widget holding it moves (a scroll
    // area's content that fills its background is scrolled so) and shows them from there until a
    // paint covers them: a frame written straight into the window's pixels would not show there. So
    // after any such move, until a paint has covered all that shows of the layer, a frame is an
    // ordinary paint of the whole layer. Watched: the widgets holding this layer, up to its window.
    void watchHolders();
    QVector<QPointer<QWidget>> holders;
    bool moved = false;

    QPointer<keySelectFrame> keys;
    QPointer<keyboardImageFrameItem> picture;
    // The places changed since the last paint was asked for.
    QVector<QRect> pending;
    // The last frame's changed places and their region.
    QVector<QRect> regionPlaces;
    QRegion placesRegion;
    // While a paint lasts: the window's pixels under this layer, where the frame is composed.
    QImage canvas;
    // The picture alone as this layer shows it, with what it was made from.
    QImage base;
    qint64 basePicture = 0;
    QPoint baseShift;
    // Per key size: the outline's coverage.
    QHash<quint64, Coverage> outlines;
    // Per segment size: the glow's pixels, packed the same way.
    QHash<quint64, Coverage> glows;
};
