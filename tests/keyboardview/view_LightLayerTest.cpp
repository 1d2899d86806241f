// The light look of the keyboard view as one layer paints it: a preview frame shows every key's
// colour on the picture, marked keys outlined, black keys showing the picture, nothing spilling out
// of a key; and a frame is composed straight in the window's pixels where keys changed, with no
// paint event at all, and an unchanged frame costs nothing.
#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keyColorRgbFrameItem.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"
#include "view_TestHelpers.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QFrame>
#include <QMap>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QColor kAccent(255, 143, 31);

std::unique_ptr<hidDeviceJoinFrame> showView(const char* model) {
    hidStu record{};
    std::strncpy(record.hidPath, "/dev/hidraw-test", sizeof(record.hidPath) - 1);
    std::strncpy(record.hidName, model, sizeof(record.hidName) - 1);
    auto view = std::make_unique<hidDeviceJoinFrame>();
    view->setHidInfo(record);
    view->resize(1600, 700);
    view->show();
    return view;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A colour of its own for every key, never black.
QColor frameColour(int index) {
    return QColor::fromHsv((index * 47) % 360, 255, 255 - (index % 4) * 40);
}

// The pixels the window shows where the widget lies.
QImage onScreen(const QWidget* widget) {
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The keys of the view; the blank cells of the layout keep a button of no size.
QList<keyboardButCustom*> shownKeys(hidDeviceJoinFrame* view) {
    QList<keyboardButCustom*> keys;
    for (keyboardButCustom* key : view->getKeyLayer()->getKeyButtonList())
        if (key->getKeyCode() != 0 && !key->size().isEmpty())
            keys.append(key);
    return keys;
}

QRect placeIn(const QWidget* widget, const QWidget* area) {
    return QRect(widget->mapTo(area, QPoint(0, 0)), widget->size());
}

// Paint events per widget, and the rectangles the watched layer was asked to paint.
struct PaintWatch : QObject {
    QMap<QObject*, int> paints;
    QList<QRect> rects;
    QList<QRegion> regions;
    QObject* layer = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched];
            if (watched == layer) {
                rects.append(static_cast<QPaintEvent*>(event)->rect());
                regions.append(static_cast<QPaintEvent*>(event)->region());
            }
        }
        return false;
    }
    int of(QObject* watched) const { return paints.value(watched); }
    int ofAll(const QList<keyboardButCustom*>& keys) const {
        int n = 0;
        for (keyboardButCustom* key : keys)
            n += of(key);
        return n;
    }
    void reset() {
        paints.clear();
        rects.clear();
        regions.clear();
    }
};

} // namespace

