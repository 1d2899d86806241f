// What the key and side-light buttons paint: each look as pixels over a known background.
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"
#include "view_TestHelpers.h"

#include <QPaintEvent>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace {

const QColor kBackground(128, 128, 128);
const QColor kAccent(255, 143, 31);
const QColor kClicked(250, 40, 45);
const QColor kRed(200, 0, 0);

QColor mark(QColor color) {
    color.setAlpha(50);
    return color;
}

// A key on an opaque grey host, the theme colours the key layer gives every key.
struct KeyOnHost {
    QWidget host;
    keyboardButCustom* key = nullptr;
    KeyOnHost() {
        host.resize(60, 50);
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, kBackground);
        host.setPalette(palette);
        key = new keyboardButCustom(&host);
        key->setKeySize(40, 30);
        key->setGeometry(10, 10, 40, 30);
        key->setThemeColors(kClicked, kAccent);
    }
    QImage grab() { return host.grab().toImage(); }
    QColor centre() { return grab().pixelColor(30, 25); }
    QColor edge() { return grab().pixelColor(10, 25); }
};

// Counts paint events of one widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

TEST(ViewButtonLook, KeyLooksAsPixels) {
    using Setup = std::function<void(keyboardButCustom*)>;
    const QColor G = kBackground;
    const struct {
        const char* what;
        Setup setup;
        QColor centre;
        QColor edge;
    } cases[] = {
        {"plain key paints nothing", [](keyboardButCustom*) {}, G, G},
        {"clicked", [](keyboardButCustom* k) { k->setSelected(true, true); }, blendOver(mark(kClicked), G),
         kClicked},
        {"clicked and hovered shows the hover colours",
         [](keyboardButCustom* k) {
             k->setSelected(true, true);
             k->setHover(true);
         },
         blendOver(mark(kAccent), G), kAccent},
        {"hovered", [](keyboardButCustom* k) { k->setHover(true); }, blendOver(mark(kAccent), G), kAccent},
        {"hovered but not selectable",
         [](keyboardButCustom* k) {
             k->setSelectable(false);
             k->setHover(true);
         },
         G, G},
        {"assigned", [](keyboardButCustom* k) { k->setCustomized(true); }, blendOver(mark(kAccent), G),
         kAccent},
        {"assigned and not remappable",
         [](keyboardButCustom* k) {
             k->setCustomized(true);
             k->setRemappable(false);
             k->repaintKey();
         },
         blendOver(mark(kRed), blendOver(mark(kAccent), G)), kRed},
        {"assigned, not remappable and hovered",
         [](keyboardButCustom* k) {
             k->setCustomized(true);
             k->setRemappable(false);
             k->setHover(true);
         },
         blendOver(mark(kRed), blendOver(mark(kAccent), blendOver(mark(kAccent), G))), kRed},
        {"not remappable alone",
         [](keyboardButCustom* k) {
             k->setRemappable(false);
             k->repaintKey();
         },
         blendOver(mark(kRed), G), kRed},
        {"assigned and clicked: the clicked look ends the painting",
         [](keyboardButCustom* k) {
             k->setCustomized(true);
             k->setRemappable(false);
             k->setSelected(true, true);
         },
         blendOver(mark(kClicked), blendOver(mark(kAccent), G)), kClicked},
        {"light look, not selectable, black light paints black",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setSelectable(false);
             k->setLightColor(QColor(0, 0, 0));
             k->repaintKey();
         },
         QColor(0, 0, 0), QColor(0, 0, 0)},
        {"light look, not selectable, colour unchanged even when hovered",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setSelectable(false);
             k->setLightColor(QColor(10, 200, 30));
             k->setHover(true);
         },
         QColor(10, 200, 30), QColor(10, 200, 30)},
        {"light look, selectable, RGB 0 leaves the key transparent",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setLightColor(QColor(0, 0, 0, 255));
             k->repaintKey();
         },
         G, G},
        {"light look, selectable, RGB 0 hovered: outline only",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setLightColor(QColor(0, 0, 0, 255));
             k->setHover(true);
         },
         G, kAccent},
        {"light look, selectable, RGB 0 at alpha 0 rectangle-selected: outline only",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setRectSelected(true);
         },
         G, kAccent},
        {"light look, selectable, colour",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setLightColor(QColor(10, 200, 30));
             k->repaintKey();
         },
         QColor(10, 200, 30), QColor(10, 200, 30)},
        {"light look, selectable, colour rectangle-selected",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setLightColor(QColor(10, 200, 30));
             k->setRectSelected(true);
         },
         QColor(10, 200, 30), kAccent},
        {"light look ignores the assignment marks",
         [](keyboardButCustom* k) {
             k->setLightView(true);
             k->setCustomized(true);
             k->setSelected(true, true);
             k->setRemappable(false);
         },
         G, G},
        {"fill setters force alpha 50",
         [](keyboardButCustom* k) {
             k->setHoverFillColor(QColor(0, 0, 255));
             k->setHoverBorderColor(QColor(0, 0, 255));
             k->setHover(true);
         },
         blendOver(QColor(0, 0, 255, 50), G), QColor(0, 0, 255)},
    };
    for (const auto& c : cases) {
        KeyOnHost h;
        c.setup(h.key);
        const QImage image = h.grab();
        EXPECT_TRUE(nearColor(image.pixelColor(30, 25), c.centre))
            << c.what << ": centre " << image.pixelColor(30, 25).name().toStdString() << " expected "
            << c.centre.name().toStdString();
        EXPECT_TRUE(nearColor(image.pixelColor(10, 25), c.edge))
            << c.what << ": edge " << image.pixelColor(10, 25).name().toStdString() << " expected "
            << c.edge.name().toStdString();
        EXPECT_TRUE(nearColor(image.pixelColor(5, 5), kBackground)) << c.what << ": outside the key";
    }
}

