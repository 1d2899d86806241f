#pragma once

#include <QSharedMemory>
#include <QString>

// The one-per-user instance lock: a 1-byte shared-memory segment held for the whole run.
class DInstanceLock {
public:
    // The base key with the user id and the user's runtime folder appended: two users, or two
    // separate sessions (each with its own runtime folder), never block each other.
    static QString userKey(const QString& baseKey);

    explicit DInstanceLock(const QString& key);

    // True when this process now holds the lock. A segment left by a copy that crashed or was
    // killed (nobody attached any more) is removed first, so it never blocks a start. A failure
    // other than "already exists" does not count as another copy: the local socket still decides.
    bool acquire();

private:
    QSharedMemory m_memory;
};
