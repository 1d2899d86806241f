// The device page on a private X server with two keyboards plugged: the list's tiles are read
// back from the screen, so a page that draws no tiles fails here.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "WindowsHookInterface.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(DevicePageOnX11, TwoKeyboardsDrawTheirTiles) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("r1", "Q28MVBTRGB", true));
    // Inside a window that styles its own frames, as the main window does: a page that relied on
    // being a window of its own would pass alone and fail there.
    QFrame window;
    window.setObjectName("frame_Bg");
    window.setStyleSheet("#frame_Bg{border: 1px solid rgb(25, 25, 50); background: transparent;}");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pageOwner = new DDevicePage(&window);
    DDevicePage& page = *pageOwner;
    layout->addWidget(pageOwner);
    window.resize(1280, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    QElapsedTimer clock;
    clock.start();
    // The first keyboard is shown once its link answers, which on a busy machine comes after the
    // tiles: the grab waits until its tile is drawn with the frame of the shown keyboard.
    while ((page.listItems().size() < 2 || page.deviceList().hotPlugBusy() ||
            page.getCurrentItem() == nullptr) &&
           clock.elapsed() < 20000)
        QTest::qWait(50);
    ASSERT_GE(page.listItems().size(), 2);
    DDeviceListItem* shown = page.getCurrentItem();
    ASSERT_NE(shown, nullptr);
    DDeviceListItem* receiver = page.listItems().at(shown == page.listItems().at(0) ? 1 : 0);
    // The shown keyboard's tile has its opaque orange frame on the top edge.
    const QPoint frameTop = shown->imageFrame()->mapTo(&page, QPoint(shown->imageFrame()->width() / 2, 0));
    QImage screen = grabScreen(page);
    while (screen.pixelColor(frameTop) != QColor(255, 143, 31) && clock.elapsed() < 20000) {
        QTest::qWait(50);
        screen = grabScreen(page);
    }
    EXPECT_EQ(screen.pixelColor(frameTop).name(), QColor(255, 143, 31).name());

    // The list panel's background.
    EXPECT_EQ(screen.pixelColor(150, 300).name(), QColor(34, 34, 58).name());

    for (DDeviceListItem* tile : {shown, receiver}) {
        const QRect box(tile->mapTo(&page, QPoint(0, 0)), tile->size());
        // The tile picture draws its keys in the accent colour and lighter key caps; a blank tile
        // would hold only the panel colour.
        int accent = 0;
        int keys = 0;
        for (int y = box.top(); y < box.top() + 65; ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor c = screen.pixelColor(x, y);
                accent += c.red() > 200 && c.green() > 100 && c.green() < 180 && c.blue() < 90;
                keys += c.red() > 95 && c.blue() > 130 && c.red() < 150;
            }
        }
        EXPECT_GT(accent, 20) << "accent keys of the tile at " << box.y();
        EXPECT_GT(keys, 100) << "key caps of the tile at " << box.y();
    }
    // The names are drawn under the picture: light text on the panel.
    int text = 0;
    const QRect names(receiver->deviceLabel()->mapTo(&page, QPoint(0, 0)), receiver->deviceLabel()->size());
    for (int y = names.top(); y <= names.bottom(); ++y)
        for (int x = names.left(); x <= names.right(); ++x)
            text += screen.pixelColor(x, y).lightness() > 180;
    EXPECT_GT(text, 15);

    // The list holds more tiles than fit: its thin scroll bar is drawn in the page's colours, track
    // and handle, never as the desktop's light default.
    QScrollBar* bar = page.deviceListScrollArea()->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->width(), 4);
    const QRect barBox(bar->mapTo(&page, QPoint(0, 0)), bar->size());
    for (int y = barBox.top(); y <= barBox.bottom(); y += 10) {
        const QColor c = screen.pixelColor(barBox.center().x(), y);
        // Track rgb(52,52,86) or handle rgb(75,75,111), its rounded ends blended between the two.
        EXPECT_TRUE(c.red() >= 52 && c.red() <= 75 && c.blue() >= 86 && c.blue() <= 111 && c.blue() > c.red())
            << c.name().toStdString() << " at " << y;
    }
}

// A macro is being recorded when the shown keyboard is unplugged: the page lets go of that keyboard
// and shows the next one with its light mode, and the recording keeps the key capture throughout.
TEST(DevicePageOnX11, UnpluggingTheShownKeyboardKeepsAMacroRecording) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    ASSERT_TRUE(rig.add("w2", "VD49RGB"));
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 20000));
    QElapsedTimer clock;
    clock.start();
    while ((page.listItems().size() < 2 || page.deviceList().hotPlugBusy()) && clock.elapsed() < 20000)
        QTest::qWait(50);
    ASSERT_GE(page.listItems().size(), 2);

    DDataManager* data = DDataManager::getInstance();
    ASSERT_TRUE(data->ctrlMacroRecordHook(true));
    ASSERT_TRUE(WindowsHookInterface::isKeyboardHookInstalled());
    ASSERT_EQ(page.keysPage()->hookMode(), 1);

    ASSERT_TRUE(rig.unplug("w1"));
    // The main window hands the removal on as a rescan (12: a device left).
    page.updateHidDeviceList(12, QStringLiteral("hidPath"));
    clock.restart();
    while (page.deviceList().hotPlugBusy() && clock.elapsed() < 20000)
        QTest::qWait(50);
    QTest::qWait(500);
    EXPECT_TRUE(WindowsHookInterface::isKeyboardHookInstalled()) << "the recording lost its key capture";
    EXPECT_EQ(page.keysPage()->hookMode(), 1) << "another mode took the key capture from the recording";

    EXPECT_TRUE(data->ctrlMacroRecordHook(false));
    EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
}

} // namespace
