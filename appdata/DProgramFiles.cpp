#include "DProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList DProgramFiles::searchFolders(const QString& programDir) {
    const QDir dir(programDir);
    return {QDir::cleanPath(dir.absolutePath()), QDir::cleanPath(dir.absoluteFilePath("../share/corvyn"))};
}

QStringList DProgramFiles::searchFolders() {
    return searchFolders(QCoreApplication::applicationDirPath());
}

QString DProgramFiles::find(const QString& relative, const QString& programDir) {
    for (const QString& folder : searchFolders(programDir)) {
        const QString candidate = folder + '/' + relative;
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return QString();
}

QString DProgramFiles::find(const QString& relative) {
    return find(relative, QCoreApplication::applicationDirPath());
}
