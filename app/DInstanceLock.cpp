#include "DInstanceLock.h"

#include "DRuntimeFolder.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void logNotTaken(const QString& path, const QString& why) {
    qWarning().noquote() << "---------- *** Instance lock" << path << "not taken:" << why
                         << "; the start goes on without it *** ----------";
}

} // namespace

QString DInstanceLock::userKey(const QString& baseKey) {
    const QString runtimeDir = DRuntimeFolder::path();
    const QByteArray session =
        QCryptographicHash::hash(runtimeDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1_%2_%3").arg(baseKey).arg(::getuid()).arg(QString::fromLatin1(session));
}

QString DInstanceLock::filePath(const QString& key) {
    const QString runtimeDir = DRuntimeFolder::path();
    const QString folder = runtimeDir.isEmpty() ? QDir::tempPath() : runtimeDir;
    return folder + QLatin1Char('/') + key + QStringLiteral(".lock");
}

DInstanceLock::DInstanceLock(const QString& key) : m_key(key) {}

DInstanceLock::~DInstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DInstanceLock::acquire() {
    const QString path = filePath(m_key);
    const QByteArray name = QFile::encodeName(path);
    // Never through a link, never a FIFO's blocking open. An existing file is opened without
    // O_CREAT: in a sticky shared folder that would be refused for another user's file before its
    // owner could be told.
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(name.constData(), flags);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0600);
    if (fd < 0 && errno == EEXIST)
        fd = ::open(name.constData(), flags);
    if (fd < 0) {
        logNotTaken(path, QString::fromLocal8Bit(std::strerror(errno)));
        return true;
    }
    // Whoever made the file decides nothing: a lock on another user's file is not this user's.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(fd);
        logNotTaken(path, QStringLiteral("the file is not a file of this user's"));
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return true;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
        qDebug() << "--------------- EXE already runing -----------------";
        return false;
    }
    logNotTaken(path, QString::fromLocal8Bit(std::strerror(error)));
    return true;
}
