#include "DDialogStartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString DDialogStartFolder::path() {
    return choose(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), QDir::homePath());
}

QString DDialogStartFolder::choose(const QString& desktop, const QString& home) {
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return home;
}
