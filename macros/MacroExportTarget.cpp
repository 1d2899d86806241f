#include "MacroExportTarget.h"

#include "DExportFileName.h"
#include "dravik_sdk.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The path a file would have once written: links and ".." of its folder resolved.
QString comparablePath(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

} // namespace

QString MacroExportTarget::fileNameFor(const QString& macroName) {
    return DExportFileName::forName(macroName, QStringLiteral(".xml"));
}

QString MacroExportTarget::pathFor(const QString& folder, const QString& macroName) {
    return DExportFileName::pathFor(folder, macroName, QStringLiteral(".xml"));
}

MacroExportTarget::Verdict MacroExportTarget::check(const QString& target, const QString& userConfigDir,
                                                    const QString& macroFile) {
    if (target.toLocal8Bit().size() >= DRAVIK_FILE_PATH_SIZE)
        return Verdict::PathTooLong;
    const QString wanted = comparablePath(target);
    const QString own = QFileInfo(userConfigDir).canonicalFilePath();
    if (!own.isEmpty() && (wanted.startsWith(own + QLatin1Char('/')) || wanted == own))
        return Verdict::OwnStoreFile;
    if (!macroFile.isEmpty() && comparablePath(macroFile) == wanted)
        return Verdict::OwnStoreFile;
    return Verdict::Ok;
}
