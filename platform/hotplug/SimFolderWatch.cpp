#include "SimFolderWatch.h"

#include "SimDescriptor.h"
#include "SimFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <cstring>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvyn {

namespace {

Q_LOGGING_CATEGORY(lcSim, "corvyn.hotplug.sim")

const QString kSuffix = QStringLiteral(".json");

// Descriptors are "N.json" for a valid device name N; anything else (writers' hidden temporary
// files, sockets) is not a keyboard.
bool isDescriptorName(const QString& name) {
    return name.endsWith(kSuffix) &&
           dravik::SimFolder::isValidName(
               QFile::encodeName(name.left(name.size() - kSuffix.size())).toStdString());
}

QString devicePath(const QString& fileName) {
    const QString name = fileName.left(fileName.size() - kSuffix.size());
    return QString::fromStdString(dravik::SimFolder::pathForName(QFile::encodeName(name).toStdString()));
}

} // namespace

SimFolderWatch::SimFolderWatch(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder.isEmpty() ? QFile::decodeName(dravik::SimFolder::resolve().c_str()) : folder),
      folderName_(QFile::encodeName(QFileInfo(folder_).fileName())) {
    qRegisterMetaType<corvyn::DeviceChange>();
}

SimFolderWatch::~SimFolderWatch() {
    closeInotify();
}

bool SimFolderWatch::start() {
    if (fd_ >= 0)
        return isActive();
    if (!openInotify())
        return false;
    // An enumeration that finds the folder usable while it is waited for tries it again, for when
    // no change of the parent could be seen (a parent that was itself replaced, or cannot be read).
    const std::string dir = QFile::encodeName(folder_).toStdString();
    usableListener_ = dravik::SimFolder::addUsableListener([this, dir](const std::string& usable) {
        if (usable == dir && waiting_.load())
            QMetaObject::invokeMethod(this, &SimFolderWatch::retry, Qt::QueuedConnection);
    });
    if (watchFolder(false))
        return true;
    waitForFolder();
    return false;
}

void SimFolderWatch::stop() {
    closeInotify();
    known_.clear();
}

bool SimFolderWatch::openInotify() {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        qCWarning(lcSim) << "inotify unavailable:" << strerror(errno)
                         << "; software keyboards are not watched";
        return false;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SimFolderWatch::onReadable);
    return true;
}

void SimFolderWatch::closeInotify() {
    if (usableListener_ != 0)
        dravik::SimFolder::removeUsableListener(usableListener_);
    usableListener_ = 0;
    waiting_ = false;
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    wd_ = -1;
    parentWd_ = -1;
}

bool SimFolderWatch::folderUsable() {
    // The folder must be a directory of ours that nobody else may write to: a folder another user
    // made (in /tmp above all) could feed us keyboards. The same rule as every other path to a
    // keyboard.
    const auto trust = dravik::SimFolder::ensure(QFile::encodeName(folder_).toStdString());
    if (trust == dravik::SimFolder::Trust::Ok) {
        toldRefusal_ = -1;
        return true;
    }
    if (toldRefusal_ != int(trust))
        qCWarning(lcSim) << folder_ << ":" << dravik::SimFolder::describe(trust)
                         << "; software keyboards are not watched until that changes";
    toldRefusal_ = int(trust);
    return false;
}

bool SimFolderWatch::watchFolder(bool notify) {
    if (fd_ < 0 || !folderUsable())
        return false;
    // Writers publish a descriptor by rename (or write it in place); removal is unlink or rename
    // away. A change of the folder's own owner or mode may make it unusable.
    const uint32_t mask = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF |
                          IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR | IN_DONT_FOLLOW;
    wd_ = inotify_add_watch(fd_, QFile::encodeName(folder_).constData(), mask);
    if (wd_ < 0) {
        qCWarning(lcSim) << "cannot watch" << folder_ << ":" << strerror(errno);
        return false;
    }
    unwatchParent();
    waiting_ = false;
    rescan(notify);
    return true;
}

void SimFolderWatch::unwatchFolder() {
    if (wd_ >= 0)
        inotify_rm_watch(fd_, wd_);
    wd_ = -1;
}

void SimFolderWatch::waitForFolder() {
    waiting_ = true;
    if (parentWd_ >= 0)
        return;
    const QString parent = QFileInfo(folder_).absolutePath();
    const uint32_t mask = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_ATTRIB | IN_DELETE_SELF |
                          IN_MOVE_SELF | IN_ONLYDIR;
    parentWd_ = inotify_add_watch(fd_, QFile::encodeName(parent).constData(), mask);
    if (parentWd_ < 0)
        qCWarning(lcSim) << "cannot watch" << parent << ":" << strerror(errno)
                         << "; the software keyboards' folder is tried again at the next enumeration";
}

void SimFolderWatch::unwatchParent() {
    if (parentWd_ >= 0)
        inotify_rm_watch(fd_, parentWd_);
    parentWd_ = -1;
}

void SimFolderWatch::retry() {
    if (fd_ < 0 || isActive())
        return;
    if (!watchFolder(true))
        waitForFolder();
}

void SimFolderWatch::loseFolder(const char* why) {
    qCWarning(lcSim) << folder_ << why << "; its keyboards are gone until it is usable again";
    unwatchFolder();
    forgetAll();
    retry();
}