TEST(ViewLightLayer, AFrameShowsEveryKeyColourOnThePicture) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    for (const char* model : {"T41RGB", "PL215BTRGB"}) {
        for (float zoom : {1.0f, 2.0f}) {
            const std::string what = std::string(model) + (zoom == 1.0f ? " zoom 1.0" : " zoom 2.0");
            auto view = showView(model);
            view->setScale(zoom);
            settle();
            QWidget* area = view->getKeyArea();
            const QImage picture = area->grab().toImage();

            view->setLightView(true);
            view->getKeyLayer()->setSideLightsVisible(true);
            // The blank cells of the layout keep a button of no size: nothing to see there.
            QList<keyboardButCustom*> keys;
            for (keyboardButCustom* key : view->getKeyLayer()->getKeyButtonList())
                if (key->getKeyCode() != 0 && !key->size().isEmpty())
                    keys.append(key);
            ASSERT_GT(keys.size(), 80) << what;
            for (int i = 0; i < keys.size(); ++i)
                keys[i]->setLightColor(frameColour(i));
            keyboardButCustom* dark = keys[10];
            dark->setLightColor(QColor(0, 0, 0));
            keyboardButCustom* marked = keys[20];
            marked->setRectSelected(true);
            for (sideLightButtonCustom* segment : view->getKeyLayer()->getSideLightButtonList())
                segment->setLightColor(QColor(0, 0, 255));
            settle();
            const QImage shot = area->grab().toImage();

            for (int i = 0; i < keys.size(); ++i) {
                const QRect key = placeIn(keys[i], area);
                const QColor expected = keys[i] == dark ? picture.pixelColor(key.center()) : frameColour(i);
                EXPECT_TRUE(nearColor(shot.pixelColor(key.center()), expected))
                    << what << " key " << i << " shows " << shot.pixelColor(key.center()).name().toStdString()
                    << " for " << expected.name().toStdString();
                // Just above a key the picture shows unless another key lies there: a key's outline
                // stays inside the key, as a key painting itself is clipped to itself.
                const QPoint above(key.center().x(), key.top() - 1);
                bool covered = false;
                for (keyboardButCustom* other : keys)
                    covered = covered || placeIn(other, area).contains(above);
                if (!covered && shot.rect().contains(above)) {
                    EXPECT_TRUE(nearColor(shot.pixelColor(above), picture.pixelColor(above)))
                        << what << " key " << i << ": its light spills over its top edge";
                }
            }
            const QRect markedPlace = placeIn(marked, area);
            EXPECT_TRUE(nearColor(shot.pixelColor(markedPlace.left(), markedPlace.center().y()), kAccent))
                << what << ": the selected key's outline";
            int segments = 0;
            for (sideLightButtonCustom* segment : view->getKeyLayer()->getSideLightButtonList()) {
                if (segment->isHidden())
                    continue;
                const QColor middle = shot.pixelColor(placeIn(segment, area).center());
                EXPECT_GT(middle.blue(), 200) << what << " segment " << segment->getIndex();
                EXPECT_LT(middle.red(), 60) << what << " segment " << segment->getIndex();
                ++segments;
            }
            EXPECT_GT(segments, 10) << what;

            // Back to the keys tab: the light is gone and the picture shows again.
            view->setLightView(false);
            view->getKeyLayer()->setSideLightsVisible(false);
            settle();
            const QImage keysTab = area->grab().toImage();
            const QPoint centre = placeIn(keys[5], area).center();
            EXPECT_TRUE(nearColor(keysTab.pixelColor(centre), picture.pixelColor(centre))) << what;
        }
    }
}

// What a frame repaints shows against a colour no frame paints, put into the window's pixels under
// the layer before the frame.
const QColor kUntouched(1, 254, 3);

void markWindowPixels(const QWidget* widget) {
    auto* pixels = static_cast<QImage*>(widget->window()->backingStore()->paintDevice());
    QPainter painter(pixels);
    painter.fillRect(QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()), kUntouched);
}

// The pixels of the layer a frame left untouched must be exactly those outside region.
void expectRepaintedExactly(const QWidget* layer, const QRegion& region, const std::string& what) {
    const QImage shot = onScreen(layer);
    int wrong = 0;
    QPoint first;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixelColor(x, y) == kUntouched) == region.contains(QPoint(x, y)) && wrong++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << what << ": first at " << first.x() << "," << first.y()
                        << (region.contains(first) ? " (changed, left as it was)"
                                                   : " (unchanged, repainted)");
}

