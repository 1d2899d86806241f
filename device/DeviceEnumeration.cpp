#include "DeviceEnumeration.h"

#include "DeviceRecord.h"

#include <cstring>

DeviceScan DeviceEnumeration::scan() {
    DeviceScan result;
    const std::list<std::string> paths = m_source.paths();
    std::map<std::string, hidInfoStu> notMet = m_source.models();
    const std::map<std::string, hidInfoStu> models = notMet;

    for (const std::string& path : paths) {
        hidStu hid;
        firmwareStu firmware;
        std::memset(&hid, 0, sizeof hid);
        std::memset(&firmware, 0, sizeof firmware);
        if (!m_source.device(path, &hid, &firmware))
            continue;
        const std::string model = DeviceRecord::text(hid.hidName).toStdString();
        const auto known = models.find(model);
        if (known == models.end())
            continue; // a model the SDK does not list: no record, no item, no link
        const hidStructInfoAll record = DeviceRecord::attached(hid, firmware, known->second);
        const QString hidPath = DeviceRecord::hidPath(record);
        if (hidPath.isEmpty() || result.attached.contains(hidPath))
            continue;
        const bool firstOfModel = notMet.erase(model) > 0;
        if (DeviceRecord::isWired(record)) {
            result.wired.append(record);
        } else {
            result.receivers.append(record);
            if (firstOfModel)
                result.seededReceivers.append(hidPath);
        }
        result.attached.insert(hidPath, record);
    }
    // std::map keeps byte order of the model codes, the order of the offline entries.
    for (const auto& entry : notMet)
        result.offline.append(DeviceRecord::offline(entry.second));
    return result;
}
