#include "DeviceRecord.h"

#include <cstring>

namespace {

// Length of a text field that may fill its buffer without a terminator.
std::size_t boundedLength(const char* field, std::size_t size) {
    std::size_t length = 0;
    while (length < size && field[length])
        ++length;
    return length;
}

template <std::size_t N, std::size_t M> void copyField(char (&to)[N], const char (&from)[M]) {
    DeviceRecord::copyText(to, N, from, boundedLength(from, M));
}

} // namespace

QString DeviceRecord::fieldText(const char* field, std::size_t size) {
    return QString::fromLatin1(field, int(boundedLength(field, size)));
}

QString DeviceRecord::shownFieldText(const char* field, std::size_t size) {
    return QString::fromUtf8(field, int(boundedLength(field, size)));
}

void DeviceRecord::copyText(char* field, std::size_t size, const char* value, std::size_t length) {
    std::memset(field, 0, size);
    if (size == 0)
        return;
    std::size_t n = length < size - 1 ? length : size - 1;
    // Never leave half a UTF-8 character at the cut: step back over continuation bytes and
    // drop the lead byte whose character no longer fits.
    if (n < length) {
        std::size_t start = n;
        while (start > 0 && (static_cast<unsigned char>(value[start]) & 0xC0) == 0x80)
            --start;
        n = start;
    }
    std::memcpy(field, value, n);
}

hidStructInfoAll DeviceRecord::attached(const hidStu& device, const firmwareStu& firmware,
                                        const hidInfoStu& model) {
    hidStructInfoAll record;
    copyField(record.deviceType, model.deviceType);
    copyField(record.hidPath, device.hidPath);
    copyField(record.hidName, device.hidName);
    copyField(record.productName, model.productName);
    copyField(record.likeName, model.likeName);
    copyField(record.firmwareVersion, firmware.version);
    copyField(record.firmwareChip, firmware.chip);
    copyField(record.firmwareNumber, firmware.number);
    copyField(record.firmwareCode, firmware.code);
    record.onlineStatus = 1;
    record.hidUsbOrDongle = device.hidUsbOrDongle;
    std::memcpy(record.modelParams, model.modelParams, sizeof record.modelParams);
    record.layoutKeyCount = model.layoutKeyCount;
    return record;
}

hidStructInfoAll DeviceRecord::offline(const hidInfoStu& model) {
    hidStructInfoAll record;
    copyField(record.deviceType, model.deviceType);
    copyField(record.hidName, model.hidName);
    copyField(record.productName, model.productName);
    copyField(record.likeName, model.likeName);
    record.onlineStatus = 0;
    record.hidUsbOrDongle = 0;
    std::memcpy(record.modelParams, model.modelParams, sizeof record.modelParams);
    record.layoutKeyCount = model.layoutKeyCount;
    return record;
}
