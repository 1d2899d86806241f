#include "DDeviceListTiles.h"

#include "DDeviceListItem.h"

#include <QVBoxLayout>

#include <cstring>

DDeviceListTiles::DDeviceListTiles(QWidget* column, QVBoxLayout* layout, QObject* parent)
    : QObject(parent), m_column(column), m_layout(layout) {}

QString DDeviceListTiles::keyOf(const hidStructInfoAll& record) {
    const QString path =
        QString::fromLatin1(record.hidPath, int(strnlen(record.hidPath, sizeof(record.hidPath))));
    return path.isEmpty()
               ? QString::fromLatin1(record.hidName, int(strnlen(record.hidName, sizeof(record.hidName))))
               : path;
}

void DDeviceListTiles::update(const QList<DeviceListEntry>& entries, int shownId) {
    QMap<int, DDeviceListItem*> kept;
    m_byKey.clear();
    for (const DeviceListEntry& entry : entries) {
        DDeviceListItem* tile = m_byId.take(entry.itemId);
        if (tile == nullptr) {
            tile = new DDeviceListItem(m_column);
            connect(
                tile, &DDeviceListItem::sigHidItemMouseClicked, this,
                [this, tile](hidStructInfoAll record) { emit sigTileClicked(m_byId.key(tile, 0), record); });
        }
        tile->setHidInfo(entry.record);
        tile->setSelected(entry.itemId == shownId && entry.record.onlineStatus != 0);
        kept.insert(entry.itemId, tile);
        m_byKey.insert(keyOf(entry.record), tile);
    }
    for (DDeviceListItem* gone : qAsConst(m_byId)) {
        gone->hide();
        gone->deleteLater();
    }
    m_byId = kept;

    for (DDeviceListItem* tile : qAsConst(m_byId))
        m_layout->removeWidget(tile);
    m_layout->setContentsMargins(12, 0, 0, 0);
    m_layout->setSpacing(10);
    int row = 0;
    for (DDeviceListItem* tile : inOrder(entries)) {
        m_layout->insertWidget(row++, tile, 0); // above the closing spacer
        tile->show();
    }
}

QList<DDeviceListItem*> DDeviceListTiles::inOrder(const QList<DeviceListEntry>& entries) const {
    QList<DDeviceListItem*> tiles;
    for (const DeviceListEntry& entry : entries) {
        if (DDeviceListItem* tile = m_byId.value(entry.itemId, nullptr))
            tiles.append(tile);
    }
    return tiles;
}

bool DDeviceListTiles::holds(const DDeviceListItem* tile) const {
    for (const DDeviceListItem* held : m_byId) {
        if (held == tile)
            return true;
    }
    return false;
}

QString DDeviceListTiles::tipFor(const DeviceListEntry& entry, const QString& serial) {
    if (!entry.attached)
        return QString();
    const QString connection =
        entry.record.hidUsbOrDongle == 0 ? QStringLiteral("USB") : QStringLiteral("2.4G");
    return serial.isEmpty() ? connection : connection + QStringLiteral(" · ") + serial;
}

void DDeviceListTiles::setTips(const QList<DeviceListEntry>& entries,
                               const std::function<QString(const QString&)>& serialOf) {
    for (const DeviceListEntry& entry : entries) {
        const QString key = keyOf(entry.record);
        if (DDeviceListItem* tile = tileOf(key))
            tile->setToolTip(tipFor(entry, entry.attached ? serialOf(key) : QString()));
    }
}