// A frame goes straight into the window's pixels: the places of the keys whose look changed and
// nothing else, with no paint event of the layer, the keys or the picture.
TEST(ViewLightLayer, AFrameRepaintsExactlyTheChangedKeysWithoutAPaintEvent) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    auto view = showView("T41RGB");
    view->setLightView(true);
    view->getKeyLayer()->setSideLightsVisible(true);
    settle();
    auto* layer = view->findChild<keyColorRgbFrameItem*>();
    ASSERT_TRUE(layer);
    const QList<keyboardButCustom*> keys = shownKeys(view.get());
    ASSERT_GT(keys.size(), 80);
    const QList<sideLightButtonCustom*> segments = view->getKeyLayer()->getSideLightButtonList();
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setLightColor(frameColour(i));
    settle();
    PaintWatch watch;
    watch.layer = layer;
    layer->installEventFilter(&watch);
    view->getImageLayer()->installEventFilter(&watch);
    for (keyboardButCustom* key : keys)
        key->installEventFilter(&watch);

    // The keys lie beside the layer, not in it.
    const QPoint layerAt = layer->mapTo(view.get(), QPoint(0, 0));
    auto inLayer = [&](int key) { return placeIn(keys[key], view.get()).translated(-layerAt); };
    const int last = int(keys.size()) - 1;
    struct Case {
        const char* what;
        std::function<void()> change;
        QList<int> changed; // the keys whose places are repainted
    };
    QList<int> every;
    for (int i = 0; i < keys.size(); ++i)
        every.append(i);
    const QList<Case> cases = {
        {"an unchanged frame",
         [&] {
             for (int i = 0; i < keys.size(); ++i)
                 keys[i]->setLightColor(frameColour(i));
             for (sideLightButtonCustom* segment : segments)
                 segment->setLightColor(segment->getLightColor());
         },
         {}},
        {"one key", [&] { keys[30]->setLightColor(QColor(1, 2, 3)); }, {30}},
        {"keys far apart",
         [&] {
             for (int i : {0, 45, last})
                 keys[i]->setLightColor(QColor(4, 5, i));
         },
         {0, 45, last}},
        {"a whole new frame",
         [&] {
             for (int i = 0; i < keys.size(); ++i)
                 keys[i]->setLightColor(frameColour(i + 1));
         },
         every},
        {"a hovered key", [&] { keys[40]->setHover(true); }, {40}},
    };
    for (const Case& c : cases) {
        markWindowPixels(layer);
        watch.reset();
        c.change();
        settle();
        QRegion region;
        for (int i : c.changed)
            region += inLayer(i);
        expectRepaintedExactly(layer, region, c.what);
        const QImage shot = onScreen(layer);
        for (int i : c.changed)
            EXPECT_TRUE(keys[i]->isHovered() ||
                        nearColor(shot.pixelColor(inLayer(i).center()), keys[i]->getLightColor()))
                << c.what << " key " << i;
        EXPECT_EQ(watch.of(layer), 0) << c.what;
        EXPECT_EQ(watch.ofAll(keys), 0) << c.what;
        EXPECT_EQ(watch.of(view->getImageLayer()), 0) << c.what;
    }
    // What was repainted is the key's look: the hovered key's outline in the accent.
    const QRect hovered = inLayer(40);
    EXPECT_TRUE(nearColor(onScreen(layer).pixelColor(hovered.left(), hovered.center().y()), kAccent));
    for (keyboardButCustom* key : keys)
        key->removeEventFilter(&watch);
}

// A running effect changes the same keys frame after frame, and the layer keeps the region of their
// places from one frame to the next; a frame that changes as many keys as the one before but other
// ones must repaint its own keys, not the last frame's.
TEST(ViewLightLayer, AFrameOfOtherKeysRepaintsThoseKeys) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    auto view = showView("T41RGB");
    view->setLightView(true);
    const QList<keyboardButCustom*> keys = shownKeys(view.get());
    ASSERT_GT(keys.size(), 80);
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setLightColor(frameColour(i));
    settle();
    const auto* layer = view->findChild<keyColorRgbFrameItem*>();
    ASSERT_TRUE(layer);
    // The keys lie beside the layer, not in it.
    const QPoint layerAt = layer->mapTo(view.get(), QPoint(0, 0));
    struct Case {
        const char* what;
        QList<int> changed;
    };
    const QList<Case> frames = {{"three keys", {2, 3, 4}},
                                {"three other keys", {50, 51, 52}},
                                {"the same three keys again", {50, 51, 52}},
                                {"three keys, one of them new", {50, 51, 70}},
                                {"one key", {9}},
                                {"one other key", {77}}};
    for (int f = 0; f < frames.size(); ++f) {
        const Case& c = frames[f];
        markWindowPixels(layer);
        {
            const keyColorRgbFrameItem::Batch frame;
            for (int i : c.changed)
                keys[i]->setLightColor(frameColour(i + 7 * (f + 1)));
        }
        QRegion region;
        for (int i : c.changed)
            region += placeIn(keys[i], view.get()).translated(-layerAt);
        expectRepaintedExactly(layer, region, c.what);
        const QImage shot = onScreen(layer);
        for (int i : c.changed) {
            const QColor shown = shot.pixelColor(placeIn(keys[i], view.get()).translated(-layerAt).center());
            EXPECT_TRUE(nearColor(shown, frameColour(i + 7 * (f + 1))))
                << c.what << ": key " << i << " shows " << shown.name().toStdString();
        }
    }
}

