// The rounded pop-ups and dialogs on an X server without a compositing manager (a private Xvfb):
// what lies outside their painted shape must show the window below, not black, as it does with a
// compositor.
#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DDialogShell.h"
#include "ScreenGrab.h"
#include "SeeThroughWindow.h"
#include "TestMain.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kBackdrop(200, 0, 0);

class PanelDialog : public QDialog {
protected:
    void paintEvent(QPaintEvent*) override { DDialogShell::paintPanel(this); }
};

class SeeThroughTest : public ::testing::Test {
protected:
    void SetUp() override {
        backdrop.setWindowFlags(Qt::FramelessWindowHint);
        backdrop.setAutoFillBackground(true);
        QPalette p = backdrop.palette();
        p.setColor(QPalette::Window, kBackdrop);
        backdrop.setPalette(p);
        backdrop.setGeometry(0, 0, 800, 600);
        backdrop.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop, 20000));
    }
    static QColor screenAt(const QWidget& window, const QPoint& local) {
        return grabScreen(window, 250).pixelColor(local);
    }
    QWidget backdrop;
};

TEST_F(SeeThroughTest, NoCompositorOnThePrivateServer) {
    EXPECT_FALSE(SeeThroughWindow::shows());
}

TEST_F(SeeThroughTest, ArrowPopUpShowsTheWindowBelowOutsideItsBody) {
    for (int direction : {0, 1}) {
        ArrowWidget popup(direction);
        popup.setContentWidget(new QLabel(QStringLiteral("Q")));
        popup.setWidgetSize(230, 120);
        popup.setArrowPos(108);
        popup.move(200, 150);
        popup.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup, 20000));
        const QImage shot = grabScreen(popup, 250);
        for (const QPoint& outside : {QPoint(3, 3), QPoint(226, 3), QPoint(3, 116), QPoint(226, 116)}) {
            EXPECT_EQ(shot.pixelColor(outside).name(), kBackdrop.name())
                << "direction " << direction << " at " << outside.x() << "," << outside.y();
        }
        // The body is painted where it is cut out: in its colour next to each of its corners.
        const int top = direction == 0 ? 25 : 15;
        const int bottom = 104;
        for (const QPoint& inside :
             {QPoint(22, top + 7), QPoint(207, top + 7), QPoint(22, bottom - 7), QPoint(207, bottom - 7)}) {
            EXPECT_EQ(shot.pixelColor(inside).name(), popup.bodyColor().name())
                << "direction " << direction << " at " << inside.x() << "," << inside.y();
        }
    }
}

TEST_F(SeeThroughTest, DialogPanelCornersShowTheWindowBelow) {
    PanelDialog dialog;
    DDialogShell::setUp(&dialog, QSize(400, 300));
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.move(150, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 20000));
    const QImage shot = grabScreen(dialog, 250);
    EXPECT_EQ(shot.pixelColor(1, 1).name(), kBackdrop.name());
    EXPECT_EQ(shot.pixelColor(398, 298).name(), kBackdrop.name());
    EXPECT_EQ(shot.pixelColor(200, 150).name(), QColor(34, 34, 58).name());
}

TEST_F(SeeThroughTest, NoticeOfItsOwnShowsTheWindowBelowAtItsCorners) {
    CbNotice notice(nullptr);
    notice.showNoticeAt(QStringLiteral("The device is offline"), QPoint(400, 300));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice, 20000));
    const QImage shot = grabScreen(notice, 100);
    EXPECT_EQ(shot.pixelColor(0, 0).name(), kBackdrop.name());
    EXPECT_EQ(shot.pixelColor(notice.width() - 1, notice.height() - 1).name(), kBackdrop.name());
}

} // namespace

namespace {
// Its private X server has a 1024x768 screen, not the default 1920x1080.
const testmain::BeforeApp smallScreen([] { testmain::setScreen("1024x768x24"); });
} // namespace
