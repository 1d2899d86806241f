// Key capture on a private X server with the program's real hook, owned by the key-assignment
// page, and keys typed through XTest by a second client: a key pressed while the remap pop-up is
// open becomes the remap, modifiers and a key pressed on the combination page become the
// combination, the keyboard is free again once the pop-up closes, and in an interactive light mode
// a pressed key lights its LED position in the light effect.
#include "ArrowWidget.h"
#include "DChangeKeyPage.h"
#include "DCustomKeysPage.h"
#include "DKeyCombinationPage.h"
#include "KeyFunctionTable.h"
#include "KeyPickPopup.h"
#include "KeyTestFiles.h"
#include "ScreenGrab.h"
#include "SoftKeyboardButCustom.h"
#include "WaitUntil.h"
#include "WindowsHookInterface.h"
#include "XInjector.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace keytest;

namespace {

constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyC = 54;
constexpr unsigned kKeyD = 40;
constexpr unsigned kControlL = 37;

class CaptureOnX : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(injector.open(qgetenv("DISPLAY").constData()));
        window = std::make_unique<QWidget>();
        window->setWindowTitle("keys");
        auto* layout = new QVBoxLayout(window.get());
        QMap<int, keyboardButCustom*> map;
        QList<keyboardButCustom*> list;
        const std::vector<std::tuple<int, const char*, int, int>> keys = {
            {4, "A", 3, 1}, {5, "B", 4, 5}, {6, "C", 4, 3}};
        for (const auto& k : keys) {
            auto* button = new keyboardButCustom(window.get());
            button->setKeyInfo(std::get<0>(k), QString::fromLatin1(std::get<1>(k)));
            button->setMatrixPosition(std::get<2>(k), std::get<3>(k));
            map.insert(std::get<0>(k), button);
            list.append(button);
        }
        DDataManager::getInstance()->setKeyButtonMap(map);
        DDataManager::getInstance()->setKeyButtonList(list);
        page = new DCustomKeysPage(window.get());
        layout->addWidget(page);
        page->setProfilePath(files.layer.constData());
        page->setProfileIndex(1);
        page->resetForLayer(0);
        DDataManager::getInstance()->setCurrentKey(5, "B");
        window->setGeometry(400, 500, 1100, 450);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 20000));
        window->activateWindow();
        ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override {
        delete window.release();
        QApplication::processEvents();
        DDataManager::getInstance()->setKeyButtonMap({});
        DDataManager::getInstance()->setKeyButtonList({});
        EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
    }

    void clickAt(const QPoint& global) {
        injector.moveTo(global.x(), global.y());
        injector.button(1, true);
        injector.button(1, false);
    }
    // Opens the function page and clicks into its key field, as the user does.
    ArrowWidget* openPopup(int id, const char* field) {
        page->findChild<QToolButton*>(KeyFunctionTable::byId(id)->button)->click();
        auto* edit = page->functionPage(id)->findChild<QLineEdit*>(field);
        EXPECT_NE(edit, nullptr);
        if (!edit)
            return nullptr;
        clickAt(edit->mapToGlobal(edit->rect().center()));
        ArrowWidget* popup = nullptr;
        for (ArrowWidget* a : page->functionPage(id)->findChildren<ArrowWidget*>())
            popup = a;
        // Visible is only Qt's word: the pop-up is mapped and takes the focus some time later, and
        // a click elsewhere before that would land first and leave the pop-up open for good. The
        // pop-up is open once it is the active window.
        EXPECT_TRUE(waitUntil([&] {
            return popup && popup->isVisible() && QApplication::activeWindow() == popup &&
                   WindowsHookInterface::isKeyboardGrabbed();
        }));
        return popup;
    }
    // A click on the main window outside the pop-up closes it; then the keyboard is free, which
    // a window of another program shows by receiving the next key.
    void closeAndCheckTheKeyboardIsFree(ArrowWidget* popup) {
        clickAt(window->mapToGlobal(QPoint(20, window->height() - 10)));
        EXPECT_TRUE(waitUntil([&] { return !popup->isVisible(); }));
        EXPECT_TRUE(waitUntil([] { return !WindowsHookInterface::isKeyboardGrabbed(); }));
        ASSERT_TRUE(injector.createFocusWindow());
        injector.tap(kKeyD);
        std::vector<XInjector::WindowKey> seen;
        EXPECT_TRUE(injector.waitForWindowKey(kKeyD, 5000, &seen));
    }
    QString storedValue(const char* type) {
        const KeyItem item = KeyItemStore::read(files.layer, 1, 5);
        return item.exists() && item.type == type && item.p1 == "1" && item.p2 == "1" ? item.value
                                                                                      : QString();
    }

    KeyFiles files;
    XInjector injector;
    std::unique_ptr<QWidget> window;
    DCustomKeysPage* page = nullptr;
};

} // namespace

