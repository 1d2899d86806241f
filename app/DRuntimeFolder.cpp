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
    // Qt answers an empty path when its folder is refused, and a relative one as it is given.
    return choose(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

QString DRuntimeFolder::choose(const QString& located) {
    if (QDir::isAbsolutePath(located)) {
        const auto trust = dravik::PrivateFolder::check(QFile::encodeName(located).toStdString());
        if (trust == dravik::PrivateFolder::Trust::Ok)
            return located;
        logRefusal(located, trust);
    }
    const QString fallback = fallbackPath();
    const auto trust = dravik::PrivateFolder::ensure(QFile::encodeName(fallback).toStdString());
    if (trust == dravik::PrivateFolder::Trust::Ok)
        return fallback;
    logRefusal(fallback, trust);
    return QString();
}
