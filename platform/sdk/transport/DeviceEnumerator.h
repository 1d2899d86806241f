// Which attached devices are supported keyboards, and the tables the program builds its device
// list from. Only devices whose USB id is in the model table and which sit on the model's
// interface are ever listed or spoken to.
#pragma once

#include "HidBackend.h"
#include "ModelTable.h"
#include "dravik_sdk.h"

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct SupportedDevice {
    HidDeviceInfo info;
    const SupportedModel* model = nullptr;
    bool receiver = false;
};

class DeviceEnumerator {
public:
    DeviceEnumerator(const ModelTable& table, HidBackend& sim, HidBackend& hidapi)
        : table_(table), sim_(sim), hidapi_(hidapi) {}

    // "sim:" paths belong to the software keyboard, all others to hidapi.
    HidBackend& backendFor(const std::string& path);

    // Supported devices of both backends, in byte order of their paths.
    std::vector<SupportedDevice> supportedDevices();
    std::optional<SupportedDevice> supportedDevice(const std::string& path);
    // Paths of devices with an update-mode id, both backends, in byte order.
    std::vector<std::string> updateModePaths();
    std::optional<SupportedDevice> classify(const HidDeviceInfo& info) const;

    // One record per wired id and per receiver id.
    void fillSupportList(std::list<supportInfoStu>* list) const;
    // One record per model, keyed by model code.
    void fillModelMap(std::map<std::string, hidInfoStu>* models) const;
    // Every byte of the record is written.
    static void fillHidStu(const SupportedDevice& device, hidStu* record);

    const ModelTable& table() const { return table_; }

private:
    const ModelTable& table_;
    HidBackend& sim_;
    HidBackend& hidapi_;
};

} // namespace dravik
