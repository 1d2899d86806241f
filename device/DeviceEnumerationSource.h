// Where the device list learns which keyboards are attached: the SDK's three enumeration calls
// behind one interface, so the list logic can also be driven from a table of devices.
#pragma once

#include "dravik_sdk.h"

#include <list>
#include <map>
#include <string>

class DeviceEnumerationSource {
public:
    virtual ~DeviceEnumerationSource() = default;
    // HID paths of the attached devices in enumeration order.
    virtual std::list<std::string> paths() = 0;
    // One record per supported model, keyed by model code.
    virtual std::map<std::string, hidInfoStu> models() = 0;
    // The device's HID record and firmware identity; false leaves the device out.
    virtual bool device(const std::string& path, hidStu* hid, firmwareStu* firmware) = 0;
};