// The light engine's frame goes to the screen the moment the frame's batch ends, with no trip through
// the event loop, and only then: a batch inside another waits for the outer one; nothing is left for
// the event loop to paint again; and a layer that goes away during a batch is simply passed over.
TEST(ViewLightLayer, ABatchShowsItsFrameWhenItEnds) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    auto view = showView("T41RGB");
    view->setLightView(true);
    settle();
    auto* layer = view->findChild<keyColorRgbFrameItem*>();
    ASSERT_TRUE(layer);
    const QList<keyboardButCustom*> keys = shownKeys(view.get());
    ASSERT_GT(keys.size(), 80);
    const QPoint layerAt = layer->mapTo(view.get(), QPoint(0, 0));
    auto inLayer = [&](int key) { return placeIn(keys[key], view.get()).translated(-layerAt); };
    PaintWatch watch;
    watch.layer = layer;
    layer->installEventFilter(&watch);

    markWindowPixels(layer);
    {
        const keyColorRgbFrameItem::Batch outer;
        {
            const keyColorRgbFrameItem::Batch inner;
            keys[3]->setLightColor(QColor(10, 200, 30));
            keys[50]->setLightColor(QColor(200, 10, 30));
        }
        expectRepaintedExactly(layer, QRegion(), "after the inner batch");
        keys[60]->setLightColor(QColor(30, 10, 200));
    }
    const QRegion changed = QRegion(inLayer(3)) + inLayer(50) + inLayer(60);
    expectRepaintedExactly(layer, changed, "after the outer batch");
    EXPECT_TRUE(nearColor(onScreen(layer).pixelColor(inLayer(50).center()), QColor(200, 10, 30)));
    markWindowPixels(layer);
    settle();
    expectRepaintedExactly(layer, QRegion(), "events after the batch");
    EXPECT_EQ(watch.of(layer), 0);

    // Outside a batch the frame still comes with the event loop.
    keys[7]->setLightColor(QColor(90, 90, 250));
    expectRepaintedExactly(layer, QRegion(), "before the events");
    settle();
    expectRepaintedExactly(layer, inLayer(7), "after the events");

    {
        const keyColorRgbFrameItem::Batch batch;
        keys[8]->setLightColor(QColor(250, 90, 90));
        view.reset();
    }
    settle();
}

