#pragma once

#include <QString>
#include <QStringList>

// The one-per-user instance lock: an exclusive lock on a file, held for the whole run. The file
// lies only in a folder no other user can change: the user's private runtime folder
// (DRuntimeFolder), else a private folder in the user's own data folder. Never in a folder other
// users share (the temporary folder): whatever another user placed under its name there could
// neither count as this user's lock nor be passed over without letting two copies run.
class DInstanceLock {
public:
    // The base key with the user id and the user's runtime folder appended: two users, or two
    // separate sessions (each with its own runtime folder), never block each other.
    static QString userKey(const QString& baseKey);
    // The private folder in the user's data folder ($XDG_DATA_HOME/corvyn/instance), whether or not
    // it exists yet; empty when the data folder is not an absolute path.
    static QString dataLockFolder();
    // Where the lock of the key may lie, in the order tried: in the private runtime folder when the
    // user has one, then in the data lock folder. A place taken by something that is not a file of
    // this user's (a link, a FIFO) is passed over for the next, by every copy alike.
    static QStringList filePaths(const QString& key);

    explicit DInstanceLock(const QString& key);
    ~DInstanceLock();
    DInstanceLock(const DInstanceLock&) = delete;
    DInstanceLock& operator=(const DInstanceLock&) = delete;

    // False only when another process of this user holds the lock: a copy that crashed or was
    // killed held it no longer, so its file left behind never blocks a start. When no place can
    // hold the lock at all (no private folder can be had, every place taken), that is logged and
    // does not count as another copy: the local socket still decides.
    bool acquire();

private:
    QString m_key;
    int m_fd = -1;
};
