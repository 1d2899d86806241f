// Which keyboards can take a firmware image built into the program, and which version they would
// get. Plain logic over the image bytes and the chip-vendor library's three reading calls; the
// main window runs it when the user asks for an upgrade check.
#pragma once

#include "hidStructInfoAll.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class FirmwareImageCheck {
public:
    enum class Route { None, ChipVendor, Sdk };

    // The chip-vendor library's reading calls; the route is off unless all three are there.
    struct ChipVendorCalls {
        int (*JL_loadUfwData)(const unsigned char* data, int size) = nullptr;
        int (*JL_getUfwCrc)(uint16_t* crc16, uint32_t* crc32) = nullptr;
        int (*JL_getUfwPidVid)(char* name, int nameSize, char* version, int versionSize) = nullptr;
        bool available() const { return JL_loadUfwData && JL_getUfwCrc && JL_getUfwPidVid; }
    };

    static constexpr const char* resourceFolder = ":/images/UpdateFirmwareFile/";

    // Registers the compiled-in images (once).
    static void ensureImagesLoaded();

    static Route routeFor(const QString& modelCode);
    // "%1.ufw" / "%1_Dongle.ufw" / "%1.bin" / "%1_Dongle.bin"; empty for a model without a route.
    static QString imageName(const QString& modelCode, int hidUsbOrDongle);

    explicit FirmwareImageCheck(ChipVendorCalls calls, QString folder = QString::fromLatin1(resourceFolder))
        : calls_(calls), folder_(std::move(folder)) {}

    // True when the record's image exists and is newer than the keyboard's firmware; the image's
    // version goes to `newVersion`.
    bool isFirmwareUpgradeable(const hidStructInfoAll& record, QString* newVersion) const;

    // The ".bin" rule on the image's bytes (read as if padded with zeros to 512 KiB).
    static bool binUpgradeable(const QByteArray& image, const hidStructInfoAll& record, QString* newVersion);
    // The six comma-separated fields of a ".bin" image's identity text (a missing one is empty).
    static QStringList binIdentityFields(const QByteArray& image);
    // The ".ufw" rule on what the library reported for the image.
    static bool ufwUpgradeable(const QByteArray& name, const QByteArray& version,
                               const hidStructInfoAll& record);
    // Text order after folding A-Z; < 0, 0, > 0.
    static int compareVersions(const QByteArray& a, const QByteArray& b);

private:
    bool checkUfw(const QByteArray& bytes, const hidStructInfoAll& record, QString* newVersion) const;

    ChipVendorCalls calls_;
    QString folder_;
};
