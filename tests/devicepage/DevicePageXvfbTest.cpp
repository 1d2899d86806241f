// The device page on a private X server with two keyboards plugged: the list's tiles are read
// back from the screen, so a page that draws no tiles fails here.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "ElidedComboBox.h"
#include "NameElide.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "TypedText.h"
#include "WaitUntil.h"
#include "WindowsHookInterface.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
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

// A long profile name on the page as a user gives it: "Modify Name" from the profile menu opens the
// name field with the keyboard in it and the old name selected, so typing replaces it; the open
// profile list then drops down under the box inside the window, in the page's dark colours, each
// row cut at the name's end with the whole name in its tip, in either writing direction.
TEST(DevicePageOnX11, ALongProfileNameIsTypedStraightAwayAndListedInsideTheWindow) {
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* page = new DDevicePage(&window);
    layout->addWidget(page);
    window.resize(1280, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    ASSERT_TRUE(waitUntil(
        [&] {
            return page->getCurrentLink() && !page->deviceList().hotPlugBusy() &&
                   !page->currentProfilePath().isEmpty() && page->profileCombo()->count() > 0;
        },
        20000));
    QApplication::setActiveWindow(&window);
    const QString oldName = page->profileCombo()->currentText();

    // The menu's entry is clicked as a user does; what is typed next goes into the name field.
    QTest::mouseClick(page->findChild<QPushButton*>("pushButton_ProfileOperate"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->currentPopup() && page->currentPopup()->isVisible(); }));
    QLabel* modify = page->currentPopup()->findChild<QLabel*>("label_ModifyNanme");
    ASSERT_NE(modify, nullptr);
    QTest::mouseClick(modify, Qt::LeftButton);
    ASSERT_TRUE(page->isRenamePageShown());
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == page->profileNameEdit(); }))
        << "the name field has no keyboard focus";
    EXPECT_EQ(page->profileNameEdit()->selectedText(), oldName) << "the old name is ready to be typed over";
    const QString longName = QString::fromUtf8("Догий профіль для вечірніх ігор з усіма вогнями і макросами");
    testsupport::typeText(QApplication::focusWidget(), longName);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(page->isRenamePageShown());
    auto* combo = qobject_cast<ElidedComboBox*>(page->profileCombo());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->currentText(), longName);

    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        window.setLayoutDirection(direction);
        QCoreApplication::processEvents();
        combo->showPopup();
        QWidget* list = combo->view()->window();
        ASSERT_TRUE(waitUntil([&] { return list->isVisible() && combo->view()->isVisible(); }));
        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
        const QRect popup(list->mapToGlobal(QPoint(0, 0)), list->size());
        EXPECT_TRUE(inside.contains(popup)) << "the list at " << popup.x() << "," << popup.y() << " "
                                            << popup.width() << "x" << popup.height();
        EXPECT_LE(popup.width(), combo->width() + 2) << "as wide as the box";
        // The list's ground is the page's dark blue, never the desktop's light default.
        const QImage shot = grabScreen(*list);
        QMap<QRgb, int> colours;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++colours[shot.pixel(x, y)];
        QRgb most = 0;
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            if (it.value() > colours.value(most))
                most = it.key();
        // The list rgb(32,32,55), its chosen row rgb(42,42,65), the screen's rounding aside.
        const QColor ground(most);
        EXPECT_TRUE(ground.red() <= 50 && ground.green() <= 50 && ground.blue() >= 50 && ground.blue() <= 75)
            << "the list is drawn in " << ground.name().toStdString();
        // The long name is cut at its end and whole in its row's tip; the short ones stand whole.
        for (int row = 0; row < combo->count(); ++row) {
            const QString name = combo->itemText(row);
            const QString shown = NameElide::plain(combo->shownRowText(row));
            EXPECT_EQ(combo->itemData(row, Qt::ToolTipRole).toString(), name);
            if (name == longName) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
                EXPECT_GT(shown.size(), 5) << shown.toStdString();
            } else {
                EXPECT_EQ(shown, name);
            }
        }
        combo->hidePopup();
        ASSERT_TRUE(waitUntil([&] { return !list->isVisible(); }));
    }
}

} // namespace
