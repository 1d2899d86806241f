#include "MainWindowTestEnv.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

namespace {

// Every main-window test program: the software keyboards' folder inside the sandbox, and a window
// that stays up when its last window closes, as the program's tray keeps it.
const testmain::BeforeApp prepared([] {
    const QString sim = MainWindowTestEnv::simDir();
    QDir().mkpath(sim);
    QFile::setPermissions(sim, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("CORVYN_SIM_DIR", QFile::encodeName(sim));
});
const testmain::AfterApp quitOnlyWhenAsked([] { QApplication::setQuitOnLastWindowClosed(false); });

} // namespace

QString MainWindowTestEnv::root() {
    return QFile::decodeName(testmain::sandboxRoot().c_str());
}

QString MainWindowTestEnv::simDir() {
    return root() + QStringLiteral("/sim");
}

QString MainWindowTestEnv::userConfigDir() {
    return root() + QStringLiteral("/data/corvyn/UserConfig");
}

bool MainWindowTestEnv::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) {
            return false;
        }
        QTest::qWait(20);
    }
    return true;
}
