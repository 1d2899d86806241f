#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The chip-vendor upgrade library: loaded at start-up by name, never unloaded. A missing library
// or entry leaves its pointers null, and the ".ufw" upgrade route is then unavailable.
class DChipVendorLibrary {
public:
    using LoadUfwData = int (*)(const unsigned char* data, int size);
    using GetUfwCrc = int (*)(uint16_t* crc16, uint32_t* crc32);
    using GetUfwPidVid = int (*)(char* name, int nameSize, char* version, int versionSize);
    using UpgradeDevice = int (*)(char drive, int a, int b, void (*progress)(int percent));
    using QueryDevicePidVid = int (*)(char drive, char* pidVid, int pidVidSize, char* version,
                                      int versionSize);

    struct EntryPoints {
        LoadUfwData JL_loadUfwData = nullptr;
        GetUfwCrc JL_getUfwCrc = nullptr;
        GetUfwPidVid JL_getUfwPidVid = nullptr;
        UpgradeDevice JL_upgradeDevice = nullptr;
        QueryDevicePidVid JL_queryDevicePidVid = nullptr;

        bool complete() const {
            return JL_loadUfwData && JL_getUfwCrc && JL_getUfwPidVid && JL_upgradeDevice &&
                   JL_queryDevicePidVid;
        }
    };

    static constexpr const char* fileName = "libjl_firmware_upgrade.so";

    // Where the library is looked for, in order: beside the program, the program's library folder
    // after install, then the system's search path (the bare name).
    static QStringList candidates(const QString& programDir);
    // Loads the first candidate that opens and looks up the five entries; writes the
    // Successful or Failed line.
    static EntryPoints load(const QStringList& candidates);
};
