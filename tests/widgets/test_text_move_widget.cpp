#include "TextMoveWidget.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct Range {
    int lo;
    int hi;
};

// Runs ticks and returns the range of positions the text took.
Range run(TextMoveWidget& w, int ticks) {
    Range r{w.textX(), w.textX()};
    for (int i = 0; i < ticks; ++i) {
        w.updatePos();
        r.lo = std::min(r.lo, w.textX());
        r.hi = std::max(r.hi, w.textX());
        EXPECT_EQ(w.label()->x(), w.textX());
    }
    return r;
}

int textWidth(const TextMoveWidget& w) {
    return QFontMetrics(w.font()).horizontalAdvance(w.text());
}

TEST(TextMoveWidget, StartsMovingAtOnceWithItsDefaults) {
    TextMoveWidget w;
    EXPECT_EQ(w.text(), QStringLiteral("0123456789"));
    EXPECT_TRUE(w.timer()->isActive());
    EXPECT_EQ(w.timer()->interval(), 20);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.label()->palette().color(QPalette::WindowText), QColor(200, 80, 0));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(30, 30, 30, 0));
}

TEST(TextMoveWidget, ShortTextBouncesBetweenTheEdges) {
    TextMoveWidget w;
    w.timer()->stop();
    w.setText(QStringLiteral("short"));
    const int t = textWidth(w);
    w.resize(t + 40, 30);
    const Range r = run(w, 200);
    EXPECT_EQ(r.lo, 0);
    EXPECT_GE(r.hi, 40);
    EXPECT_LE(r.hi, 42);
}

TEST(TextMoveWidget, TextAsWideAsTheBoxFitsAndWobblesByOneStep) {
    TextMoveWidget w;
    w.timer()->stop();
    w.setText(QStringLiteral("exactly"));
    w.resize(textWidth(w), 30);
    std::vector<int> xs;
    for (int i = 0; i < 4; ++i) {
        w.updatePos();
        xs.push_back(w.textX());
    }
    EXPECT_EQ(xs, (std::vector<int>{2, 0, 2, 0}));
}

TEST(TextMoveWidget, LongTextSwingsTenPixelsInsideBothEdges) {
    TextMoveWidget w;
    w.timer()->stop();
    w.setText(QStringLiteral("Do not unplug the keyboard while the firmware is being updated"));
    const int t = textWidth(w);
    w.resize(t / 2, 30);
    const Range r = run(w, 2000);
    EXPECT_EQ(r.hi, 10);
    EXPECT_LE(r.lo, w.width() - t - 10);
    EXPECT_GE(r.lo, w.width() - t - 12);
}

TEST(TextMoveWidget, TurnsAtTheEdgesAfterAResizeAndNeverDriftsAway) {
    // A short text far to the right in a wide box; then the box shrinks below the text's width,
    // leaving the text beyond the long-text turning point while it moves right.
    TextMoveWidget w;
    w.timer()->stop();
    w.setText(QStringLiteral("The firmware update takes a minute"));
    const int t = textWidth(w);
    w.resize(t + 200, 30);
    for (int i = 0; i < 1000 && !(w.movingRight() && w.textX() >= 100); ++i) {
        w.updatePos();
    }
    ASSERT_GE(w.textX(), 100);
    ASSERT_TRUE(w.movingRight());

    for (int boxWidth : {t - 60, t / 3, t + 50, t - 10}) {
        SCOPED_TRACE(boxWidth);
        w.resize(boxWidth, 30);
        run(w, 400); // settle back into the box
        const Range r = run(w, 2 * (t + 200));
        const int lowest = t > boxWidth ? boxWidth - t - 12 : 0;
        const int highest = t > boxWidth ? 10 : boxWidth - t + 2;
        EXPECT_GE(r.lo, lowest);
        EXPECT_LE(r.hi, highest);
        EXPECT_LT(r.lo, r.hi) << "still moving";
    }
}

TEST(TextMoveWidget, ResizeCentresTheLineAndSetTextRestarts) {
    TextMoveWidget w;
    w.timer()->stop();
    w.setTextFont(QStringLiteral("Microsoft YaHei"), 12);
    w.resize(300, 60);
    w.show(); // a hidden widget gets its resize event only when shown
    EXPECT_EQ(w.textY(), (60 - QFontMetrics(w.font()).height()) / 2);
    run(w, 7);
    EXPECT_NE(w.textX(), 0);
    w.setText(QStringLiteral("again"));
    EXPECT_EQ(w.textX(), 0);
    EXPECT_TRUE(w.label()->styleSheet().contains(QStringLiteral("12pt")));
    w.setForeground(QColor(1, 2, 3));
    EXPECT_EQ(w.label()->palette().color(QPalette::WindowText), QColor(1, 2, 3));
}
} // namespace
