// The lighting tab as a real (virtual) X screen shows it, on the device page with a software
// keyboard: Static, Wave with its directions, the side light and Custom with its rows, in both
// themes. Each grab is written to the build folder; a few pixels whose colour is known are checked
// (the chosen mode's picture, the colour sample, the chosen direction, the current custom light).
#include "DCustomLightList.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "SVColorArea.h"
#include "ScreenGrab.h"
#include "SimRig.h"
#include "StyleSheetPictures.h"
#include "WaitUntil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QColor kAccent(255, 143, 31);

bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::string describe(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()).toStdString();
}

class LightsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
        ASSERT_TRUE(rig.add("w1", "T41RGB"));
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 715);
        page->show();
        ASSERT_TRUE(waitUntil([&] {
            return page->getCurrentLink() && !page->deviceList().hotPlugBusy() &&
                   !page->currentProfilePath().isEmpty();
        }));
        page->onCurIndexChangedMainPage(1);
        lights = page->lightsPage();
    }

    QAbstractButton* button(const char* name) const { return lights->findChild<QAbstractButton*>(name); }

    // The lighting tab as shown, written to the build folder under the name.
    QImage grab(const QString& name) {
        const QImage shot = grabScreen(*lights, 250);
        QDir().mkpath(QStringLiteral(LIGHTS_GRAB_DIR));
        shot.save(QStringLiteral(LIGHTS_GRAB_DIR "/%1.png").arg(name));
        return shot;
    }

    // The colour the grab shows at a point of a widget of the page.
    QColor at(const QImage& shot, const QWidget* w, QPoint inWidget) const {
        const QPoint p = w->mapTo(lights, inWidget);
        return shot.pixelColor(p);
    }
    QColor centre(const QImage& shot, const QWidget* w) const { return at(shot, w, w->rect().center()); }

    // Whether any pixel of a widget shows a colour: thin arrows and strips are blended at their
    // edges, so one pixel in the middle of a stroke is what the eye sees.
    bool shows(const QImage& shot, const QWidget* w, const QColor& colour, int tolerance = 30) const {
        for (int y = 0; y < w->height(); ++y) {
            for (int x = 0; x < w->width(); ++x) {
                if (near(at(shot, w, QPoint(x, y)), colour, tolerance))
                    return true;
            }
        }
        return false;
    }

    SimRig rig;
    std::unique_ptr<DDevicePage> page;
    DLightsConfigPage* lights = nullptr;
};

} // namespace

TEST_F(LightsOnScreen, StaticInBothThemes) {
    for (int theme : {0, 1}) {
        DDataManager::getInstance()->setTheme(theme);
        button("toolButton_Static")->click();
        const QImage shot = grab(QStringLiteral("lights_static_theme%1").arg(theme));
        ASSERT_FALSE(shot.isNull());
        // The chosen mode shows its highlighted picture, the others their resting one.
        EXPECT_TRUE(near(centre(shot, button("toolButton_Static")), kAccent))
            << describe(centre(shot, button("toolButton_Static")));
        EXPECT_FALSE(near(centre(shot, button("toolButton_Wave")), kAccent));
        // The sample shows the colour being edited: the new item's red.
        const QColor sample = centre(shot, lights->findChild<QLabel*>("label_ColorShow"));
        EXPECT_TRUE(near(sample, QColor(255, 0, 0), 8)) << describe(sample);
        EXPECT_FALSE(lights->findChild<QFrame*>("frame_Speed")->isVisible());
    }
}

TEST_F(LightsOnScreen, WaveWithItsDirections) {
    button("toolButton_Wave")->click();
    button("pushButton_Down")->click();
    const QImage shot = grab("lights_wave");
    ASSERT_TRUE(lights->findChild<QFrame*>("frame_DirectionMain")->isVisible());
    EXPECT_TRUE(shows(shot, button("toolButton_Wave"), kAccent));
    EXPECT_FALSE(shows(shot, button("toolButton_Static"), kAccent));
    // The chosen direction's arrow is orange; the others are not.
    EXPECT_TRUE(shows(shot, button("pushButton_Down"), kAccent));
    for (const char* other : {"pushButton_Up", "pushButton_Left", "pushButton_Right", "pushButton_Gather"})
        EXPECT_FALSE(shows(shot, button(other), kAccent)) << other;
    EXPECT_FALSE(button("pushButton_CW")->isVisible());
}

