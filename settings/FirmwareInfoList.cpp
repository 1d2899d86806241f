#include "FirmwareInfoList.h"

#include "dravik_sdk.h"

#include <list>
#include <string>

namespace {

QString field(const char* text, std::size_t size) {
    return QString::fromUtf8(text, int(qstrnlen(text, uint(size))));
}

#define FIELD(record, name) field((record).name, sizeof((record).name))

} // namespace

QMap<QString, QString> FirmwareInfoList::collect() {
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    QStringList list;
    for (const std::string& path : paths)
        list << QString::fromUtf8(path.c_str());
    return collect(list);
}

QMap<QString, QString> FirmwareInfoList::collect(const QStringList& paths) {
    QMap<QString, QString> info;
    for (const QString& path : paths) {
        hidStu device{};
        firmwareStu firmware{};
        if (!CDravikHid_GetHidAndFirmwareInfoStu(path.toLatin1().constData(), &device, &firmware))
            continue;
        info.insert(title(firmware), text(firmware));
    }
    return info;
}

QString FirmwareInfoList::title(const firmwareStu& firmware) {
    return FIELD(firmware, chip) + FIELD(firmware, number) + FIELD(firmware, kind) + FIELD(firmware, code) +
           QLatin1Char(',') + FIELD(firmware, model);
}

QString FirmwareInfoList::text(const firmwareStu& firmware) {
    return FIELD(firmware, version) + QStringLiteral("---") + FIELD(firmware, buildTime);
}

QString FirmwareInfoList::shownTitle(const QString& title) {
    const int dash = title.indexOf(QLatin1Char('-'));
    return dash < 0 ? title : title.mid(dash + 1);
}
