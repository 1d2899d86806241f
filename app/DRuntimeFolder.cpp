#include "DRuntimeFolder.h"

#include "PrivateFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {

void logRefusal(const QString& folder, dravik::PrivateFolder::Trust trust) {
    qWarning().noquote() << "---------- *** [Runtime folder]" << folder
                         << "refused:" << dravik::PrivateFolder::describe(trust) << "*** ----------";
}

} // namespace

QString DRuntimeFolder::fallbackPath() {
    return QDir::tempPath() + QStringLiteral("/corvyn-runtime-%1").arg(::getuid());
}

QString DRuntimeFolder::path() {
    // Qt makes the folder it is given when missing, a relative one inside the working folder, before
    // it answers: a path the rule refuses anyway is never handed to Qt.
    const QString given = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (!given.isEmpty() && !QDir::isAbsolutePath(given))
        return choose(given);
    // Qt answers an empty path when its folder is refused.
    return choose(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

QString DRuntimeFolder::choose(const QString& located) {
    if (QDir::isAbsolutePath(located)) {
        const auto trust = dravik::PrivateFolder::check(QFile::encodeName(located).toStdString());
        if (trust == dravik::PrivateFolder::Trust::Ok)
            return located;
        logRefusal(located, trust);
    } else if (!located.isEmpty()) {
        qWarning().noquote() << "---------- *** [Runtime folder]" << located
                             << "refused: not an absolute path *** ----------";
    }
    const QString fallback = fallbackPath();
    const auto trust = dravik::PrivateFolder::ensure(QFile::encodeName(fallback).toStdString());
    if (trust == dravik::PrivateFolder::Trust::Ok)
        return fallback;
    logRefusal(fallback, trust);
    return QString();
}