// Where something else is drawn over the layer, or the layer is partly scrolled out of sight, a
// frame must neither cover what lies over it nor reach past what shows of it. The drag overlay lies
// over the view all the time the light tab shows and draws only a dragged band.
TEST(ViewLightLayer, AFrameKeepsToWhatShowsOfTheLayer) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    const QColor kCover(0, 0, 255, 128);
    const QColor kBand(255, 143, 31, 100);
    const QColor kAround(200, 0, 200);
    enum Over { Nothing, SeeThrough, IdleOverlay, Band };
    struct Case {
        const char* what;
        QSize viewSize; // the view inside a larger window
        Over over;
    };
    for (const Case& c : {Case{"a see-through widget over a key", QSize(1600, 700), SeeThrough},
                          Case{"a view narrower than its keys", QSize(500, 700), Nothing},
                          Case{"the drag overlay without a band", QSize(1600, 700), IdleOverlay},
                          Case{"the drag overlay's band over a key", QSize(1600, 700), Band}}) {
        QWidget window;
        window.resize(1700, 800);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, kAround);
        window.setPalette(palette);
        hidStu record{};
        std::strncpy(record.hidPath, "/dev/hidraw-test", sizeof(record.hidPath) - 1);
        std::strncpy(record.hidName, "T41RGB", sizeof(record.hidName) - 1);
        auto* view = new hidDeviceJoinFrame(&window);
        view->setHidInfo(record);
        view->setGeometry(QRect(QPoint(0, 0), c.viewSize));
        auto* overlay = new dragShowArea(&window);
        overlay->setGeometry(view->geometry());
        overlay->setDragEnabled(true);
        overlay->setVisible(c.over == IdleOverlay || c.over == Band);
        window.show();
        view->setLightView(true);
        settle();
        auto* layer = view->findChild<keyColorRgbFrameItem*>();
        ASSERT_TRUE(layer);
        const QList<keyboardButCustom*> keys = shownKeys(view);
        ASSERT_GT(keys.size(), 80);
        const QRect keyPlace(keys[30]->mapTo(&window, QPoint(0, 0)), keys[30]->size());
        struct Cover : QWidget {
            QColor colour;
            using QWidget::QWidget;
            void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
        };
        auto* cover = new Cover(&window);
        cover->colour = kCover;
        cover->setGeometry(keyPlace.adjusted(-20, -20, 20, 20));
        cover->setVisible(c.over == SeeThrough);
        if (c.over == Band) {
            const QPoint from = overlay->mapFrom(&window, keyPlace.topLeft() - QPoint(20, 20));
            const QPoint to = overlay->mapFrom(&window, keyPlace.bottomRight() + QPoint(20, 20));
            QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(overlay, &press);
            QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(overlay, &move);
        }
        const QRect layerPlace(layer->mapTo(&window, QPoint(0, 0)), layer->size());
        ASSERT_TRUE(QRect(QPoint(0, 0), window.size()).contains(layerPlace)) << c.what;
        if (c.over == Nothing) {
            ASSERT_GT(layerPlace.right(), view->geometry().right() + 100)
                << c.what << ": the keys reach past the view";
        }
        settle();

        PaintWatch watch;
        layer->installEventFilter(&watch);
        for (int i = 0; i < keys.size(); ++i)
            keys[i]->setLightColor(frameColour(i));
        settle();
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        const QColor shown = shot.pixelColor(keyPlace.center());
        auto expectShown = [&](const QColor& expected) {
            EXPECT_TRUE(nearColor(shown, expected)) << c.what << ": shows " << shown.name().toStdString()
                                                    << " for " << expected.name().toStdString();
        };
        switch (c.over) {
        case SeeThrough:
            expectShown(blendOver(kCover, frameColour(30)));
            break;
        case Band:
            expectShown(blendOver(kBand, frameColour(30)));
            break;
        case IdleOverlay:
            expectShown(frameColour(30));
            EXPECT_EQ(watch.of(layer), 0)
                << c.what << ": the frame is painted as if the overlay were not there";
            break;
        case Nothing: {
            // Right of the view the window shows its own colour, over the keys lying there unseen.
            int reached = 0;
            for (int y = layerPlace.top(); y <= layerPlace.bottom(); y += 3)
                for (int x = view->geometry().right() + 1; x <= layerPlace.right(); x += 3)
                    reached += shot.pixelColor(x, y) != kAround;
            EXPECT_EQ(reached, 0) << c.what;
            break;
        }
        }
    }
}

// The layer keeps its last frame and makes anew only where lights are: a light that goes dark,
// a key that leaves the light look and a view that changed size must leave no trace behind.
TEST(ViewLightLayer, ALightThatGoesOrMovesLeavesNoTrace) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    auto view = showView("T41RGB");
    settle();
    QWidget* area = view->getKeyArea();
    const QImage picture = area->grab().toImage();
    view->setLightView(true);
    QList<keyboardButCustom*> keys;
    for (keyboardButCustom* key : view->getKeyLayer()->getKeyButtonList())
        if (key->getKeyCode() != 0 && !key->size().isEmpty())
            keys.append(key);
    ASSERT_GT(keys.size(), 80);
    auto lightAll = [&](int shift) {
        for (int i = 0; i < keys.size(); ++i)
            keys[i]->setLightColor(frameColour(i + shift));
        settle();
    };
    auto showsPicture = [&](keyboardButCustom* key, const char* what) {
        const QImage shot = area->grab().toImage();
        const QPoint centre = placeIn(key, area).center();
        EXPECT_TRUE(nearColor(shot.pixelColor(centre), picture.pixelColor(centre)))
            << what << ": shows " << shot.pixelColor(centre).name().toStdString() << " over the picture's "
            << picture.pixelColor(centre).name().toStdString();
    };

    lightAll(0);
    keys[3]->setLightColor(QColor(0, 0, 0));
    settle();
    showsPicture(keys[3], "a light gone dark");

    lightAll(1);
    keys[7]->hide();
    lightAll(2);
    showsPicture(keys[7], "a key no longer shown");
    keys[7]->show();

    // Bigger and back: every key's old place shows the picture again or the key's new colour.
    view->setScale(2.0f);
    settle();
    lightAll(3);
    view->setScale(1.0f);
    settle();
    lightAll(4);
    const QImage shot = area->grab().toImage();
    for (int i = 0; i < keys.size(); ++i) {
        const QPoint centre = placeIn(keys[i], area).center();
        EXPECT_TRUE(nearColor(shot.pixelColor(centre), frameColour(i + 4))) << "key " << i;
    }
}

