// Compiled once per kind of application (CORVYN_TEST_APP): 0 none (the test makes its own, or
// needs none), 1 QCoreApplication, 2 QGuiApplication, 3 QApplication, all three offscreen, and 4 a
// QApplication on a private X server. The application is named "corvyn" like the program, so the
// data object's folders lie where the program's would, inside the sandbox; the kinds with fonts draw
// with the program's (DAppFonts).
#include "TestMain.h"
#include "TestSandbox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#if CORVYN_TEST_APP == 1
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#elif CORVYN_TEST_APP == 2
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#elif CORVYN_TEST_APP >= 3
#include <QApplication>
using TestApplication = QApplication;
#endif
#if CORVYN_TEST_APP >= 2
#include "DAppFonts.h"
#endif
#if CORVYN_TEST_APP == 4
#include "XvfbServer.h"
#endif

namespace {

std::vector<std::function<void()>>& beforeApp() {
    static std::vector<std::function<void()>> runs;
    return runs;
}
std::vector<std::function<void()>>& afterApp() {
    static std::vector<std::function<void()>> runs;
    return runs;
}
std::string g_root;
std::string g_screen = "1920x1080x24";
XvfbServer* g_xvfb = nullptr;

} // namespace

namespace testmain {

BeforeApp::BeforeApp(std::function<void()> run) {
    beforeApp().push_back(std::move(run));
}
AfterApp::AfterApp(std::function<void()> run) {
    afterApp().push_back(std::move(run));
}
const std::string& sandboxRoot() {
    return g_root;
}
void setScreen(const char* screen) {
    g_screen = screen;
}
XvfbServer* xvfb() {
    return g_xvfb;
}

} // namespace testmain

int main(int argc, char** argv) {
    TestSandbox sandbox;
    if (!sandbox.ok())
        return 2;
    g_root = sandbox.root();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const auto& run : beforeApp())
        run();
#if CORVYN_TEST_APP == 4
    XvfbServer server;
    if (!server.startForQt(g_screen.c_str()))
        return 1;
    g_xvfb = &server;
#endif
    int result = 1;
    {
#if CORVYN_TEST_APP >= 2
        // As the program does before its application reads the fonts.
        DAppFonts::keepToInstalledFaces();
#endif
#if CORVYN_TEST_APP > 0
        TestApplication::setApplicationName(QStringLiteral("corvyn"));
        TestApplication app(argc, argv);
#endif
#if CORVYN_TEST_APP >= 2
        // The program's own fonts, so that what a test measures is what the program draws.
        DAppFonts::applyApplicationFont();
#endif
        for (const auto& run : afterApp())
            run();
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    g_xvfb = nullptr;
    return result;
}
