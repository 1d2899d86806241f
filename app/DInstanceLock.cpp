#include "DInstanceLock.h"

#include "DRuntimeFolder.h"
#include "PrivateFolder.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void logPassedOver(const QString& path, const QString& why) {
    qWarning().noquote() << "---------- *** Instance lock" << path << "not taken:" << why << "*** ----------";
}

enum class Outcome { Held, HeldByAnother, PassedOver };

// The lock file `name` in the open private folder `dir`: never through a link, never a FIFO's
// blocking open. An existing file is opened without O_CREAT, and only a regular file of this user's
// is locked.
Outcome lockIn(int dir, const QString& path, int* fd) {
    const QByteArray name = QFile::encodeName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int file = ::openat(dir, name.constData(), flags);
    if (file < 0 && errno == ENOENT)
        file = ::openat(dir, name.constData(), flags | O_CREAT | O_EXCL, 0600);
    if (file < 0 && errno == EEXIST)
        file = ::openat(dir, name.constData(), flags);
    if (file < 0) {
        logPassedOver(path, errno == ELOOP ? QStringLiteral("a link lies in its place")
                                           : QString::fromLocal8Bit(std::strerror(errno)));
        return Outcome::PassedOver;
    }
    struct stat st {};
    if (::fstat(file, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(file);
        logPassedOver(path, QStringLiteral("not a file of this user's"));
        return Outcome::PassedOver;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
        *fd = file;
        return Outcome::Held;
    }
    const int error = errno;
    ::close(file);
    if (error == EWOULDBLOCK)
        return Outcome::HeldByAnother;
    logPassedOver(path, QString::fromLocal8Bit(std::strerror(error)));
    return Outcome::PassedOver;
}

} // namespace

QString DInstanceLock::userKey(const QString& baseKey) {
    const QString runtimeDir = DRuntimeFolder::path();
    const QByteArray session =
        QCryptographicHash::hash(runtimeDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("%1_%2_%3").arg(baseKey).arg(::getuid()).arg(QString::fromLatin1(session));
}

QString DInstanceLock::dataLockFolder() {
    // The program's data folder by its own name, whichever application asks.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!QDir::isAbsolutePath(data))
        return QString();
    return QDir::cleanPath(data + QStringLiteral("/corvyn/instance"));
}

QStringList DInstanceLock::filePaths(const QString& key) {
    QStringList paths;
    const QString fileName = key + QStringLiteral(".lock");
    const QString runtimeDir = DRuntimeFolder::path();
    if (!runtimeDir.isEmpty())
        paths << runtimeDir + QLatin1Char('/') + fileName;
    const QString data = dataLockFolder();
    if (!data.isEmpty())
        paths << data + QLatin1Char('/') + fileName;
    return paths;
}

DInstanceLock::DInstanceLock(const QString& key) : m_key(key) {}

DInstanceLock::~DInstanceLock() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool DInstanceLock::acquire() {
    const QString data = dataLockFolder();
    for (const QString& path : filePaths(m_key)) {
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        const std::string folderName = QFile::encodeName(folder).toStdString();
        if (folder == data)
            dravik::PrivateFolder::ensure(folderName);
        // The folder is opened once and checked on what was opened: a folder swapped in after the
        // look is never used.
        auto trust = dravik::PrivateFolder::Trust::Unreadable;
        const int dir = dravik::PrivateFolder::open(folderName, &trust);
        if (dir < 0) {
            logPassedOver(path, QStringLiteral("its folder ") + dravik::PrivateFolder::describe(trust));
            continue;
        }
        const Outcome outcome = lockIn(dir, path, &m_fd);
        ::close(dir);
        if (outcome == Outcome::HeldByAnother) {
            qDebug() << "--------------- EXE already runing -----------------";
            return false;
        }
        if (outcome == Outcome::Held)
            return true;
    }
    qWarning()
        << "---------- *** Instance lock: no place of this user's own could hold it; the start goes on "
           "without it *** ----------";
    return true;
}