TEST_F(CaptureOnX, AKeyPressedWhileTheRemapPopupIsOpenBecomesTheRemap) {
    ArrowWidget* popup = openPopup(KeyFunctionTable::Remap, "lineEdit_changForKey");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(page->hookMode(), 2);
    injector.tap(kKeyA);
    ASSERT_TRUE(waitUntil([&] { return storedValue("0") == "4"; })) << storedValue("0").toStdString();
    auto* remap = qobject_cast<DChangeKeyPage*>(page->functionPage(KeyFunctionTable::Remap));
    EXPECT_EQ(remap->fieldText(), "A");
    EXPECT_TRUE(popup->isVisible()) << "the pop-up stays open for a further pick";

    // What the screen shows: the panel's body with its 112 keys drawn on it, each in the keys'
    // grey with its label. Set CORVYN_GRAB_DIR to keep the grab.
    const QImage shot = grabScreen(*popup);
    if (!qEnvironmentVariable("CORVYN_GRAB_DIR").isEmpty())
        shot.save(QDir(qEnvironmentVariable("CORVYN_GRAB_DIR")).filePath("remap-popup.png"));
    const QList<SoftKeyboardButCustom*> softKeys = popup->findChildren<SoftKeyboardButCustom*>();
    ASSERT_EQ(softKeys.size(), 112);
    for (SoftKeyboardButCustom* key : softKeys) {
        const QRect box(key->mapTo(popup, QPoint(0, 0)), key->size());
        ASSERT_TRUE(shot.rect().contains(box)) << key->getKeyDec();
        int grey = 0;
        int label = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor px = shot.pixelColor(x, y);
                grey += qAbs(px.red() - 75) + qAbs(px.green() - 75) + qAbs(px.blue() - 75) < 12;
                label += px.lightness() > 100;
            }
        EXPECT_GT(grey, box.width() * box.height() / 2) << key->getKeyDec();
        EXPECT_GT(label, 0) << key->getKeyDec();
    }
    closeAndCheckTheKeyboardIsFree(popup);
}

TEST_F(CaptureOnX, LeftCtrlThenCOnTheCombinationPageBecomesTheCombination) {
    ArrowWidget* popup = openPopup(KeyFunctionTable::Combination, "lineEdit_keyCombination");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(page->hookMode(), 3);
    injector.key(kControlL, true);
    injector.tap(kKeyC);
    injector.key(kControlL, false);
    ASSERT_TRUE(waitUntil([&] { return storedValue("2") == "1,6"; })) << storedValue("2").toStdString();
    auto* combination = qobject_cast<DKeyCombinationPage*>(page->functionPage(KeyFunctionTable::Combination));
    EXPECT_EQ(combination->fieldText(), "L_CTRL+C");
    closeAndCheckTheKeyboardIsFree(popup);
}

TEST_F(CaptureOnX, InAnInteractiveLightModeAPressedKeyLightsItsPositionAndComesBackAfterACapture) {
    CDravikLight_Init();
    colorInfoData reactive{};
    reactive.ledType = 6;
    reactive.brightness = 4;
    reactive.speed = 2;
    reactive.topR = 255;
    CDravikHid_SetKeyboardColorInfoDataStu(reactive, 0, "", 0);
    QSignalSpy points(page, &DCustomKeysPage::sigInteractLightsPointXY);

    page->setInteractLightsHook(true);
    ASSERT_TRUE(WindowsHookInterface::isKeyboardHookInstalled());
    EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed()) << "the light mode passes every key on";
    injector.tap(kKeyA);
    ASSERT_TRUE(waitUntil([&] { return points.size() == 1; }));
    EXPECT_EQ(points.at(0).at(0).toInt(), 3);
    EXPECT_EQ(points.at(0).at(1).toInt(), 1);
    // The effect lit the key at row 3, column 1 and no other.
    static ledRuningInfoStu frame[6 * 22];
    CDravikHid_keyboardLightColorRuning([](ledRuningInfoStu* f) { std::copy(f, f + 6 * 22, frame); });
    for (int i = 0; i < 6 * 22; ++i)
        EXPECT_EQ(frame[i].r > 200, i == 3 * 22 + 1) << i;

    // A capture takes the hook over and hands it back when the pop-up closes.
    ArrowWidget* popup = openPopup(KeyFunctionTable::Remap, "lineEdit_changForKey");
    ASSERT_NE(popup, nullptr);
    injector.tap(kKeyC);
    ASSERT_TRUE(waitUntil([&] { return storedValue("0") == "6"; }));
    EXPECT_EQ(points.size(), 1) << "no light while capturing";
    closeAndCheckTheKeyboardIsFree(popup);
    EXPECT_EQ(page->hookMode(), 5);
    EXPECT_TRUE(WindowsHookInterface::isKeyboardHookInstalled());
    injector.tap(kKeyC);
    ASSERT_TRUE(waitUntil([&] { return points.size() == 2; }));
    EXPECT_EQ(points.at(1).at(0).toInt(), 4);
    EXPECT_EQ(points.at(1).at(1).toInt(), 3);

    // Switched off, the hook stays off after a capture.
    page->setInteractLightsHook(false);
    popup = openPopup(KeyFunctionTable::Remap, "lineEdit_changForKey");
    ASSERT_NE(popup, nullptr);
    closeAndCheckTheKeyboardIsFree(popup);
    EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
}

TEST_F(CaptureOnX, AKeyboardHeldByAnotherProgramIsToldOnce) {
    QSignalSpy tips(page, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
    page->findChild<QToolButton*>(KeyFunctionTable::byId(KeyFunctionTable::Remap)->button)->click();
    ASSERT_TRUE(injector.holdKeyboard());
    for (int attempt = 0; attempt < 2; ++attempt) {
        page->onMesgStartOrStopHook(true);
        EXPECT_FALSE(WindowsHookInterface::isKeyboardHookInstalled());
        page->onMesgStartOrStopHook(false);
    }
    injector.releaseKeyboard();
    ASSERT_EQ(tips.size(), 1);
    EXPECT_EQ(tips.at(0).at(0).toString(),
              "Another program holds the keyboard: pick the key on the virtual keyboard");
    // Once the other program lets go, the capture starts again.
    page->onMesgStartOrStopHook(true);
    EXPECT_TRUE(WindowsHookInterface::isKeyboardGrabbed());
    page->onMesgStartOrStopHook(false);
    EXPECT_FALSE(WindowsHookInterface::isKeyboardGrabbed());
}
