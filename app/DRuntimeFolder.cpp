#include "DRuntimeFolder.h"

#include "PrivateFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// The folder is looked up by several parts of the start-up; a refusal is news once.
void logOnce(const QString& text) {
    static QSet<QString> logged;
    if (logged.contains(text))
        return;
    logged.insert(text);
    qWarning().noquote() << text;
}

void logRefusal(const QString& folder, const QString& reason) {
    logOnce(
        QStringLiteral("---------- *** [Runtime folder] %1 refused: %2 *** ----------").arg(folder, reason));
}

void logRefusal(const QString& folder, dravik::PrivateFolder::Trust trust) {
    logRefusal(folder, QString::fromLatin1(dravik::PrivateFolder::describe(trust)));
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
        logRefusal(located, QStringLiteral("not an absolute path"));
    }
    const QString fallback = fallbackPath();
    const auto trust = dravik::PrivateFolder::ensure(QFile::encodeName(fallback).toStdString());
    if (trust == dravik::PrivateFolder::Trust::Ok)
        return fallback;
    logRefusal(fallback, trust);
    return QString();
}
