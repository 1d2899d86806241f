#pragma once

#include "dravik_sdk.h"

#include <QString>

#include <list>

// What one device-change notification asks of the main window: a rescan of the device list
// (code 11 arrival, 12 removal, 0 none) and/or the firmware upgrade of a keyboard that came back
// in firmware-update mode. Pure, so the whole decision table is testable without a window.
struct DeviceChangeDecision {
    int rescanCode = 0;
    bool startFirmware = false;

    bool operator==(const DeviceChangeDecision& o) const {
        return rescanCode == o.rescanCode && startFirmware == o.startFirmware;
    }
};

class DeviceChangeClassifier {
public:
    enum class Event { Arrival, Removal };

    static constexpr int arrivalCode = 11;
    static constexpr int removalCode = 12;
    // Pause between a notification and the rescan, and before the firmware slot looks for the
    // keyboard in update mode: the device needs the time to settle.
    static constexpr int rescanDelayMs = 300;
    static constexpr int firmwareDelayMs = 600;

    // A record matches when the path holds its vendor and product id texts, case ignored.
    static bool recordMatches(const supportInfoStu& record, const QString& path);
    // The first record of the list that matches; an empty list never matches.
    static bool anyRecordMatches(const std::list<supportInfoStu>& supported, const QString& path);
    // "0416" with "3f00", or "1FC9" with "F7DF", case ignored.
    static bool isFirmwareModePath(const QString& path);

    static DeviceChangeDecision classify(Event event, const QString& path,
                                         const std::list<supportInfoStu>& supported);
};
