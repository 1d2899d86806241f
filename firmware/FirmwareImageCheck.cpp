#include "FirmwareImageCheck.h"

#include "FirmwareFormat.h"

#include <QDebug>
#include <QFile>
#include <QList>

#include <cstring>
#include <vector>

// The images are compiled into this static library; its resources need registering once.
static void registerFirmwareImages() {
    Q_INIT_RESOURCE(firmware_images);
}

void FirmwareImageCheck::ensureImagesLoaded() {
    static const bool loaded = (registerFirmwareImages(), true);
    Q_UNUSED(loaded)
}

namespace {

QByteArray field(const char* text, size_t size) {
    return QByteArray(text, static_cast<int>(qstrnlen(text, size)));
}

bool sameIgnoringCase(const QByteArray& a, const QByteArray& b) {
    return FirmwareImageCheck::compareVersions(a, b) == 0;
}

} // namespace

FirmwareImageCheck::Route FirmwareImageCheck::routeFor(const QString& modelCode) {
    if (modelCode == QLatin1String("PL215BTRGB") || modelCode == QLatin1String("Q28MVBTRGB"))
        return Route::ChipVendor;
    if (modelCode == QLatin1String("VD49RGB"))
        return Route::Sdk;
    return Route::None;
}

QString FirmwareImageCheck::imageName(const QString& modelCode, int hidUsbOrDongle) {
    const Route route = routeFor(modelCode);
    if (route == Route::None)
        return {};
    const QString suffix = route == Route::ChipVendor ? QStringLiteral(".ufw") : QStringLiteral(".bin");
    return (hidUsbOrDongle != 0 ? QStringLiteral("%1_Dongle") : QStringLiteral("%1")).arg(modelCode) + suffix;
}

int FirmwareImageCheck::compareVersions(const QByteArray& a, const QByteArray& b) {
    return dravik::fw::compareVersions(a.toStdString(), b.toStdString());
}

QStringList FirmwareImageCheck::binIdentityFields(const QByteArray& image) {
    std::vector<uint8_t> bytes(dravik::fw::kMaxBinImage, 0);
    std::memcpy(bytes.data(), image.constData(), std::min<size_t>(bytes.size(), size_t(image.size())));
    QStringList fields =
        QString::fromUtf8(QByteArray::fromStdString(dravik::fw::binIdentity(bytes))).split(QLatin1Char(','));
    while (fields.size() < 6)
        fields.append(QString());
    return fields;
}

bool FirmwareImageCheck::binUpgradeable(const QByteArray& image, const hidStructInfoAll& record,
                                        QString* newVersion) {
    const QStringList fields = binIdentityFields(image);
    auto at = [&fields](int i) { return fields.at(i).toUtf8(); };
    const bool sameKeyboard =
        sameIgnoringCase(at(0), field(record.firmwareChip, sizeof record.firmwareChip)) &&
        sameIgnoringCase(at(1), field(record.firmwareNumber, sizeof record.firmwareNumber)) &&
        sameIgnoringCase(at(3), field(record.firmwareCode, sizeof record.firmwareCode)) &&
        sameIgnoringCase(at(4), field(record.hidName, sizeof record.hidName));
    if (!sameKeyboard ||
        compareVersions(at(5), field(record.firmwareVersion, sizeof record.firmwareVersion)) <= 0)
        return false;
    if (newVersion)
        *newVersion = QString::fromUtf8(at(5));
    return true;
}

bool FirmwareImageCheck::ufwUpgradeable(const QByteArray& name, const QByteArray& version,
                                        const hidStructInfoAll& record) {
    return name == field(record.hidName, sizeof record.hidName) &&
           compareVersions(version, field(record.firmwareVersion, sizeof record.firmwareVersion)) > 0;
}

bool FirmwareImageCheck::checkUfw(const QByteArray& bytes, const hidStructInfoAll& record,
                                  QString* newVersion) const {
    if (!calls_.available())
        return false;
    if (calls_.JL_loadUfwData(reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size()) != 0) {
        qDebug() << "---------------- *** File error *** ---------------";
        return false;
    }
    uint16_t crc16 = 0;
    uint32_t crc32 = 0;
    if (calls_.JL_getUfwCrc(&crc16, &crc32) != 0) {
        qDebug() << "---------------- *** File error *** ---------------";
        return false;
    }
    char name[17] = {};
    char version[4] = {};
    if (calls_.JL_getUfwPidVid(name, 17, version, 4) != 0) {
        qDebug() << "---------------- *** File error *** ---------------";
        return false;
    }
    name[16] = 0;
    const QByteArray versionText(version, static_cast<int>(qstrnlen(version, 4)));
    if (newVersion)
        *newVersion = QString::fromLatin1(versionText);
    return ufwUpgradeable(QByteArray(name), versionText, record);
}

bool FirmwareImageCheck::isFirmwareUpgradeable(const hidStructInfoAll& record, QString* newVersion) const {
    ensureImagesLoaded();
    const QString model = QString::fromUtf8(field(record.hidName, sizeof record.hidName));
    const QString name = imageName(model, record.hidUsbOrDongle);
    if (name.isEmpty())
        return false;
    QFile file(folder_ + name);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open hex file error";
        return false;
    }
    if (routeFor(model) == Route::ChipVendor) {
        if (file.size() > qint64(dravik::fw::kUfwMaxPayload + dravik::fw::kUfwHeader)) {
            qDebug() << "---------------- *** File error *** ---------------";
            return false;
        }
        return checkUfw(file.readAll(), record, newVersion);
    }
    return binUpgradeable(file.read(qint64(dravik::fw::kMaxBinImage)), record, newVersion);
}
