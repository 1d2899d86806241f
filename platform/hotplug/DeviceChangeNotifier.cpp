#include "DeviceChangeNotifier.h"

#include "HidrawMonitor.h"
#include "SimFolderWatch.h"

namespace corvyn {

DeviceChangeNotifier::DeviceChangeNotifier(const QString& simFolder, QObject* parent)
    : QObject(parent), hidraw_(new HidrawMonitor(this)), sim_(new SimFolderWatch(simFolder, this)) {
    connect(hidraw_, &HidrawMonitor::deviceChanged, this, &DeviceChangeNotifier::deliver);
    connect(sim_, &SimFolderWatch::deviceChanged, this, &DeviceChangeNotifier::deliver);
}

bool DeviceChangeNotifier::start(const char* udevSource) {
    const bool udev = hidraw_->start(udevSource);
    const bool sim = sim_->start();
    return udev || sim;
}

bool DeviceChangeNotifier::udevActive() const {
    return hidraw_->isActive();
}

bool DeviceChangeNotifier::simActive() const {
    return sim_->isActive();
}

void DeviceChangeNotifier::deliver(const DeviceChange& change) {
    const QString text = DeviceChangeText::format(change);
    if (change.kind == DeviceChange::Kind::Arrival)
        emit deviceArrived(text);
    else
        emit deviceRemoved(text);
}

} // namespace corvyn
