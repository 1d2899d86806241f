// GoogleTest with a Qt event loop available: the worker's heartbeat timer and its queued signals
// need a QCoreApplication on the test's main thread.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
