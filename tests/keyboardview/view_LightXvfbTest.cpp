// The light layer's preview frames on a real (private) X server, read back from the server as it holds
// them, never painted again for the grab: a frame drawn into the window's pixels but never sent shows
// as the keys' old colours. CTest runs this program three times: with Qt's shared memory, without it
// (QT_XCB_NO_MITSHM=1, as on a remote display), and at QT_SCALE_FACTOR=2.
#include "ScreenGrab.h"
#include "ScreenPixels.h"
#include "TestMain.h"
#include "WaitUntil.h"
#include "hidDeviceJoinFrame.h"
#include "keyColorRgbFrameItem.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "view_TestHelpers.h"

#include <QBackingStore>
#include <QCursor>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

bool sharedMemoryOff() {
    return qEnvironmentVariableIntValue("QT_XCB_NO_MITSHM") != 0;
}

hidStu recordFor(const char* model) {
    hidStu record{};
    std::strncpy(record.hidPath, "/dev/hidraw-test", sizeof(record.hidPath) - 1);
    std::strncpy(record.hidName, model, sizeof(record.hidName) - 1);
    return record;
}

QList<keyboardButCustom*> shownKeys(hidDeviceJoinFrame& view) {
    QList<keyboardButCustom*> keys;
    for (keyboardButCustom* key : view.getKeyLayer()->getKeyButtonList())
        if (key->getKeyCode() != 0 && !key->size().isEmpty())
            keys.append(key);
    return keys;
}

// A colour of its own for every key in every frame, never black.
QColor frameColour(int key, int frame) {
    return QColor::fromHsv((key * 47 + frame * 101) % 360, 255, 255 - ((key + frame) % 4) * 40);
}

// One frame as the light engine hands it over: every key's colour set within one batch, which sends
// the frame to the screen as it ends.
void showFrame(const QList<keyboardButCustom*>& keys, int frame) {
    const keyColorRgbFrameItem::Batch batch;
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setLightColor(frameColour(i, frame));
}

// The keys whose centre the server shows in another colour than their light's; only keys whose centre
// lies within `shown` (the window's coordinates) and on the screen count (at a scale factor of 2 a
// zoomed view reaches past it). Empty when the frame is on the screen.
QString keysNotShowing(const QWidget& window, const QList<keyboardButCustom*>& keys, const QRect& shown,
                       int* counted = nullptr) {
    const QImage shot = grabServerPixels(window);
    const qreal ratio = qreal(shot.width()) / window.width();
    const QRect screen = window.screen()->geometry();
    QString wrong;
    int n = 0;
    for (int i = 0; i < keys.size(); ++i) {
        const QPoint centre = keys[i]->mapTo(&window, keys[i]->rect().center());
        if (!shown.contains(centre) || !screen.contains(window.mapToGlobal(centre)))
            continue;
        ++n;
        const QColor seen = shot.pixelColor(centre * ratio);
        if (!nearColor(seen, keys[i]->getLightColor()) && wrong.size() < 300)
            wrong += QStringLiteral("key %1 shows %2 for %3; ")
                         .arg(i)
                         .arg(seen.name(), keys[i]->getLightColor().name());
    }
    if (counted)
        *counted = n;
    return wrong;
}

// The frame just handed over must come on the screen: waited for generously, as a loaded machine may
// be slow to paint where the frame goes through an ordinary paint.
bool frameShown(const QWidget& window, const QList<keyboardButCustom*>& keys, const QRect& shown,
                const std::string& what) {
    QString wrong;
    int counted = 0;
    const bool onScreen = waitUntil(
        [&] {
            wrong = keysNotShowing(window, keys, shown, &counted);
            return wrong.isEmpty();
        },
        10000);
    EXPECT_TRUE(onScreen) << what << ": " << wrong.toStdString();
    EXPECT_GT(counted, 20) << what << ": too few keys in sight to tell";
    return onScreen;
}

// Frame after frame, every key changing every frame, as a running effect does.
void expectFramesShown(const QWidget& window, const QList<keyboardButCustom*>& keys, int firstFrame,
                       int frames, const QRect& shown, const std::string& what) {
    for (int frame = firstFrame; frame < firstFrame + frames; ++frame) {
        showFrame(keys, frame);
        if (!frameShown(window, keys, shown, what + ", frame " + std::to_string(frame)))
            return;
    }
}

} // namespace

