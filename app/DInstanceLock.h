#pragma once

#include <QString>

// The one-per-user instance lock: an exclusive lock on a file, held for the whole run. The file lies
// in the user's private runtime folder (DRuntimeFolder), where no other user can place or hold
// anything; only without one does it lie in the temporary folder, and there a file another user
// placed under its name is not this user's lock and never keeps the program from starting.
class DInstanceLock {
public:
    // The base key with the user id and the user's runtime folder appended: two users, or two
    // separate sessions (each with its own runtime folder), never block each other.
    static QString userKey(const QString& baseKey);
    // The lock file of the key: in the private runtime folder, else in the temporary folder.
    static QString filePath(const QString& key);

    explicit DInstanceLock(const QString& key);
    ~DInstanceLock();
    DInstanceLock(const DInstanceLock&) = delete;
    DInstanceLock& operator=(const DInstanceLock&) = delete;

    // False only when another process of this user holds the lock: a copy that crashed or was
    // killed held it no longer, so its file left behind never blocks a start. Anything else that
    // keeps the lock from being taken (a file of another user's, a link, an error) is logged and
    // does not count as another copy: the local socket still decides.
    bool acquire();

private:
    QString m_key;
    int m_fd = -1;
};
