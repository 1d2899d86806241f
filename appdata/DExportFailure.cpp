#include "DExportFailure.h"

#include <QCoreApplication>

#include <cerrno>

DExportFailure::Reason DExportFailure::fromError(int error) {
    switch (error) {
    case ENAMETOOLONG:
        return Reason::PathTooLong;
    case ENOENT:
    case ENOTDIR:
    case EACCES:
    case EPERM:
    case EROFS:
        return Reason::FolderNotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Reason::DiskFull;
    default:
        return Reason::NotWritten;
    }
}

QString DExportFailure::text(Reason reason) {
    const char* source = nullptr;
    switch (reason) {
    case Reason::PathTooLong:
        source = QT_TRANSLATE_NOOP("QObject", "The file path is too long");
        break;
    case Reason::FolderNotWritable:
        source = QT_TRANSLATE_NOOP("QObject", "The folder does not exist or cannot be written");
        break;
    case Reason::DiskFull:
        source = QT_TRANSLATE_NOOP("QObject", "The disk is full");
        break;
    case Reason::OwnStoreFile:
        source = QT_TRANSLATE_NOOP("QObject", "The file is one of the program's own files");
        break;
    case Reason::NotWritten:
        source = QT_TRANSLATE_NOOP("QObject", "The file could not be written");
        break;
    }
    return QCoreApplication::translate("QObject", source);
}
