// The actions need a real X11 session: each run gets its own Xvfb, and the application runs on it
// through Qt's xcb plug-in whatever QT_QPA_PLATFORM the caller set.
#include "XvfbServer.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    XvfbServer server;
    if (!server.startForQt("1024x768x24")) {
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    return rc;
}
