// The keyboard view of every model on a private X server, at zoom 1.0 and 2.0: the screen is read
// back, so a view that shows no picture, no keys, or either of them in the wrong place fails here.
// The screen grabs are written to the build folder (view_images/xvfb_*) for a person to look at.
#include "KeyViewGeometry.h"
#include "ScreenGrab.h"
#include "TestMain.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "view_TestHelpers.h"

#include <QCursor>
#include <QFrame>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

const QColor kViewBackground(26, 27, 49);
const QColor kClicked(250, 40, 45);

hidStu recordFor(const char* model) {
    hidStu record{};
    std::strncpy(record.hidPath, "/dev/hidraw-test", sizeof(record.hidPath) - 1);
    std::strncpy(record.hidName, model, sizeof(record.hidName) - 1);
    return record;
}

keyPositionInfo recordOf(const hidDeviceJoinFrame& view, int code) {
    for (const keyPositionInfo& p : view.getKeyLayer()->getKeyPositionList())
        if (p.code == code)
            return p;
    return keyPositionInfo{};
}

// A place of the picture whose 5 x 5 neighbourhood is one opaque colour: there the scaled picture
// must show that colour whatever the scaling filter does.
bool isFlat(const QImage& picture, int x, int y) {
    const QColor c = picture.pixelColor(x, y);
    if (c.alpha() != 255)
        return false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QColor n = picture.pixelColor(x + dx, y + dy);
            if (n.alpha() != 255 || !nearColor(n, c, 1))
                return false;
        }
    return true;
}

} // namespace

TEST(ViewOnX11, SevenKeyboardsAtZoomOneAndTwo) {
    const QString outDir = QStringLiteral(VIEW_IMAGE_DIR);
    QDir().mkpath(outDir);
    // The pointer stays off the window, so no key is hovered and no tip window covers the view.
    QCursor::setPos(1915, 1075);
    for (const char* model : kModels) {
        const QImage picture(QStringLiteral(CORVYN_PICTURE_DIR "/Keyboard_") + model +
                             QStringLiteral(".png"));
        ASSERT_FALSE(picture.isNull()) << model << ": picture missing";
        for (float z : {1.0f, 2.0f}) {
            const std::string what = std::string(model) + (z == 1.0f ? " zoom 1.0" : " zoom 2.0");
            hidDeviceJoinFrame view;
            view.setHidInfo(recordFor(model));
            // Wide enough for the widest keyboard at zoom 2.0, so the whole key area is on screen.
            view.setGeometry(20, 20, 1500, 560);
            view.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, 20000)) << what;
            view.setScale(z);
            keyboardButCustom* a = view.getKeyLayer()->getKeyButtonMap().value(4);
            ASSERT_TRUE(a) << what;
            a->click(); // the clicked key paints its red outline where the key lies

            const QImage shot = grabScreen(view, 150);
            ASSERT_EQ(shot.size(), view.size()) << what;
            const QString name = QStringLiteral("%1/xvfb_%2_zoom%3.png")
                                     .arg(outDir, QLatin1String(model))
                                     .arg(static_cast<double>(z), 0, 'f', 1);
            EXPECT_TRUE(shot.save(name)) << name.toStdString();

            const QPoint origin = view.getKeyArea()->mapTo(&view, QPoint(0, 0));
            const QSize area = view.getKeyArea()->size();
            const QSize size = area - QSize(20, 20);
            EXPECT_EQ(size, picture.size() * z) << what << ": the picture fills the key area less its margin";

            // The view's background around the centred key area.
            EXPECT_TRUE(nearColor(shot.pixelColor(3, 3), kViewBackground)) << what;
            EXPECT_TRUE(
                nearColor(shot.pixelColor(origin.x() - 3, origin.y() + area.height() / 2), kViewBackground))
                << what;
            EXPECT_TRUE(
                nearColor(shot.pixelColor(origin.x() + area.width() / 2, origin.y() + area.height() + 3),
                          kViewBackground))
                << what;

            // The key: its outline at its zoomed place, on the left edge and on the top edge.
            const QRect key(a->mapTo(&view, QPoint(0, 0)), a->size());
            EXPECT_EQ(key.topLeft(), origin + KeyViewGeometry::scaledKeyRect(recordOf(view, 4), z).topLeft())
                << what;
            for (const QPoint& at :
                 {QPoint(key.left(), key.center().y()), QPoint(key.center().x(), key.top())})
                EXPECT_TRUE(nearColor(shot.pixelColor(at), kClicked))
                    << what << ": key outline at " << at.x() << "," << at.y() << " is "
                    << shot.pixelColor(at).name().toStdString();

            // The picture: flat places show their colour at their zoomed place.
            int compared = 0;
            int mismatched = 0;
            QSet<QRgb> colours;
            for (int y = 4; y < picture.height() - 4; y += 5) {
                for (int x = 4; x < picture.width() - 4; x += 7) {
                    if (!isFlat(picture, x, y))
                        continue;
                    const QPoint at =
                        origin + QPoint(10 + static_cast<int>(x * z), 10 + static_cast<int>(y * z));
                    if (key.adjusted(-3, -3, 3, 3).contains(at))
                        continue;
                    const QColor expected = picture.pixelColor(x, y);
                    ++compared;
                    colours.insert(expected.rgb());
                    if (!nearColor(shot.pixelColor(at), expected, 6) && ++mismatched <= 5)
                        ADD_FAILURE()
                            << what << ": picture (" << x << "," << y << ") " << expected.name().toStdString()
                            << " shown as " << shot.pixelColor(at).name().toStdString();
                }
            }
            EXPECT_EQ(mismatched, 0) << what;
            EXPECT_GT(compared, 200) << what;
            EXPECT_GE(colours.size(), 3) << what << ": a flat picture cannot tell a blank view";
        }
    }
}

// A zoomed keyboard wider and taller than its place scrolls; the bars keep the program's dark
// colours inside a styled window instead of the desktop's light default.
TEST(ViewOnX11, ZoomedViewScrollsWithDarkBars) {
    QCursor::setPos(1915, 1075);
    QFrame window;
    window.setObjectName(QStringLiteral("frame_Main"));
    window.setStyleSheet(QStringLiteral("QFrame#frame_Main{border: none; background: rgb(26, 27, 49);}"));
    window.setGeometry(20, 20, 900, 400);
    hidDeviceJoinFrame view(&window);
    view.setGeometry(0, 0, 900, 400);
    view.setHidInfo(recordFor("HW5370RGB"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    view.setScale(2.0f);
    QScrollBar* across = view.getScrollArea()->horizontalScrollBar();
    QScrollBar* down = view.getScrollArea()->verticalScrollBar();
    const QImage shot = grabScreen(window, 150);
    ASSERT_TRUE(across->isVisible());
    ASSERT_TRUE(down->isVisible());
    for (QScrollBar* bar : {across, down}) {
        const QRect r(bar->mapTo(&window, QPoint(0, 0)), bar->size());
        EXPECT_LE(across == bar ? r.height() : r.width(), 8) << "a thin bar";
        int light = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); x += 3)
                if (shot.pixelColor(x, y).lightness() > 140)
                    ++light;
        EXPECT_EQ(light, 0) << (across == bar ? "horizontal" : "vertical") << " bar drawn light";
    }
}

namespace {
const testmain::AfterApp picturesLinked([] { linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR)); });
} // namespace
