#include "DeviceEnumerator.h"

#include "SimFolder.h"
#include "core/TextCopy.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace dravik {

namespace {

// HID paths cross the boundary in 256-byte buffers; a longer one could not be handed back.
constexpr std::size_t kMaxPathBytes = 255;

std::string releaseText(int bcd) {
    char text[16];
    std::snprintf(text, sizeof text, "%X.%02X", unsigned(bcd >> 8) & 0xFFu, unsigned(bcd) & 0xFFu);
    return text;
}

supportInfoStu supportRecord(const SupportedModel& model, UsbId id, bool receiver) {
    supportInfoStu record;
    std::memset(&record, 0, sizeof record);
    copyField(record.modelCode, model.model);
    copyField(record.vidText, formatHex16(id.vid));
    copyField(record.pidText, formatHex16(id.pid));
    record.hidUsbOrDongle = receiver ? 1 : 0;
    record.interfaceNumber = model.interfaceNumber;
    return record;
}

} // namespace

HidBackend& DeviceEnumerator::backendFor(const std::string& path) {
    return SimFolder::isSimPath(path) ? sim_ : hidapi_;
}

std::optional<SupportedDevice> DeviceEnumerator::classify(const HidDeviceInfo& info) const {
    if (info.path.empty() || info.path.size() > kMaxPathBytes)
        return std::nullopt;
    ModelMatch match = table_.match({info.vendorId, info.productId});
    if (!match.model || info.interfaceNumber != match.model->interfaceNumber)
        return std::nullopt;
    return SupportedDevice{info, match.model, match.receiver};
}

std::vector<SupportedDevice> DeviceEnumerator::supportedDevices() {
    std::vector<SupportedDevice> devices;
    for (HidBackend* backend : {&hidapi_, &sim_}) {
        for (const auto& info : backend->enumerate()) {
            // A path must lead back to the backend that listed it.
            if (&backendFor(info.path) != backend)
                continue;
            if (auto device = classify(info))
                devices.push_back(std::move(*device));
        }
    }
    std::sort(devices.begin(), devices.end(),
              [](const SupportedDevice& a, const SupportedDevice& b) { return a.info.path < b.info.path; });
    return devices;
}

std::vector<std::string> DeviceEnumerator::updateModePaths() {
    std::vector<std::string> paths;
    for (HidBackend* backend : {&hidapi_, &sim_}) {
        for (const auto& info : backend->enumerate()) {
            if (&backendFor(info.path) == backend && table_.isUpdateMode(UsbId{info.vendorId, info.productId}))
                paths.push_back(info.path);
        }
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::optional<SupportedDevice> DeviceEnumerator::supportedDevice(const std::string& path) {
    auto info = backendFor(path).find(path);
    if (!info)
        return std::nullopt;
    return classify(*info);
}

void DeviceEnumerator::fillSupportList(std::list<supportInfoStu>* list) const {
    for (const auto& model : table_.models()) {
        list->push_back(supportRecord(model, model.wired, false));
        if (model.receiver)
            list->push_back(supportRecord(model, *model.receiver, true));
    }
}

void DeviceEnumerator::fillModelMap(std::map<std::string, hidInfoStu>* models) const {
    for (const auto& model : table_.models()) {
        hidInfoStu record;
        std::memset(&record, 0, sizeof record);
        copyField(record.deviceType, model.deviceType);
        copyField(record.hidName, model.model);
        record.layoutKeyCount = model.keys;
        copyField(record.productName, model.product);
        copyField(record.likeName, model.device);
        (*models)[model.model] = record;
    }
}

void DeviceEnumerator::fillHidStu(const SupportedDevice& device, hidStu* record) {
    std::memset(record, 0, sizeof *record);
    record->vendorId = device.info.vendorId;
    record->productId = device.info.productId;
    copyField(record->hidPath, device.info.path);
    copyField(record->hidManufacturer, device.info.manufacturer);
    copyField(record->hidProduct, device.info.product);
    copyField(record->hidName, device.model->model);
    copyField(record->hidFirmwareNUC, releaseText(device.info.releaseNumber));
    record->interfaceNumber = device.info.interfaceNumber;
    record->hidUsbOrDongle = device.receiver ? 1 : 0;
}

} // namespace dravik