TEST_F(LightsOnScreen, TheSideLight) {
    button("toolButton_LightSelectTypeChanged")->click();
    ASSERT_EQ(lights->shownTarget(), 1);
    button("toolButton_SideBreath")->click();
    const QImage shot = grab("lights_side");
    // The chosen side mode's glyph is orange, the others are not.
    EXPECT_TRUE(shows(shot, button("toolButton_SideBreath"), kAccent));
    EXPECT_FALSE(shows(shot, button("toolButton_SideStatic"), kAccent));
    EXPECT_TRUE(button("toolButton_SideStatic")->isVisible());
    EXPECT_FALSE(button("toolButton_Static")->isVisible());
}

TEST_F(LightsOnScreen, CustomWithItsRows) {
    button("toolButton_CustomLed")->click();
    const QImage shot = grab("lights_custom");
    ASSERT_TRUE(lights->findChild<QFrame*>("frame_D")->isVisible());
    const QList<DCustomLightListItem*> rows = lights->customLights()->rows();
    ASSERT_GE(rows.size(), 2);
    DCustomLightListItem* current = lights->customLights()->currentRow();
    ASSERT_NE(current, nullptr);
    // The current row stands out on its lighter ground, the others on the list's.
    const QPoint ground(current->width() - 6, current->height() / 2);
    EXPECT_TRUE(near(at(shot, current, ground), QColor(36, 37, 59), 4))
        << describe(at(shot, current, ground));
    DCustomLightListItem* other = rows[0] == current ? rows[1] : rows[0];
    EXPECT_TRUE(near(at(shot, other, ground), QColor(26, 27, 49), 4)) << describe(at(shot, other, ground));
}

// Every picture a sheet of the lighting tab names is compiled in, rows and side page included.
TEST_F(LightsOnScreen, EveryPictureItsStyleSheetsNameExists) {
    button("toolButton_CustomLed")->click();
    QWidgetList widgets = lights->findChildren<QWidget*>();
    widgets << lights;
    const StyleSheetPictures pictures = styleSheetPictures(widgets);
    EXPECT_TRUE(pictures.missing.isEmpty()) << pictures.missing.join('\n').toStdString();
    // 24 mode buttons, 8 directions, the switch, the strip, the check boxes and the rows' buttons.
    EXPECT_GT(pictures.named, 24 * 4 + 8 * 3);
}

// On an X screen the knob's pick reads the pixel the screen shows under the pointer.
TEST_F(LightsOnScreen, TheKnobPicksThePixelUnderThePointer) {
    button("toolButton_Static")->click();
    SVColorArea* knob = lights->colourKnob();
    const QPoint inKnob(30, 52);
    const QImage shot = grab("lights_knob");
    const QColor shown = at(shot, knob, inKnob);
    QCursor::setPos(knob->mapToGlobal(inKnob));
    ASSERT_TRUE(waitUntil([&] { return QCursor::pos() == knob->mapToGlobal(inKnob); }));
    QSignalSpy picks(knob, &SVColorArea::sigGetRGB);
    QMouseEvent press(QEvent::MouseButtonPress, inKnob, knob->mapToGlobal(inKnob), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(knob, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, inKnob, knob->mapToGlobal(inKnob), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(knob, &release);
    ASSERT_EQ(picks.size(), 1);
    const QColor picked(picks[0][0].toInt(), picks[0][1].toInt(), picks[0][2].toInt());
    EXPECT_TRUE(near(picked, shown, 2)) << describe(picked) << " against " << describe(shown);
    EXPECT_NE(picked, QColor(Qt::white));
    EXPECT_EQ(lights->currentColorInfo().topR, picked.red());
}
