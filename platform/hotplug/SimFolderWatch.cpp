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

// The folder must be a directory of ours that nobody else may write to: a folder another user made
// (in /tmp above all) could feed us keyboards. The same rule as every other path to a keyboard.
bool ensureFolder(const QString& folder) {
    const auto trust = dravik::SimFolder::ensure(QFile::encodeName(folder).toStdString());
    if (trust == dravik::SimFolder::Trust::Ok)
        return true;
    qCWarning(lcSim) << folder << ":" << dravik::SimFolder::describe(trust)
                     << "; software keyboards are not watched";
    return false;
}

} // namespace

SimFolderWatch::SimFolderWatch(const QString& folder, QObject* parent)
    : QObject(parent),
      folder_(folder.isEmpty() ? QFile::decodeName(dravik::SimFolder::resolve().c_str()) : folder) {
    qRegisterMetaType<corvyn::DeviceChange>();
}

SimFolderWatch::~SimFolderWatch() {
    closeWatch();
}

bool SimFolderWatch::start() {
    if (isActive())
        return true;
    if (!ensureFolder(folder_) || !openWatch())
        return false;
    rescan(false);
    return true;
}

void SimFolderWatch::stop() {
    closeWatch();
    known_.clear();
}

bool SimFolderWatch::openWatch() {
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) {
        qCWarning(lcSim) << "inotify unavailable:" << strerror(errno);
        return false;
    }
    // Writers publish a descriptor by rename (or write it in place); removal is unlink or rename away.
    const uint32_t mask =
        IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    wd_ = inotify_add_watch(fd_, QFile::encodeName(folder_).constData(), mask);
    if (wd_ < 0) {
        qCWarning(lcSim) << "cannot watch" << folder_ << ":" << strerror(errno);
        closeWatch();
        return false;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SimFolderWatch::onReadable);
    return true;
}

void SimFolderWatch::closeWatch() {
    delete notifier_;
    notifier_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    wd_ = -1;
}

void SimFolderWatch::onReadable() {
    alignas(struct inotify_event) char buffer[16 * (sizeof(struct inotify_event) + NAME_MAX + 1)];
    bool folderGone = false;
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
            if (ev->mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED)) {
                folderGone = true;
                continue;
            }
            if (ev->len == 0)
                continue;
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
        qCWarning(lcSim) << folder_ << "was removed or moved; watching it anew";
        closeWatch();
        forgetAll();
        if (ensureFolder(folder_) && openWatch())
            rescan(true);
    } else if (overflow) {
        rescan(true);
    }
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