// Frame after frame the layer makes anew only the lights' places: after a run of frames (see-through
// colours, dark keys, marks coming and going, side lights changing) it must show exactly what a layer
// that paints the last frame fresh shows, and a glow under a key must show through its clear fill.
TEST(ViewLightLayer, AFrameAfterManyEqualsTheSameFramePaintedFresh) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    struct Case {
        const char* model;
        bool glowUnderAKey; // a side light moved under a key
    };
    // The key the glow is moved under: its fill is nearly clear in the last frame, so the glow shows.
    const int underGlow = 6;
    QImage withoutGlow;
    for (const Case& c : {Case{"T41RGB", false}, Case{"PL215BTRGB", false}, Case{"PL215BTRGB", true}}) {
        const std::string what = std::string(c.model) + (c.glowUnderAKey ? " with a glow under a key" : "");
        auto keysOf = [](hidDeviceJoinFrame* view) {
            QList<keyboardButCustom*> keys;
            for (keyboardButCustom* key : view->getKeyLayer()->getKeyButtonList())
                if (key->getKeyCode() != 0 && !key->size().isEmpty())
                    keys.append(key);
            return keys;
        };
        auto showFrame = [&](hidDeviceJoinFrame* view, int frame) {
            const QList<keyboardButCustom*> keys = keysOf(view);
            for (int i = 0; i < keys.size(); ++i) {
                QColor colour = (i + frame) % 9 == 0 ? QColor(0, 0, 0) : frameColour(i + frame);
                colour.setAlpha((i * 37 + frame * 11) % 256);
                keys[i]->setLightColor(colour);
            }
            keys[20]->setRectSelected(frame % 2 == 1);
            keys[40]->setHover(frame % 3 == 2);
            const QList<sideLightButtonCustom*> segments = view->getKeyLayer()->getSideLightButtonList();
            for (int s = 0; s < segments.size(); ++s)
                segments[s]->setLightColor(QColor::fromHsv((s * 30 + frame * 50) % 360, 255, 255));
            settle();
        };
        auto lit = [&](hidDeviceJoinFrame* view) {
            if (c.glowUnderAKey) {
                sideLightButtonCustom* segment = view->getKeyLayer()->getSideLightButtonList().first();
                segment->move(keysOf(view)[underGlow]->geometry().center());
            }
            view->setLightView(true);
            view->getKeyLayer()->setSideLightsVisible(true);
            settle();
        };

        auto view = showView(c.model);
        lit(view.get());
        for (int frame = 0; frame < 7; ++frame)
            showFrame(view.get(), frame);
        // What the window holds after the frames, not the area painted anew as grab() does.
        const QImage afterMany = onScreen(view->getKeyArea());

        auto fresh = showView(c.model);
        showFrame(fresh.get(), 6);
        lit(fresh.get());
        const QImage painted = fresh->getKeyArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        ASSERT_EQ(afterMany.size(), painted.size()) << what;
        int differing = 0;
        QPoint first;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (afterMany.pixel(x, y) != painted.pixel(x, y) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << what << ": first at " << first.x() << "," << first.y();

        const QRect inside =
            placeIn(keysOf(fresh.get())[underGlow], fresh->getKeyArea()).adjusted(1, 1, -1, -1);
        if (!c.glowUnderAKey) {
            withoutGlow = painted;
            continue;
        }
        int glowing = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                glowing += painted.pixel(x, y) != withoutGlow.pixel(x, y);
        EXPECT_GT(glowing, inside.width() * inside.height() / 10)
            << "the glow shows through the key's clear fill";
    }
}

