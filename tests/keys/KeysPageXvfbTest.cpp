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
#include "QtLinguist.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMetaEnum>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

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

// The device page with a software keyboard, shown once the keyboard's profile is ready, its key A
// clicked.
class KeysPageOnX11 : public ::testing::Test {
protected:
    void showWithKeyA(int height) {
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, height);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), 20000));
        QElapsedTimer clock;
        clock.start();
        while ((!page->getCurrentLink() || page->deviceList().hotPlugBusy() ||
                page->currentProfilePath().isEmpty()) &&
               clock.elapsed() < 20000)
            QTest::qWait(50);
        ASSERT_FALSE(page->currentProfilePath().isEmpty());
        keys = page->keysPage();
        keyboardButCustom* keyA = DDataManager::getInstance()->getKeyButtonMap().value(4);
        ASSERT_NE(keyA, nullptr);
        QTest::mouseClick(keyA, Qt::LeftButton);
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DCustomKeysPage* keys = nullptr;
};

TEST_F(KeysPageOnX11, AClickedKeyShowsItsNameItsPageAndThePicturesOfTheRow) {
    showWithKeyA(700);
    ASSERT_FALSE(HasFatalFailure());
    keys->findChild<QToolButton*>("toolButton_KBLightAbout")->click();
    keys->functionPage(KeyFunctionTable::KeyboardLight)
        ->findChild<QRadioButton*>("radioButton_DirectionLoop")
        ->click();
    QImage screen = grabScreen(*page);
    keep(screen, "keys-tab");

    // The key's name in the accent colour in its framed label.
    QLabel* label = nullptr;
    for (QLabel* l : keys->findChildren<QLabel*>("label_KeyChar"))
        if (l->isVisible() && l->text() == "A" && l->parentWidget()->objectName() == "frame_6")
            label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_GT(orangePixels(screen, boxOf(label, page.get())), 15);
    // The chosen event's text in the accent colour, the others in grey.
    QWidget* lightPage = keys->functionPage(KeyFunctionTable::KeyboardLight);
    auto* loop = lightPage->findChild<QRadioButton*>("radioButton_DirectionLoop");
    auto* speed = lightPage->findChild<QRadioButton*>("radioButton_SpeedAdd");
    EXPECT_GT(orangePixels(screen, boxOf(loop, page.get())), 40);
    EXPECT_EQ(orangePixels(screen, boxOf(speed, page.get())), 0);
    EXPECT_GT(greyPixels(screen, boxOf(speed, page.get())), 40);
    // Every shown function button draws its picture: the checked one in the accent colour, the
    // others in the rest colour.
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        auto* b = keys->findChild<QToolButton*>(f.button);
        if (!b->isVisible())
            continue;
        const QRect box = boxOf(b, page.get());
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
    QTimer::singleShot(30, page.get(), [&] { during = grabScreen(*page, 100); });
    keys->on_pushButton_Download_clicked();
    keep(during, "downloading");
    ASSERT_FALSE(during.isNull());
    EXPECT_GT(orangePixels(during, boxOf(loading, page.get())), 10);
    EXPECT_FALSE(loading->isVisible());
}

