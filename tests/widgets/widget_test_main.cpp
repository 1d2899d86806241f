// One offscreen application object for every widget test of this program.
#include <QApplication>
#include <gtest/gtest.h>

namespace {
class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_widgets";
        static char* argv[] = {name, nullptr};
        m_app = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);
} // namespace
