// The device list's column of tiles: one DDeviceListItem per entry of the list logic, in display
// order, 10 px apart and 12 px in from the panel's left edge. A tile keeps its tile number across
// its keyboard changing key; one whose entry went is deleted, not leaked.
#pragma once

#include "DeviceListEntry.h"
#include "hidStructInfoAll.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DDeviceListItem;
class QVBoxLayout;
class QWidget;

class DDeviceListTiles : public QObject {
    Q_OBJECT
public:
    DDeviceListTiles(QWidget* column, QVBoxLayout* layout, QObject* parent = nullptr);

    // Brings the tiles in line with the entries; the tile of shownId is the selected one.
    void update(const QList<DeviceListEntry>& entries, int shownId);
    QList<DDeviceListItem*> inOrder(const QList<DeviceListEntry>& entries) const;
    // The tile of a keyboard by its path (its name without one), nullptr when none.
    DDeviceListItem* tileOf(const QString& key) const { return m_byKey.value(key, nullptr); }
    bool holds(const DDeviceListItem* tile) const;
    // Two keyboards of one model look the same: each attached keyboard's tile names its connection
    // and, when serialOf knows it by the keyboard's path, its serial number.
    void setTips(const QList<DeviceListEntry>& entries,
                 const std::function<QString(const QString&)>& serialOf);
    static QString tipFor(const DeviceListEntry& entry, const QString& serial);
    static QString keyOf(const hidStructInfoAll& record);

signals:
    // A tile was clicked: its tile number and its keyboard.
    void sigTileClicked(int itemId, hidStructInfoAll record);

private:
    QWidget* m_column;
    QVBoxLayout* m_layout;
    QMap<int, DDeviceListItem*> m_byId;
    QMap<QString, DDeviceListItem*> m_byKey;
};
