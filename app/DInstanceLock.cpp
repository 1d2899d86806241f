#include "DInstanceLock.h"

#include "DRuntimeFolder.h"

#include <QCryptographicHash>
#include <QDebug>

#include <unistd.h>

QString DInstanceLock::userKey(const QString& baseKey) {
    const QString runtimeDir = DRuntimeFolder::path();
    const QByteArray session =
        QCryptographicHash::hash(runtimeDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1_%2_%3").arg(baseKey).arg(::getuid()).arg(QString::fromLatin1(session));
}

DInstanceLock::DInstanceLock(const QString& key) : m_memory(key) {}

bool DInstanceLock::acquire() {
    // Attaching and detaching destroys a segment that no process is attached to any more. The
    // segment's id comes from the key file's inode: a fresh key file can land on the inode of a
    // killed program's file whose segment was never destroyed, so that step is taken once more
    // once create has made the key file, before the segment is taken for a running copy.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_memory.attach()) {
            m_memory.detach();
        }
        if (m_memory.create(1, QSharedMemory::ReadWrite)) {
            return true;
        }
        if (m_memory.error() != QSharedMemory::AlreadyExists) {
            break;
        }
    }
    if (m_memory.error() == QSharedMemory::AlreadyExists) {
        qDebug() << "--------------- EXE already runing -----------------";
        return false;
    }
    qWarning().noquote() << "---------- *** Instance lock unavailable:" << m_memory.errorString()
                         << "*** ----------";
    return true;
}
