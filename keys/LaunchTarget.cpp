#include "LaunchTarget.h"

#include <QDir>
#include <QFileInfo>

LaunchTarget::Verdict LaunchTarget::check(const QString& path) {
    // A URL, a relative path or a word the shell would look up is not a file we can name.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !path.startsWith(QLatin1Char('/')))
        return Verdict::NotAbsolute;
    const QFileInfo info(path);
    if (!info.exists())
        return Verdict::Missing;
    if (!info.isFile())
        return Verdict::NotAFile;
    if (info.suffix().compare(QLatin1String("exe"), Qt::CaseInsensitive) == 0)
        return Verdict::WindowsProgram;
    return Verdict::Launchable;
}
