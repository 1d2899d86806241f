// The main window on a real (virtual) X server: shown, its pixels are read back from the screen,
// so a blank or broken window fails here. Title bar, list strip shown and hidden, the page area,
// the toggle button, and the minimum size on a 1920 x 1080 screen.
#include "DDevicePage.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "MainWindowTestEnv.h"
#include "ScreenGrab.h"
#include "XvfbServer.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The colour must hold on a small patch, not a lone pixel.
void expectPatch(const QImage& image, const QPoint& at, const QColor& colour, const char* what) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            EXPECT_EQ(image.pixelColor(at + QPoint(dx, dy)).name(), colour.name())
                << what << " at " << at.x() + dx << "," << at.y() + dy;
        }
    }
}

TEST(MainWidgetOnX11, ShownWindowPixels) {
    DMainWidget::setProcessExit([](int) {});
    DMainWidget window;
    EXPECT_EQ(window.minimumSize(), QSize(1280, 715)); // a 1920 x 1080 screen
    window.setGeometry(60, 40, 1280, 715);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window's own strip and page colours lie under the device page: look at them without it.
    ASSERT_NE(window.devicePage(), nullptr);
    window.devicePage()->hide();

    QImage shot = grabScreen(window, 100);
    ASSERT_EQ(shot.size(), window.size());
    // Title bar: between the name labels and the window buttons, below the text.
    expectPatch(shot, QPoint(window.width() - 300, 40), QColor(34, 34, 58), "title bar");
    expectPatch(shot, QPoint(300, 8), QColor(34, 34, 58), "title bar");
    // The list strip and the page area below the title.
    expectPatch(shot, QPoint(80, 400), QColor(34, 34, 58), "list strip shown");
    expectPatch(shot, QPoint(700, 400), QColor(26, 27, 49), "page area");
    // The frame line under the title bar.
    EXPECT_EQ(shot.pixelColor(600, 47).name(), QColor(52, 52, 86).name()) << "line under the title";
    // The window buttons are drawn: the close button is not plain title colour.
    const QRect close = window.form()->pushButton_Close->geometry();
    const QPoint closeCentre =
        window.form()->pushButton_Close->mapTo(&window, close.center() - close.topLeft());
    EXPECT_NE(shot.pixelColor(closeCentre).name(), QColor(34, 34, 58).name());
    // The title logo is drawn: some pixels of the accent colour inside it.
    const QRect logo(window.form()->pushButton->mapTo(&window, QPoint(0, 0)),
                     window.form()->pushButton->size());
    int accent = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y)
        for (int x = logo.left(); x <= logo.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            accent += (c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 110) ? 1 : 0;
        }
    EXPECT_GT(accent, 50);

    // The toggle button sits on the strip's edge; hiding the list moves it and repaints the strip.
    const QRect toggle = window.listToggleButton()->geometry();
    EXPECT_EQ(toggle.x(), 163);
    EXPECT_NE(shot.pixelColor(toggle.center()).name(), QColor(26, 27, 49).name());
    window.listToggleButton()->click();
    shot = grabScreen(window, 100);
    expectPatch(shot, QPoint(80, 400), QColor(26, 27, 49), "list strip hidden");
    expectPatch(shot, QPoint(168, toggle.center().y()), QColor(26, 27, 49), "old toggle place");
    EXPECT_NE(shot.pixelColor(window.listToggleButton()->geometry().center()).name(),
              QColor(26, 27, 49).name());

    window.listToggleButton()->click();
    shot = grabScreen(window, 100);
    expectPatch(shot, QPoint(80, 400), QColor(34, 34, 58), "list strip shown again");
    if (qEnvironmentVariableIsSet("CORVYN_MAINWINDOW_SHOT")) {
        shot.save(qEnvironmentVariable("CORVYN_MAINWINDOW_SHOT"));
    }

    // A dialog dims the whole window.
    window.form()->pushButton_Setting->click();
    shot = grabScreen(window, 100);
    const QColor dimmed = shot.pixelColor(80, 700);
    EXPECT_LT(dimmed.lightness(), QColor(34, 34, 58).lightness());
}

} // namespace

int main(int argc, char** argv) {
    MainWindowTestEnv::prepare();
    XvfbServer xvfb;
    if (!xvfb.startForQt()) {
        return 1;
    }
    int result = 1;
    {
        QApplication app(argc, argv);
        app.setQuitOnLastWindowClosed(false);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    return result;
}