void SimFolderWatch::onReadable() {
    alignas(struct inotify_event) char buffer[16 * (sizeof(struct inotify_event) + NAME_MAX + 1)];
    bool folderGone = false;
    bool folderChanged = false;
    bool entryChanged = false;
    bool overflow = false;
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t off = 0; off < n;) {
            const auto* ev = reinterpret_cast<const struct inotify_event*>(buffer + off);
            off += ssize_t(sizeof(struct inotify_event) + ev->len);
            if (ev->mask & IN_Q_OVERFLOW) {
                overflow = true;
                continue;
            }
            if (ev->wd == parentWd_ && parentWd_ >= 0) {
                if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                    // The parent itself went: nothing more to see there; enumerations still retry.
                    if (ev->mask & IN_IGNORED)
                        parentWd_ = -1;
                    entryChanged = true;
                } else if (ev->len > 0 && folderName_ == ev->name) {
                    entryChanged = true;
                }
                continue;
            }
            if (ev->wd != wd_ || wd_ < 0)
                continue; // a watch removed since
            if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                folderGone = true;
                continue;
            }
            if (ev->len == 0) {
                if (ev->mask & IN_ATTRIB)
                    folderChanged = true;
                continue;
            }
            const QString name = QFile::decodeName(ev->name);
            if (!isDescriptorName(name))
                continue;
            if (ev->mask & (IN_CLOSE_WRITE | IN_MOVED_TO))
                descriptorWritten(name);
            else if (ev->mask & (IN_DELETE | IN_MOVED_FROM))
                descriptorGone(name);
        }
    }
    if (folderGone) {
        // Everything that was plugged there is gone with the folder; watch it again once it is back.
        if (wd_ >= 0)
            inotify_rm_watch(fd_, wd_); // a move leaves the watch on the folder's new place
        wd_ = -1;
        loseFolder("was removed or moved");
    } else if (folderChanged && isActive() &&
               dravik::SimFolder::check(QFile::encodeName(folder_).toStdString()) !=
                   dravik::SimFolder::Trust::Ok) {
        loseFolder("may no longer be used");
    } else if (overflow && isActive()) {
        rescan(true);
    }
    if ((entryChanged || overflow) && !isActive())
        retry();
}

void SimFolderWatch::descriptorWritten(const QString& name) {
    const auto ids = readDescriptor(name);
    const auto old = known_.constFind(name);
    if (old != known_.constEnd()) {
        // A descriptor replaced in place: the same device unless its ids changed.
        if (ids && ids->vid == old->vid && ids->pid == old->pid)
            return;
        DeviceChange removal = *old;
        known_.erase(old);
        removal.kind = DeviceChange::Kind::Removal;
        emit deviceChanged(removal);
    }
    if (!ids)
        return;
    known_.insert(name, *ids);
    emit deviceChanged(*ids);
}

void SimFolderWatch::descriptorGone(const QString& name) {
    const auto it = known_.constFind(name);
    if (it == known_.constEnd())
        return; // never announced (unreadable or foreign file): nothing to take back
    DeviceChange removal = *it;
    known_.erase(it);
    removal.kind = DeviceChange::Kind::Removal;
    emit deviceChanged(removal);
}

void SimFolderWatch::rescan(bool notify) {
    const QStringList names =
        QDir(folder_).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QHash<QString, DeviceChange> present;
    for (const QString& name : names) {
        if (!isDescriptorName(name))
            continue;
        if (const auto ids = readDescriptor(name))
            present.insert(name, *ids);
    }
    if (!notify) {
        known_ = present;
        return;
    }
    const QStringList knownNames = known_.keys();
    for (const QString& name : knownNames) {
        const auto now = present.constFind(name);
        if (now == present.constEnd() || now->vid != known_[name].vid || now->pid != known_[name].pid)
            descriptorGone(name);
    }
    for (auto it = present.cbegin(); it != present.cend(); ++it) {
        if (!known_.contains(it.key())) {
            known_.insert(it.key(), *it);
            emit deviceChanged(*it);
        }
    }
}

void SimFolderWatch::forgetAll() {
    const QStringList names = known_.keys();
    for (const QString& name : names)
        descriptorGone(name);
}

std::optional<DeviceChange> SimFolderWatch::readDescriptor(const QString& fileName) const {
    const QString path = folder_ + QLatin1Char('/') + fileName;
    if (!dravik::SimFolder::isOwnEntry(QFile::encodeName(path).toStdString(), S_IFREG)) {
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            qCWarning(lcSim) << "ignoring" << path << ": not a regular file of this user's";
        return std::nullopt;
    }
    std::string error;
    const auto descriptor = dravik::SimDescriptor::readFile(QFile::encodeName(path).toStdString(), &error);
    if (!descriptor) {
        // Gone again before we looked is a quick unplug, not a fault.
        if (QFileInfo::exists(path))
            qCWarning(lcSim) << "ignoring" << path << ":" << error.c_str();
        return std::nullopt;
    }
    DeviceChange change;
    change.vid = descriptor->vendorId;
    change.pid = descriptor->productId;
    change.path = devicePath(fileName);
    return change;
}

} // namespace corvyn