TEST_F(KeysPageOnX11, EveryFunctionPageDrawsItsContent) {
    showWithKeyA(700);
    ASSERT_FALSE(HasFatalFailure());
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

// Every page of choices (keyboard-light and side-light events, key configuration, shortcuts,
// mouse, multimedia) lists them below its title in as many columns as the texts leave room for,
// scrolling when the rows are more than it shows: in every language each text is whole and clear
// of the scroll bar, and at every step of the scroll bar, from the top to the end, the list shows
// whole rows only.
TEST_F(KeysPageOnX11, EveryPageOfChoicesShowsWholeRowsAndWholeTextsInEveryLanguage) {
    QtLinguist linguist(QStringLiteral(CORVYN_QM_DIR));
    // As the main window places the device page below its title bar.
    showWithKeyA(669);
    ASSERT_FALSE(HasFatalFailure());
    QList<QPair<const KeyFunction*, QScrollArea*>> lists;
    for (const KeyFunction& f : KeyFunctionTable::all()) {
        QWidget* functionPage = keys->functionPage(f.id);
        if (auto* list = functionPage ? functionPage->findChild<QScrollArea*>("scrollArea") : nullptr)
            lists.append({&f, list});
    }
    ASSERT_GE(lists.size(), 6) << "the pages of choices";

    const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
    for (int i = 0; i < languages.keyCount(); ++i) {
        const QString language = QString::fromLatin1(languages.key(i));
        ASSERT_TRUE(linguist.load(languages.value(i)));
        page->updateLanguage();
        for (const auto& [function, list] : lists) {
            SCOPED_TRACE((language + QLatin1Char(' ') + QLatin1String(function->stackPage)).toStdString());
            keys->onCurIndexChanged_Key(function->id);
            QTest::qWait(50);
            QWidget* choicePage = keys->functionPage(function->id);
            QWidget* view = list->viewport();
            QScrollBar* bar = list->verticalScrollBar();
            QList<QRadioButton*> buttons;
            for (QRadioButton* b : choicePage->findChildren<QRadioButton*>())
                if (b->isVisibleTo(choicePage))
                    buttons.append(b);
            ASSERT_FALSE(buttons.isEmpty());
            bar->setValue(0);
            const bool keyboardLight = function->id == KeyFunctionTable::KeyboardLight;
            const QImage shot = grabScreen(*choicePage);
            if (keyboardLight)
                keep(shot, qPrintable("keyboard-light-events-" + language));

            EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
            const QRect barBox(bar->mapTo(choicePage, QPoint(0, 0)), bar->size());
            if (bar->isVisible()) {
                EXPECT_GE(view->height(), 2 * buttons.first()->height()) << "two rows at least";
                // The bar in the page's colours: its handle and track, no arrows.
                EXPECT_GT(pixelsLike(shot, barBox, QColor(75, 75, 111), 20) +
                              pixelsLike(shot, barBox, QColor(52, 52, 86), 20),
                          barBox.height() * 2);
                EXPECT_LE(bar->width(), 6);
            }
            for (QRadioButton* b : buttons) {
                // The whole text, inside what the list shows and clear of the scroll bar.
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
                EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
                const QRect inView(b->mapTo(view, QPoint(0, 0)), QSize(b->sizeHint().width(), b->height()));
                EXPECT_GE(inView.left(), 0) << b->text().toStdString();
                EXPECT_LE(inView.right(), view->width() - 1) << b->text().toStdString();
                const QRect onPage(b->mapTo(choicePage, QPoint(0, 0)), inView.size());
                if (bar->isVisible()) {
                    EXPECT_FALSE(onPage.intersects(barBox)) << b->text().toStdString();
                }
            }
            // Scrolled step by step to the end: each button wholly shown or wholly hidden.
            if (keyboardLight) {
                EXPECT_GT(bar->maximum(), 0) << "the list scrolls";
            }
            for (int value = 0;; value = std::min(value + bar->singleStep(), bar->maximum())) {
                bar->setValue(value);
                QCoreApplication::processEvents();
                int whole = 0;
                for (QRadioButton* b : buttons) {
                    const QRect box(b->mapTo(view, QPoint(0, 0)), b->size());
                    const bool in = box.top() >= 0 && box.bottom() < view->height();
                    const bool out = box.bottom() < 0 || box.top() >= view->height();
                    EXPECT_TRUE(in || out)
                        << b->text().toStdString() << " at " << box.top() << ".." << box.bottom() << " of "
                        << view->height() << ", scrolled to " << value;
                    whole += in;
                }
                EXPECT_GT(whole, 0);
                if (value == bar->maximum())
                    break;
            }
            if (keyboardLight)
                keep(grabScreen(*choicePage), qPrintable("keyboard-light-events-end-" + language));
        }
    }
}
