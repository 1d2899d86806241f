// The device list's logic: the start-up enumeration, the hot-plug update, receiver states,
// clicks on tiles and the choice of the shown keyboard. Widget-free; the page carries out what
// it decides through DeviceListHost and calls in on its own events.
#pragma once

#include "DeviceEnumeration.h"
#include "DeviceListEntry.h"
#include "DeviceListHost.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class DeviceListController {
public:
    enum class ClickResult { Shown, Offline, AlreadyShown, Busy, Unknown };

    DeviceListController(DeviceEnumerationSource& source, DeviceListHost& host);

    // Start-up: lists every attached device and every supported model not attached, links the
    // attached ones and shows the first wired keyboard.
    void onLoadDeviceList();
    // A device came or went (kind 11 / 12; any other kind re-orders the list as well). The
    // path is not consulted: a fresh enumeration is compared with the list. A call during an
    // update (or during start-up) is remembered and handled once the running one ends.
    void updateHidDeviceList(int kind, const QString& path = QString());
    // A receiver's link reports whether its keyboard answers (0) or not (1).
    void onDongleStatus(int is24GValid, const QString& strCurrentHidPath, const QString& strCurrentHidName);
    // A click on the tile with this number.
    ClickResult onHidItemMouseClicked(int itemId);

    // The tiles in display order.
    QList<DeviceListEntry> entries() const;
    QStringList keys() const { return m_order; }
    bool findEntry(const QString& key, DeviceListEntry* entry) const;
    QString keyOfItem(int itemId) const;
    // Key and tile number of the shown keyboard; empty / 0 when none is shown.
    QString currentKey() const { return m_currentKey; }
    int currentItemId() const;
    // The records of the attached devices, keyed by HID path.
    QMap<QString, hidStructInfoAll> hidInfoMap() const;
    QMap<QString, int> dongleStatusMap() const { return m_dongleStatus; }

    bool hotPlugBusy() const { return m_hotPlugBusy; }
    bool deviceSwitching() const { return m_deviceSwitching; }
    // Showing a keyboard holds this for as long as it runs; tile clicks are ignored meanwhile.
    void setDeviceSwitching(bool on) { m_deviceSwitching = on; }

private:
    void runPendingUpdates(int kind);
    void reconcile(int kind);
    bool removeDevice(const QString& hidPath);
    // True while a keyboard of this model code is attached (a receiver whose keyboard is away too).
    bool modelStillAttached(const QString& modelKey) const;
    void addDevice(const QString& hidPath, const hidStructInfoAll& record, int attachedCount);
    void fallbackPick();
    ClickResult click(const QString& key, bool fromItem);
    void showKeyboard(const hidStructInfoAll& record);
    void showNoDevice();
    bool keyboardShown() const;
    void reorder();
    void rekey(const QString& from, const QString& to);

    DeviceEnumeration m_enumeration;
    DeviceListHost& m_host;
    QMap<QString, DeviceListEntry> m_items; // key: HID path when attached, else model code
    QStringList m_order;
    QMap<QString, int> m_dongleStatus;
    QString m_currentKey;
    int m_nextItemId = 1;
    bool m_hotPlugBusy = false;
    bool m_hotPlugPending = false;
    int m_pendingKind = 0;
    bool m_deviceSwitching = false;
};
