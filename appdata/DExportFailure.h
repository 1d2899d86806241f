// Why an export file could not be written, for the failure notice: the user can mend a folder that
// cannot be written, a path too long or a full disk only when told which it was.
#pragma once

#include <QString>

class DExportFailure {
public:
    enum class Reason { PathTooLong, FolderNotWritable, DiskFull, OwnStoreFile, NotWritten };

    // The reason of a write the store refused, from the system error it met (errno; 0 when it met
    // none): a path too long, a folder missing, read-only or not the user's, a full disk or quota.
    static Reason fromError(int error);
    // The reason as the notice tells it, translated.
    static QString text(Reason reason);
};
