// Plug and unplug of software keyboards: an inotify watch on their folder, read on the thread
// that owns this object through a QSocketNotifier. A keyboard is present while its descriptor
// "N.json" is; its ids are remembered at arrival (and at the start-up scan) because the
// descriptor is already gone when its removal is seen.
//
// A folder that may not be used (another user's, open to others, a link) is not given up for the
// run: its parent is watched instead, and every change of the folder's entry there, or an
// enumeration that finds the folder usable, tries it again. Once it is usable its keyboards
// arrive as if they had just been plugged. A watched folder that stops being usable takes its
// keyboards along and is waited for the same way.
#pragma once

#include "DeviceChangeText.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <atomic>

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
    // ours or others may write to it, or inotify is unavailable; the reason goes to the log. A
    // refused folder is then waited for (see above).
    bool start();
    void stop();
    // The folder itself is watched.
    bool isActive() const { return wd_ >= 0; }
    QString folder() const { return folder_; }

signals:
    void deviceChanged(const corvyn::DeviceChange& change);

private:
    bool openInotify();
    void closeInotify();
    // Watches the folder if it may be used; notify = announce the keyboards found in it.
    bool watchFolder(bool notify);
    void unwatchFolder();
    // Watches the folder's parent for the folder's entry to change.
    void waitForFolder();
    void unwatchParent();
    void retry();
    // The folder watch ended or the folder is no longer usable: its keyboards go, and the folder
    // is waited for.
    void loseFolder(const char* why);
    bool folderUsable();
    void onReadable();
    void descriptorWritten(const QString& name);
    void descriptorGone(const QString& name);
    // Brings the remembered set in line with the folder; notify = emit what changed.
    void rescan(bool notify);
    void forgetAll();
    std::optional<DeviceChange> readDescriptor(const QString& fileName) const;

    QString folder_;
    QByteArray folderName_; // the folder's entry in its parent
    int fd_ = -1;
    int wd_ = -1;
    int parentWd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QHash<QString, DeviceChange> known_; // by descriptor file name
    // Told to the log once for as long as the folder is refused for the same reason.
    int toldRefusal_ = -1;
    // Enumerations on any thread hear whether the folder is wanted back.
    std::atomic<bool> waiting_{false};
    int usableListener_ = 0;
};

} // namespace corvyn
