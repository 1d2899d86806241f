// The keys tab on a private X server with a software keyboard: what the screen shows after a key
// click (the key's name and its page), the function buttons' pictures in their two looks, a
// function tip over its button, and the Loading animation while a download runs. Set
// CORVYN_GRAB_DIR to keep the grabs as PNG files.
#include "ArrowWidget.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DKeyFunctionPage.h"
#include "KeyFunctionTable.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

void keep(const QImage& image, const char* name) {
    const QString dir = qEnvironmentVariable("CORVYN_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(QString::fromLatin1(name) + ".png"));
}

// Pixels of the box in about the colour c.
int pixelsLike(const QImage& image, const QRect& box, const QColor& c, int tolerance = 40) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n +=
                qAbs(p.red() - c.red()) + qAbs(p.green() - c.green()) + qAbs(p.blue() - c.blue()) < tolerance;
        }
    return n;
}

// Pixels of the box in the accent's orange, anti-aliased edges included.
int orangePixels(const QImage& image, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += p.red() > 110 && p.red() > p.green() + 40 && p.green() > p.blue() + 10;
        }
    return n;
}

// Pixels of the box in a light grey, as the texts not chosen are drawn.
int greyPixels(const QImage& image, const QRect& box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            n += p.lightness() > 110 && qAbs(p.red() - p.blue()) < 25;
        }
    return n;
}

QRect boxOf(const QWidget* w, const QWidget* in) {
    return QRect(w->mapTo(in, QPoint(0, 0)), w->size());
}

} // namespace

TEST(KeysPageOnX11, AClickedKeyShowsItsNameItsPageAndThePicturesOfTheRow) {
    QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QElapsedTimer clock;
    clock.start();
    while (
        (!page.getCurrentLink() || page.deviceList().hotPlugBusy() || page.currentProfilePath().isEmpty()) &&
        clock.elapsed() < 20000)
        QTest::qWait(50);
    ASSERT_FALSE(page.currentProfilePath().isEmpty());
    DCustomKeysPage* keys = page.keysPage();

    keyboardButCustom* keyA = DDataManager::getInstance()->getKeyButtonMap().value(4);
    ASSERT_NE(keyA, nullptr);
    QTest::mouseClick(keyA, Qt::LeftButton);
    keys->findChild<QToolButton*>("toolButton_KBLightAbout")->click();
    keys->functionPage(KeyFunctionTable::KeyboardLight)
        ->findChild<QRadioButton*>("radioButton_DirectionLoop")
        ->click();
    QImage screen = grabScreen(page);
    keep(screen, "keys-tab");

    // The key's name in the accent colour in its framed label.
    QLabel* label = nullptr;
    for (QLabel* l : keys->findChildren<QLabel*>("label_KeyChar"))
        if (l->isVisible() && l->text() == "A" && l->parentWidget()->objectName() == "frame_6")
            label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_GT(orangePixels(screen, boxOf(label, &page)), 15);
    // The chosen event's text in the accent colour, the others in grey.
    QWidget* lightPage = keys->functionPage(KeyFunctionTable::KeyboardLight);
    auto* loop = lightPage->findChild<QRadioButton*>("radioButton_DirectionLoop");
    auto* speed = lightPage->findChild<QRadioButton*>("radioButton_SpeedAdd");
    EXPECT_GT(orangePixels(screen, boxOf(loop, &page)), 40);
    EXPECT_EQ(orangePixels(screen, boxOf(speed, &page)), 0);
    EXPECT_GT(greyPixels(screen, boxOf(speed, &page)), 40);
    // Every shown function button draws its picture: the checked one in the accent colour, the
    // others in the rest colour.
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        auto* b = keys->findChild<QToolButton*>(f.button);
        if (!b->isVisible())
            continue;
        const QRect box = boxOf(b, &page);
        const bool checked = f.id == KeyFunctionTable::KeyboardLight;
        EXPECT_GT(pixelsLike(screen, box, checked ? QColor(255, 143, 31) : QColor(178, 180, 210), 70), 12)
            << f.button;
    }

    // The tip of a hovered button stands above it.
    auto* disable = keys->findChild<QToolButton*>("toolButton_Disable");
    keys->onInstallEventFilterOpen();
    QTest::mouseMove(disable);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(disable, &enter);
    ArrowWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<ArrowWidget*>(w); a && a->isVisible())
            tip = a;
    ASSERT_NE(tip, nullptr);
    const QImage tipShot = grabScreen(*tip);
    keep(tipShot, "function-tip");
    EXPECT_GT(pixelsLike(tipShot, QRect(20, 20, 190, 30), QColor(46, 47, 80), 20), 500) << "the tip's body";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(disable, &leave);

    // While a download runs the Loading animation plays beside Download.
    auto* loading = keys->findChild<QLabel*>("label_Loading");
    QImage during;
    QTimer::singleShot(30, &page, [&] { during = grabScreen(page, 100); });
    keys->on_pushButton_Download_clicked();
    keep(during, "downloading");
    ASSERT_FALSE(during.isNull());
    EXPECT_GT(orangePixels(during, boxOf(loading, &page)), 10);
    EXPECT_FALSE(loading->isVisible());
}

TEST(KeysPageOnX11, EveryFunctionPageDrawsItsContent) {
    QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    DDevicePage page;
    page.resize(1280, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QElapsedTimer clock;
    clock.start();
    while (
        (!page.getCurrentLink() || page.deviceList().hotPlugBusy() || page.currentProfilePath().isEmpty()) &&
        clock.elapsed() < 20000)
        QTest::qWait(50);
    DCustomKeysPage* keys = page.keysPage();
    keyboardButCustom* keyA = DDataManager::getInstance()->getKeyButtonMap().value(4);
    ASSERT_NE(keyA, nullptr);
    QTest::mouseClick(keyA, Qt::LeftButton);
    QWidget* area = keys->findChild<QWidget*>("stackedWidget_Customize");
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        if (!keys->functionPage(f.id))
            continue;
        keys->onCurIndexChanged_Key(f.id);
        const QImage shot = grabScreen(*area, 80);
        keep(shot, f.stackPage);
        // Its texts: light grey or accent pixels on the dark page.
        EXPECT_GT(greyPixels(shot, shot.rect()) + orangePixels(shot, shot.rect()), 150) << f.stackPage;
    }
}
