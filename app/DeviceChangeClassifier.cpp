#include "DeviceChangeClassifier.h"

#include <cstring>

namespace {

// The SDK's text fields are NUL-terminated, but a record filled by hand may not be: never read past it.
QString fieldText(const char* field, std::size_t size) {
    return QString::fromLatin1(field, int(strnlen(field, size)));
}

} // namespace

bool DeviceChangeClassifier::recordMatches(const supportInfoStu& record, const QString& path) {
    return path.contains(fieldText(record.vidText, sizeof record.vidText), Qt::CaseInsensitive) &&
           path.contains(fieldText(record.pidText, sizeof record.pidText), Qt::CaseInsensitive);
}

bool DeviceChangeClassifier::anyRecordMatches(const std::list<supportInfoStu>& supported,
                                              const QString& path) {
    for (const supportInfoStu& record : supported) {
        if (recordMatches(record, path)) {
            return true;
        }
    }
    return false;
}

bool DeviceChangeClassifier::isFirmwareModePath(const QString& path) {
    return (path.contains(QLatin1String("0416"), Qt::CaseInsensitive) &&
            path.contains(QLatin1String("3f00"), Qt::CaseInsensitive)) ||
           (path.contains(QLatin1String("1FC9"), Qt::CaseInsensitive) &&
            path.contains(QLatin1String("F7DF"), Qt::CaseInsensitive));
}

DeviceChangeDecision DeviceChangeClassifier::classify(Event event, const QString& path,
                                                      const std::list<supportInfoStu>& supported) {
    DeviceChangeDecision decision;
    const bool supportedDevice = anyRecordMatches(supported, path);
    if (event == Event::Arrival) {
        decision.rescanCode = supportedDevice ? arrivalCode : 0;
        // A keyboard in update mode is handed to the firmware upgrade whether or not it is also listed.
        decision.startFirmware = isFirmwareModePath(path);
    } else {
        // A removal never starts an upgrade: the keyboard is gone.
        decision.rescanCode = supportedDevice ? removalCode : 0;
    }
    return decision;
}
