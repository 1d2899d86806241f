#include "CrashHandler.h"
#include "DAppFonts.h"
#include "DAppllication.h"
#include "DBaseFolders.h"
#include "DCrashNotice.h"
#include "DDesktopActions.h"
#include "DInstanceLock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <climits>
#include <unistd.h>

namespace {

std::string programPath(const char* argv0) {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0) {
        return argv0;
    }
    path[n] = '\0';
    return path;
}

} // namespace

int main(int argc, char** argv) {
    // First of all: the font configuration, Qt and the single-instance rule all read these folders.
    DBaseFolders::dropRelativeFolders();
    // Before anything reads the fonts, so every machine draws the same faces.
    if (!DAppFonts::keepToInstalledFaces()) {
        qWarning() << "---------- *** [Fonts] the rule keeping the fonts to their installed faces was not taken *** "
                      "----------";
    }
    if (DCrashNotice::isNoticeRequest(argc, argv)) {
        return DCrashNotice::run(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("corvyn"));
    // A Wayland desktop matches the window to its launcher (and icon) by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(CORVYN_APP_ID));

    const QString dumpFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/dump";
    if (!CrashHandler::install(QFile::encodeName(QDir::cleanPath(dumpFolder)).toStdString(),
                               {programPath(argv[0]), DCrashNotice::noticeArgument})) {
        qWarning() << "---------- *** Crash handler not installed *** ----------";
    }

    const QString key = DInstanceLock::userKey(QString::fromLatin1(DAppllication::singleInstanceKey));
    DInstanceLock lock(key);
    const bool alreadyRunning = !lock.acquire();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);

    // Nothing here draws with OpenGL, yet Qt's X11 GLX integration loads the OpenGL driver (on
    // most machines the software renderer and its LLVM, about half the program's memory) and
    // doubles the time to the first window. A user who asks for an integration keeps it.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }

    // Before the application, so every keyboard link it holds is gone before the actions are.
    DDesktopActions desktopActions;
    DComputerSideActions::install(&desktopActions);

    DAppllication app(key, argc, argv, alreadyRunning);
    if (app.otherInstanceAnswered()) {
        return 1;
    }
    if (app.otherInstanceUnreachable()) {
        return 2;
    }
    const int rc = app.exec();
    DComputerSideActions::install(nullptr);
    return rc;
}
