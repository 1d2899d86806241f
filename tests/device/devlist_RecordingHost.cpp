#include "devlist_RecordingHost.h"

#include "DeviceRecord.h"

void RecordingHost::announceNames(const QString& productName, const QString& likeName) {
    names = productName + "|" + likeName;
    log.append("names " + names);
}

void RecordingHost::createLink(const hidStructInfoAll& record) {
    const QString path = DeviceRecord::hidPath(record);
    log.append("createLink " + path);
    links.insert(path);
    if (duringCreateLink) {
        // One nested step only: the step itself may make links.
        auto step = std::move(duringCreateLink);
        duringCreateLink = nullptr;
        step(record);
    }
}

void RecordingHost::closeLink(const QString& hidPath, bool shown) {
    log.append("closeLink " + hidPath + (shown ? " shown" : " other"));
    closedLinks.append(hidPath + (shown ? " shown" : " other"));
    links.remove(hidPath);
}

void RecordingHost::releaseShownKeyboard(ReleaseCause cause) {
    static const char* const names[] = {"Switch", "Unplugged", "KeyboardGone"};
    log.append(QString("release ") + names[int(cause)]);
    currentLink.clear();
}

void RecordingHost::showDevice(const hidStructInfoAll& record) {
    const QString path = DeviceRecord::hidPath(record);
    log.append("showDevice " + path);
    if (links.contains(path))
        currentLink = path;
    if (duringShowDevice) {
        auto step = std::move(duringShowDevice);
        duringShowDevice = nullptr;
        step(record);
    }
}

QStringList RecordingHost::calls(const QString& kind) const {
    QStringList found;
    for (const QString& line : log) {
        if (line.startsWith(kind + " "))
            found.append(line.mid(kind.size() + 1));
    }
    return found;
}
