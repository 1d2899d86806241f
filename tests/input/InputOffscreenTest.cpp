// Without an X11 session the paste is refused before the clipboard is touched.
#include "DTextTyper.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

TEST(InputOffscreen, TypingNeedsX11AndLeavesTheClipboardAlone) {
    int argc = 1;
    char name[] = "test_input_offscreen";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), QString("offscreen"));
    QGuiApplication::clipboard()->setText("kept");
    EXPECT_FALSE(DTextTyper::typeText("typed"));
    EXPECT_FALSE(DTextTyper::typeText(QString()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("kept"));
}

TEST(InputOffscreen, TypingWithoutAGuiApplicationIsRefused) {
    EXPECT_FALSE(DTextTyper::typeText("typed"));
}
