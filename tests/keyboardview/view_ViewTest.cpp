// The keyboard view: sizes and zoom per model, the published tables, rectangle selection, hover
// and one-key toggle, the drag overlay, scrolling at large zooms, and the side lights of the light
// tab (grabbed images are written to the build folder for a person to look at). The seven keyboards
// as a real screen shows them are checked under a private X server (view_XvfbTest.cpp).
#include "ArrowWidget.h"
#include "DDataManager.h"
#include "KeyViewGeometry.h"
#include "dragShowArea.h"
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"
#include "view_TestHelpers.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

float zoomAfterSteps(int steps) {
    float z = 1.0f;
    for (int i = 0; i < steps; ++i)
        z += 0.1f;
    return z;
}

hidStu recordFor(const char* model) {
    hidStu record{};
    std::strncpy(record.hidPath, "/dev/hidraw-test", sizeof(record.hidPath) - 1);
    std::strncpy(record.hidName, model, sizeof(record.hidName) - 1);
    return record;
}

struct ViewFixture : ::testing::Test {
    void SetUp() override { linkProgramPictures(QStringLiteral(CORVYN_PICTURE_DIR)); }

    std::unique_ptr<hidDeviceJoinFrame> show(const char* model, int width = 1104, int height = 477) {
        auto view = std::make_unique<hidDeviceJoinFrame>();
        view->setHidInfo(recordFor(model));
        view->resize(width, height);
        view->show();
        settle();
        return view;
    }

    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Hit corner of a key in view coordinates at the view's zoom.
    static QPoint hitCorner(hidDeviceJoinFrame* view, int code) {
        for (const keyPositionInfo& p : view->getKeyLayer()->getKeyPositionList()) {
            if (p.code == code) {
                const auto box = KeyViewGeometry::hitBox(p, view->getScale(),
                                                         view->getKeyArea()->mapTo(view, QPoint(0, 0)));
                return QPoint(box.left, box.top);
            }
        }
        return QPoint(-1, -1);
    }

    static keyboardButCustom* key(hidDeviceJoinFrame* view, int code) {
        return view->getKeyLayer()->getKeyButtonMap().value(code);
    }
};

void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace

TEST_F(ViewFixture, SizesAndZoomPerModel) {
    for (const char* model : kModels) {
        auto view = show(model);
        const QSize size = KeyViewGeometry::keyboardSize(QString::fromLatin1(model));
        EXPECT_EQ(view->getAreaSize(), size + QSize(20, 20)) << model;
        EXPECT_EQ(view->getKeyArea()->size(), size + QSize(20, 20)) << model;
        EXPECT_EQ(view->getRowHeads().size(), 6) << model;

        for (int steps : {0, 4, 10}) {
            const float z = zoomAfterSteps(steps);
            view->setScale(z);
            settle();
            const QSize area = KeyViewGeometry::scaledArea(size + QSize(20, 20), z);
            EXPECT_EQ(view->getKeyArea()->size(), area) << model << " step " << steps;
            EXPECT_EQ(view->getKeyLayer()->size(), area) << "the layers follow the key area";
            EXPECT_EQ(view->getImageLayer()->pictureFrame()->geometry(),
                      QRect(10, 10, area.width() - 20, area.height() - 20));
            for (const keyPositionInfo& p : view->getKeyLayer()->getKeyPositionList()) {
                if (p.code == 0)
                    continue;
                keyboardButCustom* b = key(view.get(), p.code);
                EXPECT_EQ(b->geometry(), KeyViewGeometry::scaledKeyRect(p, z)) << model << " key " << p.code;
                EXPECT_EQ(b->getKeyPosition(), b->geometry().topLeft());
            }
            const QMap<int, sideLightButtonCustom*> sides = view->getKeyLayer()->getSideLightButtonMap();
            for (const keyPositionInfo& p : view->getKeyLayer()->getSidePositionList()) {
                if (p.SidePosition == 0)
                    continue;
                EXPECT_EQ(sides.value(p.code)->geometry(), KeyViewGeometry::scaledSideRect(p, z, area))
                    << model << " segment " << p.code;
                if (p.SidePosition == 2) {
                    EXPECT_EQ(sides.value(p.code)->x(), area.width() - 10);
                }
            }
        }
    }
    // The worked values: fourth zoom step of HW5370RGB.
    auto view = show("HW5370RGB");
    view->setScale(zoomAfterSteps(4));
    EXPECT_EQ(view->getKeyArea()->width(), 957);
}

