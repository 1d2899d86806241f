// The settings dialog on a private X server, over the main window as the user sees it: the
// General and About pages are read back from the screen (card, orange rim, captions, pictures)
// and kept as pictures in the build folder for a look by eye.
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DSettingsDia.h"
#include "ScreenGrab.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// How many pixels of the area are close to the colour.
int pixelsNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 24) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    return count;
}

// Pixels of the accent's warm orange (antialiased text included).
int warmPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 110 && c.red() > c.green() + 30 && c.red() > c.blue() + 60)
                ++count;
        }
    return count;
}

QRect areaOf(const QWidget* widget, const QWidget* in) {
    return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

TEST(SettingsOnX11, GeneralAndAboutPagesAreDrawn) {
    DMainWidget::setProcessExit([](int) {});
    DMainWidget::setTrayProbe([] { return false; });
    DMainWidget window;
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
    window.form()->pushButton_Setting->click();
    DSettingsDia* dialog = window.findChild<DSettingsDia*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog, 20000));
    Ui::DSettingsDia& ui = dialog->form();

    const QImage general = grabScreen(*dialog, 300);
    ASSERT_EQ(general.size(), QSize(700, 500));
    EXPECT_TRUE(general.save(QStringLiteral(CORVYN_GRAB_DIR "/settings_general.png")));
    // The card's ground inside, its orange rim along the top edge.
    EXPECT_EQ(general.pixelColor(500, 420).name(), QColor(34, 34, 58).name());
    EXPECT_GT(pixelsNear(general, QRect(100, 0, 500, 2), QColor(255, 143, 31)), 300) << "the rim";
    // Captions in orange, the language box's text, the logo and the close button are drawn.
    EXPECT_GT(warmPixels(general, areaOf(ui.label, dialog)), 10) << "Language caption";
    EXPECT_GT(pixelsNear(general, areaOf(ui.comboBox_Language, dialog), QColor(175, 175, 175), 50), 10);
    EXPECT_GT(pixelsNear(general, areaOf(ui.frame_LogoSet, dialog), QColor(240, 130, 40), 50), 20) << "logo";
    EXPECT_GT(warmPixels(general, areaOf(ui.pushButton_UpgradeCheck, dialog)), 20);

    ui.pushButton_About->click();
    const QImage about = grabScreen(*dialog, 300);
    EXPECT_TRUE(about.save(QStringLiteral(CORVYN_GRAB_DIR "/settings_about.png")));
    EXPECT_GT(pixelsNear(about, areaOf(ui.frame_CompanyLogo, dialog), QColor(240, 130, 40), 50), 100)
        << "company logo";
    EXPECT_GT(warmPixels(about, areaOf(ui.label_AppName, dialog)), 20) << "company name";
    EXPECT_GT(warmPixels(about, areaOf(ui.label_AppVersion, dialog)), 10) << "version";
    EXPECT_GT(warmPixels(about, areaOf(ui.label_Link, dialog)), 10) << "link";
    EXPECT_NE(general, about);
    dialog->close();
}

} // namespace
