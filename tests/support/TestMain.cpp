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
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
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
// What every test must leave as it found it: the folders each later test's sessions and keyboards
// are made in. A test that leaves one changed fails, named with what it left, and the value is put
// back so the tests after it still run where they should. The failure is the test's own: it is
// recorded while the test is still the current one, and before the result printer says OK or
// FAILED (listeners hear of a test's end in the reverse of their order, and this one comes after
// the printer), so the test's line and the summary say failed.
class LeftAsFound : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { m_before = now(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::vector<std::pair<std::string, std::optional<std::string>>> after = now();
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (after[i].second == m_before[i].second)
                continue;
            ADD_FAILURE() << "[  LEAKED  ] the test left " << after[i].first << " changed: \""
                          << m_before[i].second.value_or("(unset)") << "\" -> \""
                          << after[i].second.value_or("(unset)") << "\"";
            m_leaked = true;
            put(after[i].first, m_before[i].second);
        }
    }
    bool leaked() const { return m_leaked; }

private:
    static std::vector<std::pair<std::string, std::optional<std::string>>> now() {
        std::vector<std::pair<std::string, std::optional<std::string>>> values;
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR", "CORVYN_SIM_DIR"}) {
            const char* value = std::getenv(name);
            values.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        char cwd[4096];
        values.emplace_back("the working folder",
                            ::getcwd(cwd, sizeof cwd) ? std::optional<std::string>(cwd) : std::nullopt);
        return values;
    }
    static void put(const std::string& name, const std::optional<std::string>& value) {
        if (name == "the working folder") {
            if (value && ::chdir(value->c_str()) != 0)
                std::fprintf(stderr, "could not go back to %s\n", value->c_str());
        } else if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
    bool m_leaked = false;
};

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
        auto* watch = new LeftAsFound; // owned by the listener list
        ::testing::UnitTest::GetInstance()->listeners().Append(watch);
        result = RUN_ALL_TESTS();
        if (watch->leaked() && result == 0)
            result = 1;
    }
    g_xvfb = nullptr;
    return result;
}
