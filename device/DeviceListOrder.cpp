#include "DeviceListOrder.h"

#include "DeviceRecord.h"

QStringList DeviceListOrder::arrange(const QMap<QString, DeviceListEntry>& entries,
                                     const QString& currentKey) {
    QStringList head;
    QStringList receivers;
    QStringList offline;
    const bool haveCurrent = !currentKey.isEmpty() && entries.contains(currentKey);
    if (haveCurrent)
        head.append(currentKey);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (haveCurrent && it.key() == currentKey)
            continue;
        if (!it->attached)
            offline.append(it.key());
        else if (DeviceRecord::isWired(it->record))
            head.append(it.key());
        else
            receivers.append(it.key());
    }
    return head + receivers + offline;
}
