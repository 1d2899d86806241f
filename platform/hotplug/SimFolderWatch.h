// Plug and unplug of software keyboards: an inotify watch on their folder, read on the thread
// that owns this object through a QSocketNotifier. A keyboard is present while its descriptor
// "N.json" is; its ids are remembered at arrival (and at the start-up scan) because the
// descriptor is already gone when its removal is seen.
#pragma once

#include "DeviceChangeText.h"

#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace corvyn {

class SimFolderWatch : public QObject {
    Q_OBJECT
public:
    // An empty folder means the software keyboards' usual folder (dravik::SimFolder::resolve()).
    explicit SimFolderWatch(const QString& folder = QString(), QObject* parent = nullptr);
    ~SimFolderWatch() override;

    // Creates the folder when missing (mode 0700), starts the watch and remembers the keyboards
    // already plugged (no notification for those). False when the folder cannot be created, is not
    // ours or others may write to it, or inotify is unavailable; the reason goes to the log.
    bool start();
    void stop();
    bool isActive() const { return notifier_ != nullptr; }
    QString folder() const { return folder_; }

signals:
    void deviceChanged(const corvyn::DeviceChange& change);

private:
    bool openWatch();
    void closeWatch();
    void onReadable();
    void descriptorWritten(const QString& name);
    void descriptorGone(const QString& name);
    // Brings the remembered set in line with the folder; notify = emit what changed.
    void rescan(bool notify);
    void forgetAll();
    std::optional<DeviceChange> readDescriptor(const QString& fileName) const;

    QString folder_;
    int fd_ = -1;
    int wd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QHash<QString, DeviceChange> known_; // by descriptor file name
};

} // namespace corvyn
