#include "DeviceListController.h"

#include "DeviceListOrder.h"
#include "DeviceRecord.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr int kArrival = 11;
constexpr int kRemoval = 12;

QString entryKey(const hidStructInfoAll& record) {
    const QString path = DeviceRecord::hidPath(record);
    return path.isEmpty() ? DeviceRecord::hidName(record) : path;
}

} // namespace

DeviceListController::DeviceListController(DeviceEnumerationSource& source, DeviceListHost& host)
    : m_enumeration(source), m_host(host) {
    registerHidStructInfoAll();
}

QList<DeviceListEntry> DeviceListController::entries() const {
    QList<DeviceListEntry> list;
    for (const QString& key : m_order) {
        auto it = m_items.constFind(key);
        if (it != m_items.cend())
            list.append(*it);
    }
    return list;
}

bool DeviceListController::findEntry(const QString& key, DeviceListEntry* entry) const {
    auto it = m_items.constFind(key);
    if (it == m_items.cend())
        return false;
    if (entry)
        *entry = *it;
    return true;
}

QString DeviceListController::keyOfItem(int itemId) const {
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it->itemId == itemId)
            return it.key();
    }
    return QString();
}

int DeviceListController::currentItemId() const {
    auto it = m_items.constFind(m_currentKey);
    return m_currentKey.isEmpty() || it == m_items.cend() ? 0 : it->itemId;
}

QMap<QString, hidStructInfoAll> DeviceListController::hidInfoMap() const {
    QMap<QString, hidStructInfoAll> attached;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it->attached)
            attached.insert(it.key(), it->record);
    }
    return attached;
}

void DeviceListController::onLoadDeviceList() {
    // Device changes reported while the links come up are handled once the list stands.
    const bool wasBusy = m_hotPlugBusy;
    m_hotPlugBusy = true;
    m_host.showTipPage();

    const DeviceScan scan = m_enumeration.scan();
    m_items.clear();
    m_order.clear();
    m_currentKey.clear();
    const QList<hidStructInfoAll> display = scan.displayList();
    for (const hidStructInfoAll& record : display) {
        DeviceListEntry entry;
        entry.itemId = m_nextItemId++;
        entry.record = record;
        entry.attached = !DeviceRecord::hidPath(record).isEmpty();
        const QString key = entryKey(record);
        m_items.insert(key, entry);
        m_order.append(key);
    }
    for (const QString& path : scan.seededReceivers)
        m_dongleStatus.insert(path, 1);
    m_host.listChanged();

    if (!scan.attached.isEmpty()) {
        for (auto it = scan.attached.cbegin(); it != scan.attached.cend(); ++it) {
            if (findEntry(it.key(), nullptr))
                m_host.createLink(*it);
        }
        // The first wired keyboard in enumeration order is shown; a keyboard behind a receiver
        // waits until its link reports that it answers.
        const hidStructInfoAll& first = display.first();
        if (DeviceRecord::isWired(first) && DeviceRecord::isOnline(first))
            click(DeviceRecord::hidPath(first), false);
    }
    if (!keyboardShown())
        showNoDevice();

    if (wasBusy)
        return;
    if (m_hotPlugPending)
        runPendingUpdates(m_pendingKind);
    else
        m_hotPlugBusy = false;
}

void DeviceListController::updateHidDeviceList(int kind, const QString& path) {
    Q_UNUSED(path)
    if (m_hotPlugBusy) {
        m_hotPlugPending = true;
        m_pendingKind = kind;
        return;
    }
    m_hotPlugBusy = true;
    m_hotPlugPending = false;
    reconcile(kind);
    if (m_hotPlugPending)
        runPendingUpdates(m_pendingKind);
    else
        m_hotPlugBusy = false;
}

void DeviceListController::runPendingUpdates(int kind) {
    // Changes that arrived during an update are never dropped: rescan until none is left.
    while (m_hotPlugPending) {
        m_hotPlugPending = false;
        reconcile(kind);
        kind = m_pendingKind;
    }
    m_hotPlugBusy = false;
}