TEST(ViewButtonLook, ConstructionColoursBeforeTheKeyLayerThemesThem) {
    keyboardButCustom key;
    EXPECT_EQ(key.getHoverBorderColor(), QColor(255, 49, 53));
    EXPECT_EQ(key.getSelectedBorderColor(), QColor(255, 128, 0));
    EXPECT_EQ(key.getLightHighlightColor(), QColor(255, 49, 53));
    EXPECT_EQ(key.getLightColor(), QColor(0, 0, 0, 0));
    EXPECT_FALSE(key.getCustomLightColor().isValid());
    EXPECT_TRUE(key.isRemappable());
    EXPECT_TRUE(key.isSelectable());
    EXPECT_EQ(key.size(), QSize(34, 38));
    key.setThemeColors(kClicked, kAccent);
    EXPECT_EQ(key.getHoverBorderColor(), kAccent);
    EXPECT_EQ(key.getSelectedBorderColor(), kClicked);
    EXPECT_EQ(key.getLightHighlightColor(), kAccent);

    key.setKeySize(60, 50);
    key.setEnterNotch(10, 30);
    EXPECT_EQ(key.getEnterNotch(), QSize(10, 30));
    EXPECT_EQ(key.getEnterNotchRest(), QSize(50, 20));
}

TEST(ViewButtonLook, LightColourRepaintsOnlyWhenAsked) {
    KeyOnHost h;
    h.host.show();
    h.key->setLightView(true);
    h.key->setSelectable(false);
    QCoreApplication::processEvents();
    PaintCounter counter;
    h.key->installEventFilter(&counter);

    h.key->setLightColor(QColor(10, 200, 30));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "a colour stream costs no painting while repaint-on-colour-change is off";

    h.key->setRepaintOnColorChange(true);
    h.key->setLightColor(QColor(200, 10, 30));
    for (int i = 0; i < 5 && counter.paints == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
    h.key->removeEventFilter(&counter);
}

TEST(ViewButtonLook, EnterAndLeaveMarkHoverAndSignal) {
    KeyOnHost h;
    int enters = 0;
    int leaves = 0;
    QObject::connect(h.key, &keyboardButCustom::sigCustomButMouseEnter, [&] { ++enters; });
    QObject::connect(h.key, &keyboardButCustom::sigCustomButMouseLeave, [&] { ++leaves; });
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(h.key, &enter);
    EXPECT_TRUE(h.key->isHovered());
    EXPECT_EQ(enters, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(h.key, &leave);
    EXPECT_FALSE(h.key->isHovered());
    EXPECT_EQ(leaves, 1);
}

TEST(ViewButtonLook, SideSegmentGlowsAlongItsLength) {
    QWidget host;
    host.resize(80, 80);
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, kBackground);
    host.setPalette(palette);
    auto* bar = new sideLightButtonCustom(&host);
    bar->setSegmentSize(40, 10);
    bar->move(0, 0);
    bar->setLightColor(QColor(255, 0, 0));
    auto* column = new sideLightButtonCustom(&host);
    column->setSegmentSize(10, 40);
    column->move(50, 0);
    column->setLightColor(QColor(0, 0, 255));
    auto* square = new sideLightButtonCustom(&host);
    square->setSegmentSize(10, 10);
    square->move(0, 60);
    square->setLightColor(QColor(255, 0, 0));

    const QImage image = host.grab().toImage();
    EXPECT_TRUE(nearColor(image.pixelColor(20, 5), QColor(255, 0, 0), 16)) << "middle of the bar";
    EXPECT_TRUE(nearColor(image.pixelColor(0, 5), kBackground, 16)) << "end of the bar fades out";
    EXPECT_TRUE(nearColor(image.pixelColor(55, 20), QColor(0, 0, 255), 16)) << "middle of the column";
    EXPECT_TRUE(nearColor(image.pixelColor(55, 0), kBackground, 16));
    EXPECT_TRUE(nearColor(image.pixelColor(5, 65), kBackground, 0)) << "a square segment paints nothing";
}