// Whether a window's stored pixels may be written and flushed without a paint is what really happens
// on the server: with shared memory a colour written so shows, without it it never does.
TEST(LightLayerOnX11, StoredPixelsAreTakenAsTheyAreExactlyWhenTheyShow) {
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(20, 20, 20));
    window.setPalette(palette);
    window.setGeometry(40, 40, 300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    ASSERT_TRUE(waitUntil(
        [&] { return nearColor(grabServerPixels(window).pixelColor(10, 10), QColor(20, 20, 20)); }));
    QBackingStore* store = window.backingStore();
    ASSERT_TRUE(store && store->paintDevice()->devType() == QInternal::Image);
    auto* pixels = static_cast<QImage*>(store->paintDevice());
    const bool taken = ScreenPixels::takenAsTheyAre(window.windowHandle(), *pixels);
    EXPECT_EQ(taken, !sharedMemoryOff());

    const QColor written(10, 220, 90);
    pixels->fill(written);
    store->flush(QRect(QPoint(0, 0), window.size()), window.windowHandle());
    const bool shows =
        waitUntil([&] { return nearColor(grabServerPixels(window).pixelColor(10, 10), written); }, 3000);
    EXPECT_EQ(shows, taken) << "pixels written outside a paint " << (shows ? "show" : "never show");
    EXPECT_FALSE(ScreenPixels::takenAsTheyAre(nullptr, *pixels));
    EXPECT_FALSE(ScreenPixels::takenAsTheyAre(window.windowHandle(), QImage()));
}

// The running effect's frames at zoom 1.0 and 2.0, every key changing every frame.
TEST(LightLayerOnX11, EveryFrameReachesTheServer) {
    QCursor::setPos(1915, 1075);
    for (float zoom : {1.0f, 2.0f}) {
        const std::string what = zoom == 1.0f ? "zoom 1.0" : "zoom 2.0";
        hidDeviceJoinFrame view;
        view.setHidInfo(recordFor("T41RGB"));
        view.setGeometry(20, 20, zoom == 1.0f ? 760 : 1500, zoom == 1.0f ? 280 : 500);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 20000)) << what;
        view.setScale(zoom);
        view.setLightView(true);
        const QList<keyboardButCustom*> keys = shownKeys(view);
        ASSERT_GT(keys.size(), 80) << what;
        expectFramesShown(view, keys, 0, 4, view.rect(), what);
        // A frame that changes a few keys only.
        {
            const keyColorRgbFrameItem::Batch batch;
            for (int i : {3, 30, 60})
                keys[i]->setLightColor(QColor(250, 250, 10));
        }
        frameShown(view, keys, view.rect(), what + ": a frame of three keys");
    }
}

// A zoomed view scrolled inside a wide window: the zoomed keys reach past the view but not past the
// window, so their frames go straight to the window's pixels. Where the scroll area's content fills
// its background, Qt scrolls it by moving its pixels on the server and shows them from there until a
// paint covers them; the view's own content is see-through and painted again on a scroll. The frames
// after a scroll must show in the scrolled part either way, also after a scroll out and back between
// two frames.
TEST(LightLayerOnX11, FramesShowAfterTheZoomedViewScrolls) {
    QCursor::setPos(1915, 1075);
    for (bool filled : {false, true}) {
        const std::string what = filled ? "content filling its background" : "see-through content";
        QWidget window;
        window.setGeometry(10, 10, 1900, 640);
        hidDeviceJoinFrame view(&window);
        view.setGeometry(300, 0, 1000, 640);
        view.setHidInfo(recordFor("T41RGB"));
        QScrollArea* area = view.getScrollArea();
        area->widget()->setAutoFillBackground(filled);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << what;
        view.setScale(2.0f);
        view.setLightView(true);
        const QList<keyboardButCustom*> keys = shownKeys(view);
        ASSERT_GT(keys.size(), 80) << what;
        auto* layer = view.findChild<keyColorRgbFrameItem*>();
        ASSERT_TRUE(layer) << what;
        QScrollBar* across = area->horizontalScrollBar();
        ASSERT_TRUE(waitUntil([&] { return across->maximum() > 300; })) << what;
        ASSERT_FALSE(area->verticalScrollBar()->isVisible()) << what;
        const QRect viewport(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
        expectFramesShown(window, keys, 0, 2, viewport, what + " before the scroll");
        struct Paints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        layer->installEventFilter(&paints);
        expectFramesShown(window, keys, 2, 2, viewport, what + " before the scroll");
        if (!sharedMemoryOff() && qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
            EXPECT_EQ(paints.count, 0)
                << what << ": the frames were painted, not written to the window's pixels";
        }
        layer->removeEventFilter(&paints);

        across->setValue(200);
        expectFramesShown(window, keys, 4, 3, viewport, what + " scrolled");

        // Out and back between two frames: the layer ends where the last frame found it.
        across->setValue(300);
        QTest::qWait(50);
        across->setValue(200);
        QTest::qWait(50);
        expectFramesShown(window, keys, 7, 3, viewport, what + " scrolled out and back");
    }
}

namespace {
const testmain::AfterApp picturesLinked([] { linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR)); });
} // namespace