void DeviceListController::reconcile(int kind) {
    const DeviceScan scan = m_enumeration.scan();
    const QMap<QString, hidStructInfoAll>& fresh = scan.attached;

    // Only devices the list holds as attached can have gone; offline entries keyed by a model
    // code never match a fresh path and would otherwise be taken for the removed device.
    QStringList removed;
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it->attached && !fresh.contains(it.key()))
            removed.append(it.key());
    }
    QStringList added;
    for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) {
        DeviceListEntry entry;
        if (!findEntry(it.key(), &entry) || !entry.attached)
            added.append(it.key());
    }

    if (removed.isEmpty() && added.isEmpty()) {
        if (kind != kArrival && kind != kRemoval)
            reorder();
        return;
    }

    bool shownRemoved = false;
    for (const QString& hidPath : removed)
        shownRemoved = removeDevice(hidPath) || shownRemoved;
    // The next keyboard is chosen only after every removed device is off the list, so the pick
    // never lands on a keyboard that is gone as well.
    if (shownRemoved) {
        qDebug() << "-------------------- *** [OutPut -> Start create NEW connect] *** -------------------- "
                    "HID list count:"
                 << hidInfoMap().size();
        fallbackPick();
    }

    for (const QString& hidPath : added) {
        DeviceListEntry entry;
        if (findEntry(hidPath, &entry) && entry.attached)
            continue; // already handled by a nested update
        addDevice(hidPath, fresh.value(hidPath), fresh.size());
    }
    if (!added.isEmpty() && !keyboardShown())
        showNoDevice();

    reorder();
    qDebug() << "-------------------- *** [Update hid list] End *** -------------------";
}

bool DeviceListController::removeDevice(const QString& hidPath) {
    qDebug() << "--------------- 拔出设备 ---------------";
    qDebug() << "------------------------------------------ OutPut---HidPath FindHidPath:" << hidPath;
    DeviceListEntry entry = m_items.take(hidPath);
    const bool wasShown = hidPath == m_currentKey;

    // The tile stays as the model's offline entry; it keeps the connection kind and firmware
    // texts of the keyboard it was, and its path becomes the model code.
    const QString modelKey = DeviceRecord::hidName(entry.record);
    DeviceRecord::setText(entry.record.hidPath, modelKey.toLatin1());
    entry.record.onlineStatus = 0;
    entry.attached = false;
    auto older = m_items.constFind(modelKey);
    if (older != m_items.cend() && older->attached) {
        // A device whose path is another model's code: keep it, drop the offline tile.
        m_order.removeAll(hidPath);
    } else if (modelStillAttached(modelKey)) {
        // An offline entry stands for a model none of whose keyboards is plugged, as at start-up:
        // while another keyboard of the model is attached, the unplugged one's tile just goes.
        m_order.removeAll(hidPath);
    } else {
        // An older offline tile of the same model is replaced, and so deleted, not leaked.
        m_order.removeAll(modelKey);
        m_items.insert(modelKey, entry);
        rekey(hidPath, modelKey);
    }
    m_dongleStatus.remove(hidPath);

    if (wasShown) {
        m_currentKey.clear();
        m_host.releaseShownKeyboard(DeviceListHost::ReleaseCause::Unplugged);
        m_host.closeLink(hidPath, true);
    } else {
        m_host.closeLink(hidPath, false);
    }
    qDebug() << "-------------------- *** [OutPut end] *** --------------------";
    return wasShown;
}

bool DeviceListController::modelStillAttached(const QString& modelKey) const {
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it->attached && DeviceRecord::hidName(it->record) == modelKey)
            return true;
    }
    return false;
}

void DeviceListController::addDevice(const QString& hidPath, const hidStructInfoAll& record,
                                     int attachedCount) {
    qDebug() << "--------------- 插入设备 ---------------";
    qDebug() << "------------------------------------------ Insert---HidPath FindHidPath:" << hidPath;
    DeviceListEntry entry;
    const QString modelKey = DeviceRecord::hidName(record);
    auto offline = m_items.find(modelKey);
    if (offline != m_items.end() && !offline->attached) {
        // A re-plugged model takes over its offline tile.
        entry = *offline;
        m_items.erase(offline);
        rekey(modelKey, hidPath);
    } else {
        entry.itemId = m_nextItemId++;
        m_order.append(hidPath);
    }
    entry.record = record;
    entry.attached = true;
    m_items.insert(hidPath, entry);
    m_host.listChanged();

    qDebug() << "-------------------- *** [Insert -> Start create connect] *** --------------------";
    m_host.createLink(record);

    DeviceListEntry now;
    if (findEntry(hidPath, &now) && now.attached && DeviceRecord::isWired(now.record) &&
        (attachedCount == 1 || !keyboardShown()))
        click(hidPath, false);
    qDebug() << "-------------------- *** [Insert end] *** --------------------";
}

