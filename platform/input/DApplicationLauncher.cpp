#include "DApplicationLauncher.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <sys/stat.h>

DApplicationLauncher::Verdict DApplicationLauncher::check(const QString& path) {
    if (path.isEmpty())
        return Verdict::Empty;
    // Only a leading slash makes a path absolute here: "file:///..." and "~/x" are refused rather
    // than interpreted.
    if (!path.startsWith(QLatin1Char('/')))
        return Verdict::NotAbsolute;
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Verdict::ControlCharacter;
    }
    // stat follows links, so a link to a regular file is that file; lstat would refuse it.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return Verdict::Missing;
    if (!S_ISREG(st.st_mode))
        return Verdict::NotRegularFile;
    if (path.endsWith(QLatin1String(".desktop")))
        return Verdict::DesktopEntry;
    if (QFileInfo(path).isExecutable())
        return Verdict::Executable;
    return Verdict::Document;
}

bool DApplicationLauncher::launch(const QString& path) {
    const Verdict verdict = check(path);
    bool started = false;
    switch (verdict) {
    case Verdict::Executable:
        started = QProcess::startDetached(path, QStringList());
        break;
    case Verdict::DesktopEntry:
        started = QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), path});
        break;
    case Verdict::Document:
        started = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        break;
    default:
        qWarning() << "Launch application refused:" << describe(verdict) << path;
        return false;
    }
    if (!started)
        qWarning() << "Launch application failed to start:" << path;
    return started;
}

QString DApplicationLauncher::describe(Verdict verdict) {
    switch (verdict) {
    case Verdict::Executable:
        return QStringLiteral("executable");
    case Verdict::DesktopEntry:
        return QStringLiteral("desktop entry");
    case Verdict::Document:
        return QStringLiteral("document");
    case Verdict::Empty:
        return QStringLiteral("no path");
    case Verdict::NotAbsolute:
        return QStringLiteral("not an absolute path");
    case Verdict::ControlCharacter:
        return QStringLiteral("control character in the path");
    case Verdict::Missing:
        return QStringLiteral("no such file");
    case Verdict::NotRegularFile:
        return QStringLiteral("not a regular file");
    }
    return QString();
}
