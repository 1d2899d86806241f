#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DToolTipExplain.h"
#include "NameElide.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>

namespace {

TEST(ArrowWidget, HidesAndSignalsOnDeactivationOnly) {
    ArrowWidget popup(1);
    int hidden = 0;
    QObject::connect(&popup, &ArrowWidget::sigArrowWidgetHide, [&] { ++hidden; });
    popup.setWidgetSize(160, 180);
    popup.show();
    ASSERT_TRUE(popup.isVisible());

    for (QEvent::Type other : {QEvent::WindowActivate, QEvent::Leave, QEvent::FocusOut}) {
        QEvent ev(other);
        QApplication::sendEvent(&popup, &ev);
        EXPECT_TRUE(popup.isVisible()) << other;
    }
    EXPECT_EQ(hidden, 0);

    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&popup, &deactivate);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(hidden, 1);
}

TEST(ArrowWidget, ConstructionSetsWindowLookAndContentMargins) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        ArrowWidget popup(direction);
        EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(popup.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(popup.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_NEAR(popup.windowOpacity(), 0.9, 0.01);
        EXPECT_EQ(popup.bodyColor(), QColor(46, 47, 80));
        EXPECT_EQ(popup.arrowPos(), 50);
        EXPECT_FALSE(popup.getShowStatus());
        popup.setShowStatus(true);
        EXPECT_TRUE(popup.getShowStatus());
        popup.setWidgetSize(230, 70);
        EXPECT_EQ(popup.size(), QSize(230, 70));
        popup.setContentWidget(new DToolTipExplain);
        EXPECT_EQ(popup.layout()->contentsMargins(), QMargins(15, direction == 0 ? 25 : 15, 15, 15));
    }
}

TEST(ArrowWidget, ArrowDrawnOnTheEdgeOfItsDirection) {
    const int w = 230;
    const int h = 120;
    const int pos = 108;
    struct Probe {
        int direction;
        QPoint point;
        bool body;
    };
    const Probe probes[] = {
        {0, {pos + 7, 19}, true},      // inside the top arrow, above the body
        {0, {pos + 40, 19}, false},    // beside the arrow: the body starts at y = 25
        {0, {pos + 7, h - 4}, false},  // no bottom arrow
        {1, {pos + 7, h - 4}, true},   // inside the bottom arrow, below the body
        {1, {pos + 40, h - 4}, false}, //
        {1, {pos + 7, 19}, true},      // the body starts at y = 15
        {2, {pos + 7, h - 4}, false},  // no arrow at all
        {2, {pos + 7, 19}, true},      //
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message()
                     << "direction " << p.direction << " at " << p.point.x() << "," << p.point.y());
        ArrowWidget popup(p.direction);
        popup.setWidgetSize(w, h);
        popup.setArrowPos(pos);
        popup.setGraphicsEffect(nullptr); // the shadow would blur the transparent border
        QImage image(popup.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        popup.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRgb body = QColor(46, 47, 80).rgba();
        EXPECT_EQ(image.pixel(w / 2, h / 2), body);
        EXPECT_EQ(image.pixel(p.point) == body, p.body);
        if (!p.body) {
            EXPECT_EQ(qAlpha(image.pixel(p.point)), 0);
        }
    }
}

TEST(DToolTipExplain, OneCentredLine) {
    DToolTipExplain tip;
    EXPECT_EQ(tip.text(), QStringLiteral("ABC66666666666"));
    tip.setText(QStringLiteral("Light Setting"));
    EXPECT_EQ(tip.text(), QStringLiteral("Light Setting"));
    auto* label = tip.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    EXPECT_EQ(label->minimumHeight(), 40);
}

TEST(DCustomEventTipExplain, HighlightForFnAndKeysThatCannotBeRemapped) {
    struct Case {
        const char* title;
        bool normal;
        bool highlighted;
    };
    const Case cases[] = {
        {"fn", true, true}, {"Fn", true, true}, {"FN", true, true},   {"fN", true, false},
        {"A", true, false}, {"A", false, true}, {"Esc", false, true},
    };
    DCustomEventTipExplain tip;
    auto* title = tip.findChild<QLabel*>(QStringLiteral("label_title"));
    auto* subtitle = tip.findChild<QLabel*>(QStringLiteral("label_subtitle"));
    auto* detail = tip.findChild<QLabel*>(QStringLiteral("label_detail"));
    ASSERT_TRUE(title && subtitle && detail);
    const QString subtitleStyle = subtitle->styleSheet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        tip.setData(QString::fromLatin1(c.title), QStringLiteral("FN"), QStringLiteral("Cannot remapped"),
                    c.normal);
        const QString colour = c.highlighted ? QStringLiteral("255,143,31") : QStringLiteral("245,245,245");
        EXPECT_TRUE(title->styleSheet().contains(colour)) << title->styleSheet().toStdString();
        EXPECT_TRUE(detail->styleSheet().contains(colour));
        EXPECT_EQ(subtitle->styleSheet(), subtitleStyle) << "the subtitle keeps its own style";
        EXPECT_EQ(title->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(subtitle->text(), QStringLiteral("FN"));
        EXPECT_EQ(detail->text(), QStringLiteral("Cannot remapped"));
    }
}

// A detail as wide as the design's 190 pixels or wider is drawn in smaller letters, whole, and
// only a text too long for the smallest letters is elided.
TEST(DCustomEventTipExplain, DetailNarrowerThan190PixelsInSmallerLettersThenElided) {
    const QFontMetrics metrics(DCustomEventTipExplain::detailFont());
    // Find texts of exact widths around the limit from two glyphs of different advance.
    auto textOfWidth = [&](int target) -> QString {
        for (int wide = 0; wide < 60; ++wide) {
            for (int narrow = 0; narrow < 200; ++narrow) {
                const QString t = QString(wide, QLatin1Char('W')) + QString(narrow, QLatin1Char('i'));
                const int width = metrics.horizontalAdvance(t);
                if (width == target) {
                    return t;
                }
                if (width > target) {
                    break;
                }
            }
        }
        return QString();
    };
    struct Case {
        int width; // in the design's 14 pt
        bool smaller;
        bool elided;
    };
    for (const Case c : {Case{150, false, false}, Case{189, false, false}, Case{190, true, false},
                         Case{260, true, false}, Case{500, true, true}}) {
        SCOPED_TRACE(c.width);
        const QString text = textOfWidth(c.width);
        if (text.isEmpty()) {
            ADD_FAILURE() << "no text of that width in this font";
            continue;
        }
        const DCustomEventTipExplain::Fitted shown = DCustomEventTipExplain::fitDetail(text);
        EXPECT_EQ(shown.text != text, c.elided);
        EXPECT_EQ(shown.pointSize < DCustomEventTipExplain::kDetailPointSize, c.smaller);
        EXPECT_GE(shown.pointSize, DCustomEventTipExplain::kSmallestPointSize);
        const QFontMetrics drawn(DCustomEventTipExplain::detailFont(shown.pointSize));
        EXPECT_LT(drawn.horizontalAdvance(shown.text), 190);
        if (c.smaller && !c.elided) {
            // The largest size that holds it.
            EXPECT_GE(
                QFontMetrics(DCustomEventTipExplain::detailFont(shown.pointSize + 1)).horizontalAdvance(text),
                190);
        }
        if (c.elided) {
            EXPECT_EQ(shown.pointSize, DCustomEventTipExplain::kSmallestPointSize);
            EXPECT_TRUE(NameElide::plain(shown.text).endsWith(QChar(0x2026)));
        }
    }
}
} // namespace
