#include "MainWindowTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

std::unique_ptr<QTemporaryDir>& tempRoot() {
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}

void setFolder(const char* variable, const QString& path) {
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

void MainWindowTestEnv::prepare() {
    tempRoot() =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/corvyn-mainwindow-XXXXXX"));
    const QString r = root();
    setFolder("HOME", r + QStringLiteral("/home"));
    setFolder("XDG_CONFIG_HOME", r + QStringLiteral("/config"));
    setFolder("XDG_DATA_HOME", r + QStringLiteral("/data"));
    setFolder("XDG_RUNTIME_DIR", r + QStringLiteral("/run"));
    setFolder("CORVYN_SIM_DIR", r + QStringLiteral("/sim"));
    QCoreApplication::setApplicationName(QStringLiteral("corvyn"));
}

QString MainWindowTestEnv::root() {
    return tempRoot()->path();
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
