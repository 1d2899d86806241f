// The enumeration as the SDK answers it (real keyboards and software keyboards alike).
#pragma once

#include "DeviceEnumerationSource.h"

class SdkDeviceEnumerationSource : public DeviceEnumerationSource {
public:
    std::list<std::string> paths() override;
    std::map<std::string, hidInfoStu> models() override;
    bool device(const std::string& path, hidStu* hid, firmwareStu* firmware) override;
};
