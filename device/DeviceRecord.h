// Builds device records from the SDK's records and reads and writes their text fields.
#pragma once

#include "dravik_sdk.h"
#include "hidStructInfoAll.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

class DeviceRecord {
public:
    // The record of an attached device from its HID record, its firmware identity and its
    // model's record; online, with the connection kind the HID record reports.
    static hidStructInfoAll attached(const hidStu& device, const firmwareStu& firmware,
                                     const hidInfoStu& model);
    // The list entry of a supported model that is not attached: offline, no path, no firmware.
    static hidStructInfoAll offline(const hidInfoStu& model);

    static QString hidPath(const hidStructInfoAll& record) { return text(record.hidPath); }
    static QString hidName(const hidStructInfoAll& record) { return text(record.hidName); }
    static bool isWired(const hidStructInfoAll& record) { return record.hidUsbOrDongle == 0; }
    static bool isOnline(const hidStructInfoAll& record) { return record.onlineStatus == 1; }

    // The text of a NUL-terminated field that may lack its terminator, decoded as Latin-1: HID
    // paths and model codes are keys that go back to the SDK byte for byte.
    template <std::size_t N> static QString text(const char (&field)[N]) { return fieldText(field, N); }
    // A name a person reads (product and model names, firmware versions): the model table and the
    // keyboard give them in UTF-8, as setText stores them.
    template <std::size_t N> static QString shownText(const char (&field)[N]) {
        return shownFieldText(field, N);
    }
    // Stores text cut to the field at a UTF-8 character boundary, NUL-terminated, rest zeroed.
    template <std::size_t N> static void setText(char (&field)[N], const QByteArray& value) {
        copyText(field, N, value.constData(), std::size_t(value.size()));
    }

    static QString fieldText(const char* field, std::size_t size);
    static QString shownFieldText(const char* field, std::size_t size);
    static void copyText(char* field, std::size_t size, const char* value, std::size_t length);
};