void DeviceListController::fallbackPick() {
    const QMap<QString, hidStructInfoAll> attached = hidInfoMap();
    for (auto it = attached.cbegin(); it != attached.cend(); ++it) {
        // A receiver qualifies only once its link has said that its keyboard answers.
        if (DeviceRecord::isWired(*it) || m_dongleStatus.value(it.key(), -1) == 0) {
            click(it.key(), false);
            return;
        }
    }
    showNoDevice();
}

DeviceListController::ClickResult DeviceListController::onHidItemMouseClicked(int itemId) {
    const QString key = keyOfItem(itemId);
    if (key.isEmpty())
        return ClickResult::Unknown;
    return click(key, true);
}

DeviceListController::ClickResult DeviceListController::click(const QString& key, bool fromItem) {
    DeviceListEntry entry;
    if (!findEntry(key, &entry))
        return ClickResult::Unknown;
    if (!DeviceRecord::isOnline(entry.record)) {
        m_host.showNotice(QCoreApplication::translate("DDevicePage", "The device is offline"));
        return ClickResult::Offline;
    }
    if (m_deviceSwitching)
        return ClickResult::Busy;
    m_deviceSwitching = true;
    if (fromItem && key == m_currentKey) {
        m_host.showNotice(QCoreApplication::translate("DDevicePage", "The device has been turned on"));
        m_deviceSwitching = false;
        return ClickResult::AlreadyShown;
    }
    m_host.releaseShownKeyboard(DeviceListHost::ReleaseCause::Switch);
    m_currentKey.clear();
    m_host.announceNames(DeviceRecord::shownText(entry.record.productName),
                         DeviceRecord::shownText(entry.record.likeName));
    m_currentKey = key;
    m_host.listChanged();
    showKeyboard(entry.record);
    return ClickResult::Shown;
}

void DeviceListController::showKeyboard(const hidStructInfoAll& record) {
    m_deviceSwitching = true;
    m_host.showDevicePage();
    m_host.showDevice(record);
    m_deviceSwitching = false;
}

void DeviceListController::showNoDevice() {
    m_host.showTipPage();
    m_host.announceNames("RGB", "HID");
}

bool DeviceListController::keyboardShown() const {
    return !m_currentKey.isEmpty() && m_host.hasCurrentLink();
}

void DeviceListController::onDongleStatus(int is24GValid, const QString& strCurrentHidPath,
                                          const QString& strCurrentHidName) {
    qDebug() << "-----------------is24GValid:" << is24GValid << "   strCurrentHidName:" << strCurrentHidName
             << "   strCurrentHidPath:" << strCurrentHidPath;
    m_dongleStatus.insert(strCurrentHidPath, is24GValid);
    auto it = m_items.find(strCurrentHidPath);
    if (it == m_items.end() || !it->attached)
        return;

    if (is24GValid == 1) {
        it->record.onlineStatus = 0;
        if (strCurrentHidPath == m_currentKey) {
            m_currentKey.clear();
            m_host.releaseShownKeyboard(DeviceListHost::ReleaseCause::KeyboardGone);
            fallbackPick();
        }
    } else {
        // Any state but 1 lists the keyboard as there; only 0 lets it be shown.
        it->record.onlineStatus = 1;
        if (!keyboardShown() && is24GValid == 0) {
            if (click(strCurrentHidPath, false) == ClickResult::Shown && m_host.hasCurrentLink()) {
                m_host.reinquireLightConfig();
                m_host.showDevicePage();
            }
        }
    }
    reorder();
    qDebug() << "-------------------- *** [ 2.4G loading hid list over ] *** -------------------";
}

void DeviceListController::reorder() {
    m_order = DeviceListOrder::arrange(m_items, m_currentKey);
    m_host.listChanged();
}

void DeviceListController::rekey(const QString& from, const QString& to) {
    const int at = m_order.indexOf(from);
    if (at >= 0)
        m_order[at] = to;
    else
        m_order.append(to);
}
