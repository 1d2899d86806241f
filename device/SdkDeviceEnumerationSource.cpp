#include "SdkDeviceEnumerationSource.h"

#include <QString>

std::list<std::string> SdkDeviceEnumerationSource::paths() {
    std::list<std::string> paths;
    CDravikHid_GetHidInfoList(&paths);
    return paths;
}

std::map<std::string, hidInfoStu> SdkDeviceEnumerationSource::models() {
    std::map<std::string, hidInfoStu> models;
    CDravikHid_GetHidInfoStuMapList(&models);
    return models;
}

bool SdkDeviceEnumerationSource::device(const std::string& path, hidStu* hid, firmwareStu* firmware) {
    // The SDK takes HID paths as Latin-1; the list hands them back as UTF-8.
    const QByteArray latin1 = QString::fromStdString(path).toLatin1();
    return CDravikHid_GetHidAndFirmwareInfoStu(latin1.constData(), hid, firmware);
}