TEST_F(ViewFixture, ModelWithoutLayoutGivesAnEmptyViewAndNoStaleTables) {
    DDataManager* data = DDataManager::getInstance();
    auto previous = show("T41RGB");
    ASSERT_EQ(data->getKeyButtonList().size(), 132);
    // The device page deletes the old view before it builds the new one; either order must leave
    // no pointer to dead buttons behind.
    auto next = show("UNKNOWN99");
    EXPECT_TRUE(data->getKeyButtonList().isEmpty());
    EXPECT_TRUE(data->getKeyButtonMap().isEmpty());
    EXPECT_EQ(data->getKeySelectFrame(), nullptr);
    previous.reset();
    EXPECT_TRUE(data->getKeyButtonList().isEmpty());

    EXPECT_EQ(next->getKeyArea()->size(), QSize(20, 20));
    EXPECT_TRUE(next->getKeyLayer()->getKeyButtonList().isEmpty());
    EXPECT_TRUE(next->getRowHeads().isEmpty());
    bool reported = true;
    QObject::connect(next.get(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey,
                     [&](bool found) { reported = found; });
    next->hoverAt(next->getKeyArea()->mapTo(next.get(), QPoint(10, 10)).x(), 10);
    EXPECT_FALSE(reported);
    next->selectRect(0, 0, 5000, 5000);
    EXPECT_TRUE(next->getSelectedKeyList().isEmpty());
    next->setScale(2.0f);
    EXPECT_EQ(next->getKeyArea()->size(), QSize(20, 20));
}

TEST_F(ViewFixture, RectangleSelection) {
    auto view = show("HW5370RGB");
    view->setScale(zoomAfterSteps(3));
    settle();
    const QPoint a = hitCorner(view.get(), 4);  // A
    const QPoint s = hitCorner(view.get(), 22); // S
    const QPoint q = hitCorner(view.get(), 20); // Q
    ASSERT_NE(a, QPoint(-1, -1));

    view->selectRect(a.x(), a.y(), a.x(), a.y());
    ASSERT_EQ(view->getSelectedKeyList().size(), 1) << "a corner exactly on the rectangle's edges";
    EXPECT_EQ(view->getSelectedKeyList().first(), key(view.get(), 4));
    EXPECT_TRUE(key(view.get(), 4)->isRectSelected());

    view->selectRect(q.x(), q.y(), s.x(), s.y());
    const QList<keyboardButCustom*> forward = view->getSelectedKeyList();
    EXPECT_FALSE(key(view.get(), 4)->isRectSelected() && !forward.contains(key(view.get(), 4)));
    view->selectRect(s.x(), s.y(), q.x(), q.y());
    EXPECT_EQ(view->getSelectedKeyList(), forward) << "a reversed drag selects the same keys";
    EXPECT_TRUE(forward.contains(key(view.get(), 20)));
    EXPECT_TRUE(forward.contains(key(view.get(), 22)));
    EXPECT_TRUE(forward.contains(key(view.get(), 4)));

    view->selectRect(a.x() + 1, a.y(), a.x() + 1, a.y());
    EXPECT_TRUE(view->getSelectedKeyList().isEmpty()) << "one pixel right of the corner";
    EXPECT_FALSE(key(view.get(), 4)->isRectSelected()) << "the old marks go";

    view->selectRect(0, 0, 5000, 5000);
    EXPECT_EQ(view->getSelectedKeyList().size(), 104) << "every key, never a blank cell";
    view->selectRect(0, 0, 0, 0);
    EXPECT_TRUE(view->getSelectedKeyList().isEmpty());

    view->selectRect(0, 0, 5000, 5000);
    view->setLightView(true);
    EXPECT_TRUE(view->getSelectedKeyList().isEmpty()) << "opening the light tab drops the selection";
    EXPECT_FALSE(key(view.get(), 4)->isRectSelected());
    EXPECT_TRUE(key(view.get(), 4)->isLightView());
    view->selectRect(0, 0, 5000, 5000);
    view->clearLightView();
    EXPECT_FALSE(key(view.get(), 4)->isLightView());
    EXPECT_EQ(view->getSelectedKeyList().size(), 104) << "clearing the light look keeps the list";
}

TEST_F(ViewFixture, HoverAndOneKeyToggle) {
    auto view = show("HW5370RGB");
    view->setScale(zoomAfterSteps(5));
    settle();
    QList<bool> reports;
    QObject::connect(view.get(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey,
                     [&](bool found) { reports.append(found); });
    keyboardButCustom* a = key(view.get(), 4);
    keyboardButCustom* s = key(view.get(), 22);
    const QPoint ac = hitCorner(view.get(), 4);
    const QPoint sc = hitCorner(view.get(), 22);

    view->hoverAt(ac.x() + 5, ac.y() + 5);
    EXPECT_EQ(view->getHoveredKey(), a);
    EXPECT_TRUE(a->isHovered());
    view->hoverAt(ac.x(), ac.y() + 5); // exactly on the left edge
    EXPECT_EQ(view->getHoveredKey(), nullptr);
    EXPECT_FALSE(a->isHovered());
    view->hoverAt(sc.x() + 5, sc.y() + 5);
    EXPECT_EQ(view->getHoveredKey(), s);
    view->hoverAt(view->getKeyArea()->mapTo(view.get(), QPoint(0, 0)).x() - 3, sc.y() + 5);
    EXPECT_EQ(view->getHoveredKey(), nullptr) << "left of the key area";
    EXPECT_EQ(reports, (QList<bool>{true, false, true, false}));

    // Press over A toggles it on; hover is frozen while the button is held; a second press
    // toggles it off again.
    view->hoverAt(ac.x() + 5, ac.y() + 5);
    view->setOneKeySelect(true);
    EXPECT_EQ(view->getSelectedKeyList(), QList<keyboardButCustom*>{a});
    EXPECT_TRUE(a->isRectSelected());
    const int before = reports.size();
    view->hoverAt(sc.x() + 5, sc.y() + 5);
    EXPECT_EQ(view->getHoveredKey(), a);
    EXPECT_EQ(reports.size(), before) << "no report while held";
    view->setOneKeySelect(false);
    view->setOneKeySelect(true);
    EXPECT_TRUE(view->getSelectedKeyList().isEmpty());
    EXPECT_FALSE(a->isRectSelected());
    view->setOneKeySelect(false);

    // A model whose first key row is blank: nothing is found above the second row.
    auto vd = show("VD49RGB");
    QList<bool> vdReports;
    QObject::connect(vd.get(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey,
                     [&](bool found) { vdReports.append(found); });
    const QPoint origin = vd->getKeyArea()->mapTo(vd.get(), QPoint(0, 0));
    int firstKeyTop = 1000;
    for (const keyPositionInfo& p : vd->getKeyLayer()->getKeyPositionList())
        if (p.code != 0)
            firstKeyTop = qMin(firstKeyTop, p.PosY);
    ASSERT_EQ(vd->getRowHeads().first().code, 0) << "the first key row of VD49RGB is blank";
    for (int y = origin.y(); y <= origin.y() + 10 + firstKeyTop; y += 2)
        vd->hoverAt(origin.x() + 50, y);
    EXPECT_FALSE(vdReports.isEmpty());
    for (bool found : vdReports)
        EXPECT_FALSE(found);
}

// Each tab starts with its own selection only: a key picked or hovered in the light tab leaves no
// mark in the assignment look, where a hovered key would look assigned, and none comes back with the
// light tab.
TEST_F(ViewFixture, SwitchingTheLookLeavesNoMarkOfTheOtherTab) {
    auto view = show("HW5370RGB");
    settle();
    keyboardButCustom* a = key(view.get(), 4);
    keyboardButCustom* s = key(view.get(), 22);
    const QPoint ac = hitCorner(view.get(), 4);
    const QPoint sc = hitCorner(view.get(), 22);
    const auto marked = [&] {
        QStringList out;
        for (keyboardButCustom* k : view->getKeyLayer()->getKeyButtonMap())
            if (k->isHovered() || k->isRectSelected() || k->isSelected())
                out << k->getKeyChar();
        return out;
    };
    for (bool toLight : {false, true}) {
        SCOPED_TRACE(toLight ? "into the light tab" : "out of the light tab");
        view->setLightView(!toLight);
        view->hoverAt(ac.x() + 5, ac.y() + 5);
        view->setOneKeySelect(true); // A picked
        view->setOneKeySelect(false);
        view->hoverAt(sc.x() + 5, sc.y() + 5); // S under the pointer as it leaves for the tabs
        ASSERT_TRUE(a->isRectSelected());
        ASSERT_TRUE(s->isHovered());
        view->setLightView(toLight);
        EXPECT_EQ(marked(), QStringList());
        EXPECT_TRUE(view->getSelectedKeyList().isEmpty());
        EXPECT_EQ(view->getHoveredKey(), nullptr);
    }
    // The next hover starts afresh.
    view->hoverAt(sc.x() + 5, sc.y() + 5);
    EXPECT_TRUE(s->isHovered());
}

TEST_F(ViewFixture, OverlayReportsTheMouse) {
    dragShowArea overlay;
    overlay.resize(300, 200);
    QList<QRect> drags;
    QList<QPoint> moves;
    QList<bool> presses;
    QObject::connect(&overlay, &dragShowArea::sigDragArea, [&](int sx, int sy, int ex, int ey) {
        drags.append(QRect(QPoint(sx, sy), QPoint(ex, ey)));
    });
    QObject::connect(&overlay, &dragShowArea::sigDragShowAreaMouseMovePoint, [&](int x, int y) {
        moves.append({x, y});
    });
    QObject::connect(&overlay, &dragShowArea::sigDragAreaMousePressOrRelease,
                     [&](bool p) { presses.append(p); });
    EXPECT_TRUE(overlay.hasMouseTracking());

    // Disabled: nothing at all.
    mouse(&overlay, QEvent::MouseMove, {10, 10});
    mouse(&overlay, QEvent::MouseButtonPress, {10, 10});
    mouse(&overlay, QEvent::MouseButtonRelease, {50, 50});
    EXPECT_TRUE(drags.isEmpty() && moves.isEmpty() && presses.isEmpty());

    overlay.setDragEnabled(true);
    mouse(&overlay, QEvent::MouseMove, {12, 13});
    EXPECT_EQ(moves, QList<QPoint>{QPoint(12, 13)});

    // A drag from lower right ending beyond the upper left corner: the end is clamped, the start
    // is not; no move reports while dragging.
    mouse(&overlay, QEvent::MouseButtonPress, {250, 150});
    mouse(&overlay, QEvent::MouseMove, {-40, -30});
    EXPECT_EQ(overlay.getEndPoint(), QPoint(0, 0));
    mouse(&overlay, QEvent::MouseButtonRelease, {-40, -30});
    ASSERT_EQ(drags.size(), 1);
    EXPECT_EQ(drags[0].topLeft(), QPoint(250, 150));
    EXPECT_EQ(drags[0].bottomRight(), QPoint(0, 0));
    EXPECT_EQ(moves.size(), 1);
    mouse(&overlay, QEvent::MouseButtonPress, {20, 20});
    mouse(&overlay, QEvent::MouseButtonRelease, {400, 500});
    EXPECT_EQ(drags[1].bottomRight(), QPoint(300, 200)) << "clamped to the contents size";
    mouse(&overlay, QEvent::MouseButtonPress, {40, 20});
    mouse(&overlay, QEvent::MouseButtonRelease, {40, 90});
    EXPECT_EQ(drags[2], QRect(QPoint(40, 20), QPoint(40, 90))) << "zero width is reported as it is";

    // Other buttons are ignored.
    mouse(&overlay, QEvent::MouseButtonPress, {20, 20}, Qt::RightButton);
    mouse(&overlay, QEvent::MouseButtonRelease, {60, 60}, Qt::RightButton);
    EXPECT_EQ(drags.size(), 3);

    // Over a key: press and release are reported, then the release point for a new hover test.
    overlay.setOneKeyMode(true);
    mouse(&overlay, QEvent::MouseButtonPress, {70, 80});
    EXPECT_FALSE(overlay.isDragging());
    mouse(&overlay, QEvent::MouseButtonRelease, {71, 81});
    EXPECT_EQ(presses, (QList<bool>{true, false}));
    EXPECT_EQ(moves.last(), QPoint(71, 81));
    EXPECT_EQ(drags.size(), 3);
}

TEST_F(ViewFixture, RubberBandShape) {
    const struct {
        QPoint end;
        QRect band;
    } cases[] = {
        {{110, 60}, QRect(100, 50, 8, 8)},   {{90, 40}, QRect(100, 50, -8, -8)},
        {{103, 53}, QRect(100, 50, 1, 1)},   {{97, 47}, QRect(100, 50, -1, -1)},
        {{101, 51}, QRect(100, 50, -1, -1)}, {{99, 49}, QRect(100, 50, -1, -1)},
        {{100, 50}, QRect(100, 50, 0, 0)},   {{102, 48}, QRect(100, 50, 0, 0)},
    };
    for (const auto& c : cases) {
        const QRect band = dragShowArea::bandRect(QPoint(100, 50), c.end);
        EXPECT_EQ(QRect(band.x(), band.y(), band.width(), band.height()), c.band)
            << c.end.x() << "," << c.end.y();
    }
}

TEST_F(ViewFixture, DragSelectsThroughTheOverlay) {
    // The overlay lies over the view with the same geometry, as the device page stacks them.
    auto view = show("T637RGB");
    dragShowArea overlay(view.get());
    overlay.setGeometry(view->rect());
    overlay.setDragEnabled(true);
    QObject::connect(&overlay, &dragShowArea::sigDragArea, view.get(), &hidDeviceJoinFrame::selectRect);
    const QPoint a = hitCorner(view.get(), 4);
    const QPoint f = hitCorner(view.get(), 9);
    mouse(&overlay, QEvent::MouseButtonPress, f + QPoint(2, 2));
    mouse(&overlay, QEvent::MouseButtonRelease, a - QPoint(1, 1));
    QList<int> codes;
    for (keyboardButCustom* b : view->getSelectedKeyList())
        codes.append(b->getKeyCode());
    EXPECT_TRUE(codes.contains(4) && codes.contains(22) && codes.contains(7) && codes.contains(9))
        << codes.size();
    EXPECT_FALSE(codes.contains(10)) << "G lies right of the band";
}

TEST_F(ViewFixture, WideModelsScrollAtZoomTwo) {
    for (const char* model : {"HW5370RGB", "T584BRGB", "PL215BTRGB", "T41RGB"}) {
        auto view = show(model);
        const int minimumBefore = view->minimumSizeHint().width();
        view->setScale(2.0f);
        settle();
        EXPECT_GT(view->getKeyArea()->width(), 1104) << model;
        EXPECT_EQ(view->width(), 1104) << model;
        EXPECT_LE(view->minimumSizeHint().width(), qMax(minimumBefore, 1104))
            << model << ": the zoomed key area must not widen the window";
        QScrollBar* bar = view->getScrollArea()->horizontalScrollBar();
        EXPECT_TRUE(bar->isVisible()) << model;
        EXPECT_GT(bar->maximum(), 0) << model;

        // Scrolled to the right end, a key there is hit where it is drawn.
        bar->setValue(bar->maximum());
        settle();
        keyboardButCustom* rightmost = nullptr;
        for (keyboardButCustom* b : view->getKeyLayer()->getKeyButtonList())
            if (b->getKeyCode() != 0 && (!rightmost || b->geometry().right() > rightmost->geometry().right()))
                rightmost = b;
        ASSERT_TRUE(rightmost);
        const QPoint centre = rightmost->mapTo(view.get(), rightmost->rect().center());
        EXPECT_LT(centre.x(), 1104) << model << ": the right end is reachable";
        view->hoverAt(centre.x(), centre.y());
        EXPECT_EQ(view->getHoveredKey(), rightmost) << model;
    }
}

// Scrolling moves the keys under a resting mouse; the tip of the key that was under it goes away
// rather than stay pointing at another key.
TEST_F(ViewFixture, ScrollingClosesTheKeyTip) {
    auto view = show("HW5370RGB", 1104, 300);
    view->setScale(2.0f);
    settle();
    keyboardButCustom* q = key(view.get(), 20);
    ASSERT_TRUE(q);
    for (QScrollBar* bar :
         {view->getScrollArea()->horizontalScrollBar(), view->getScrollArea()->verticalScrollBar()}) {
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(0);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(q, &enter);
        QPointer<ArrowWidget> tip = view->getKeyLayer()->getTipPopup();
        ASSERT_TRUE(tip);
        bar->setValue(bar->maximum() / 2);
        EXPECT_TRUE(tip.isNull());
        EXPECT_EQ(view->getKeyLayer()->getTipPopup(), nullptr);
    }
}

TEST_F(ViewFixture, OverlayLetsTheZoomedViewScroll) {
    // View and overlay share one cell of a container, as the device page stacks them.
    QWidget container;
    auto* grid = new QGridLayout(&container);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* view = new hidDeviceJoinFrame(&container);
    auto* overlay = new dragShowArea(&container);
    grid->addWidget(view, 0, 0);
    grid->addWidget(overlay, 0, 0);
    view->setHidInfo(recordFor("HW5370RGB"));
    container.resize(1104, 477);
    container.show();
    overlay->raise();
    overlay->setDragEnabled(true);
    view->setScale(2.0f);
    settle();
    QList<QRect> drags;
    QObject::connect(overlay, &dragShowArea::sigDragArea, [&](int sx, int sy, int ex, int ey) {
        drags.append(QRect(QPoint(sx, sy), QPoint(ex, ey)));
    });
    QScrollBar* bar = view->getScrollArea()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_EQ(bar->value(), 0);

    // A press on the scroll bar's groove right of its handle pages right, one left of it back; no band.
    auto onBar = [&](int x) {
        return overlay->mapFromGlobal(bar->mapToGlobal(QPoint(x, bar->height() / 2)));
    };
    mouse(overlay, QEvent::MouseButtonPress, onBar(bar->width() - 30));
    mouse(overlay, QEvent::MouseButtonRelease, onBar(bar->width() - 30));
    EXPECT_GT(bar->value(), 0);
    mouse(overlay, QEvent::MouseButtonPress, onBar(30));
    mouse(overlay, QEvent::MouseButtonRelease, onBar(30));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(drags.isEmpty());
    EXPECT_FALSE(overlay->isDragging());

    // The wheel over the keys scrolls the view below.
    bar->setValue(bar->maximum() / 2);
    const int before = bar->value();
    const QPoint overKeys(400, 200);
    QWheelEvent wheel(QPointF(overKeys), QPointF(overlay->mapToGlobal(overKeys)), QPoint(), QPoint(-120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(overlay, &wheel);
    EXPECT_NE(bar->value(), before);

    // Elsewhere the overlay still draws its bands.
    mouse(overlay, QEvent::MouseButtonPress, {100, 100});
    mouse(overlay, QEvent::MouseButtonRelease, {300, 200});
    ASSERT_EQ(drags.size(), 1);
    EXPECT_EQ(drags[0], QRect(QPoint(100, 100), QPoint(300, 200)));
}

TEST_F(ViewFixture, SideLightsInTheLightTab) {
    const QString outDir = QStringLiteral(VIEW_IMAGE_DIR);
    QDir().mkpath(outDir);
    for (const char* model : {"T41RGB", "PL215BTRGB", "Q28MVBTRGB"}) {
        for (float z : {1.0f, 2.0f}) {
            auto view = show(model);
            view->setScale(z);
            view->setLightView(true);
            view->getKeyLayer()->setSideLightsVisible(true);
            keyboardButCustom* a = key(view.get(), 4);
            a->setLightColor(QColor(0, 160, 255));
            settle();
            const QImage shot = view->getKeyArea()->grab().toImage();
            EXPECT_TRUE(shot.save(QStringLiteral("%1/%2_lights_zoom%3.png")
                                      .arg(outDir, QLatin1String(model))
                                      .arg(z, 0, 'f', 1)));
            EXPECT_TRUE(nearColor(shot.pixelColor(a->geometry().center()), QColor(0, 160, 255)))
                << model << ": the key's light colour";
            int checked = 0;
            for (sideLightButtonCustom* seg : view->getKeyLayer()->getSideLightButtonList()) {
                if (seg->getValidStatus() != 1)
                    continue;
                const QColor middle = shot.pixelColor(seg->geometry().center());
                EXPECT_GT(middle.red(), 200) << model << " segment " << seg->getIndex();
                EXPECT_LT(middle.green(), 80) << model << " segment " << seg->getIndex();
                EXPECT_TRUE(shot.rect().contains(seg->geometry().center()))
                    << model << " zoom " << z << " segment " << seg->getIndex() << " at "
                    << seg->geometry().x() << "," << seg->geometry().y() << " " << seg->width() << "x"
                    << seg->height() << " area " << shot.width() << "x" << shot.height();
                ++checked;
            }
            EXPECT_GT(checked, 10) << model;
        }
    }
}