// Drawn into pixels the frame cannot be composed in (16-bit ones), the layer's painter draws the
// same keys: every key shows its colour there as on the screen.
TEST(ViewLightLayer, KeysDrawnElsewhereShowTheirColoursToo) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    auto view = showView("T41RGB");
    view->setLightView(true);
    settle();
    QList<keyboardButCustom*> keys;
    for (keyboardButCustom* key : view->getKeyLayer()->getKeyButtonList())
        if (key->getKeyCode() != 0 && !key->size().isEmpty())
            keys.append(key);
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setLightColor(frameColour(i));
    settle();
    QWidget* area = view->getKeyArea();
    const QImage screen = onScreen(area);
    QImage elsewhere(area->size(), QImage::Format_RGB16);
    elsewhere.fill(Qt::white);
    area->render(&elsewhere);
    for (int i = 0; i < keys.size(); ++i) {
        const QPoint centre = placeIn(keys[i], area).center();
        EXPECT_TRUE(nearColor(screen.pixelColor(centre), frameColour(i))) << "on screen, key " << i;
        // 16-bit pixels keep 5 or 6 bits of a channel.
        EXPECT_TRUE(nearColor(elsewhere.pixelColor(centre), frameColour(i), 9)) << "elsewhere, key " << i;
    }
}

// The frame composed in the window's pixels must show what the painter draws of the same frame, pixel
// for pixel up to rounding: see-through fills over the picture, marked outlines, and a side light's
// glow under a key's fill, not over it.
TEST(ViewLightLayer, TheComposedFrameShowsWhatThePainterDraws) {
    linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR));
    struct Case {
        const char* model;
        bool glowUnderAKey;
    };
    for (const Case& c : {Case{"T41RGB", false}, Case{"PL215BTRGB", true}}) {
        const std::string what = std::string(c.model) + (c.glowUnderAKey ? " with a glow under a key" : "");
        auto view = showView(c.model);
        const QList<keyboardButCustom*> keys = shownKeys(view.get());
        ASSERT_GT(keys.size(), 80) << what;
        const QList<sideLightButtonCustom*> segments = view->getKeyLayer()->getSideLightButtonList();
        if (c.glowUnderAKey) {
            ASSERT_FALSE(segments.isEmpty()) << what;
            segments.first()->move(keys[6]->geometry().center() - QPoint(10, 10));
        }
        view->setLightView(true);
        view->getKeyLayer()->setSideLightsVisible(true);
        settle();
        for (int i = 0; i < keys.size(); ++i) {
            QColor colour = frameColour(i);
            colour.setAlpha(40 + (i * 53) % 216);
            keys[i]->setLightColor(colour);
        }
        keys[20]->setRectSelected(true);
        for (int s = 0; s < segments.size(); ++s)
            segments[s]->setLightColor(QColor::fromHsv((s * 30) % 360, 255, 255));
        settle();
        QWidget* area = view->getKeyArea();
        const QImage composed = onScreen(area);
        // Pixels the layer cannot compose in: its painter draws them.
        QImage painted(area->size(), QImage::Format_ARGB32);
        painted.fill(Qt::black);
        area->render(&painted);
        painted = painted.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(composed.size(), painted.size()) << what;
        int differing = 0;
        QPoint first;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (!nearColor(composed.pixelColor(x, y), painted.pixelColor(x, y)) && differing++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differing, 0) << what << ": first at " << first.x() << "," << first.y() << " composed "
                                << composed.pixelColor(first).name().toStdString() << " painted "
                                << painted.pixelColor(first).name().toStdString();
    }
}
