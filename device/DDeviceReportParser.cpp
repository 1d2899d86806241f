#include "DDeviceReportParser.h"

namespace {

constexpr int kPayloadStart = 6;
constexpr int kPayloadEnd = 63; // last byte of a report

bool isMarker(unsigned char byte) {
    return byte == 0xA5 || byte == 0x5A;
}

unsigned char at(const QByteArray& report, int index) {
    return index < report.size() ? static_cast<unsigned char>(report.at(index)) : 0;
}

} // namespace

QByteArray DDeviceReportParser::normalized(const QByteArray& report) {
    QByteArray out = report.left(kReportSize);
    if (out.size() < kReportSize)
        out.append(QByteArray(kReportSize - out.size(), '\0'));
    return out;
}

int DDeviceReportParser::command(const QByteArray& report) {
    return at(report, 1);
}

DDeviceReportParser::Status DDeviceReportParser::parseStatus(const QByteArray& report) {
    Status s;
    s.valid = at(report, 5) != 0;
    s.keyFilterOn = at(report, 6) == 1;
    s.chargingStatus = at(report, 9);
    s.electricity = at(report, 10);
    s.keyboardMode = at(report, 11);
    s.dongleStatus = at(report, 12);
    s.downloadStatus = at(report, 13);
    return s;
}

QString DDeviceReportParser::parseSerialNumber(const QByteArray& report) {
    QByteArray text;
    for (int i = kPayloadStart; i < kPayloadStart + kSerialLength && at(report, i) != 0; ++i)
        text.append(char(at(report, i)));
    return QString::fromLatin1(text);
}

bool DDeviceReportParser::isSerialNumberKept(const QString& serialNumber) {
    return serialNumber.size() == kSerialLength;
}

lightTypeInfo DDeviceReportParser::parseModeList(const QByteArray& report) {
    lightTypeInfo info;
    int i = kPayloadStart;
    while (i <= kPayloadEnd && !isMarker(at(report, i)))
        info.lightTypeList.append(at(report, i++));
    while (i <= kPayloadEnd && isMarker(at(report, i)))
        ++i;
    // Counts that would lie beyond the report read as 0.
    if (i <= kPayloadEnd)
        info.SpeedMax = at(report, i);
    if (i + 1 <= kPayloadEnd)
        info.BrightnessMax = at(report, i + 1);
    return info;
}

colorInfoData DDeviceReportParser::parseLightConfig(const QByteArray& report, int hidType) {
    colorInfoData d{};
    d.hidType = hidType;
    d.ledType = at(report, 6);
    d.brightness = at(report, 7) + 1;
    d.speed = at(report, 8) + 1;
    d.topR = at(report, 9);
    d.topG = at(report, 10);
    d.topB = at(report, 11);
    d.bottomR = at(report, 12);
    d.bottomG = at(report, 13);
    d.bottomB = at(report, 14);
    d.direction = at(report, 15);
    d.fullColor = at(report, 16);
    d.extra = at(report, 17);
    d.reserved = 0;
    return d;
}

QString DDeviceReportParser::lightConfigFault(const colorInfoData& setting, const lightTypeInfo& modes) {
    constexpr int kCustom = 10, kMusicalRhythm = 100;
    constexpr int kLastDirection = 7; // anticlockwise
    const bool everyKeyboardHasIt =
        setting.hidType == 0 && (setting.ledType == kCustom || setting.ledType == kMusicalRhythm);
    if (!everyKeyboardHasIt && !modes.lightTypeList.contains(setting.ledType))
        return QStringLiteral("mode %1 is not one of the keyboard's").arg(setting.ledType);
    if (setting.brightness < 1 || setting.brightness > modes.BrightnessMax + 1)
        return QStringLiteral("brightness step %1 of 1-%2")
            .arg(setting.brightness)
            .arg(modes.BrightnessMax + 1);
    if (setting.speed < 1 || setting.speed > modes.SpeedMax + 1)
        return QStringLiteral("speed step %1 of 1-%2").arg(setting.speed).arg(modes.SpeedMax + 1);
    if (setting.direction < 0 || setting.direction > kLastDirection)
        return QStringLiteral("direction %1").arg(setting.direction);
    if (setting.fullColor != 0 && setting.fullColor != 1)
        return QStringLiteral("full-colour flag %1").arg(setting.fullColor);
    return QString();
}

bool DDeviceReportParser::isSleepTimeAllowed(int lightSeconds, int keyboardSeconds) {
    return lightSeconds >= 0 && lightSeconds <= kSleepSecondsMax &&
           keyboardSeconds >= kKeyboardSleepSecondsMin && keyboardSeconds <= kSleepSecondsMax;
}

QList<QPair<int, int>> DDeviceReportParser::parseKeyMatrix(const QByteArray& report,
                                                           QMap<int, int>* columnBitMap) {
    constexpr int kColumns = 22;
    constexpr int kRows = 6; // bits 6 and 7 name no key
    QList<QPair<int, int>> keys;
    for (int c = 0; c < kColumns; ++c) {
        const int bits = at(report, kPayloadStart + c);
        if (columnBitMap)
            columnBitMap->insert(c, bits);
        for (int r = 0; r < kRows; ++r) {
            if (bits & (1 << r))
                keys.append(qMakePair(r, c));
        }
    }
    return keys;
}

void DDeviceReportParser::parseSleepTimes(const QByteArray& report, int* lightSeconds, int* keyboardSeconds) {
    if (lightSeconds)
        *lightSeconds = at(report, 9) * 256 + at(report, 10);
    if (keyboardSeconds)
        *keyboardSeconds = at(report, 11) * 256 + at(report, 12);
}

QString DDeviceReportParser::parseIdentityField(const QByteArray& report) {
    QByteArray text;
    for (int i = kPayloadStart; i <= kPayloadEnd && at(report, i) != 0; ++i)
        text.append(char(at(report, i)));
    return QString::fromLatin1(text).section(QLatin1Char(','), 4, 4);
}

QByteArray DDeviceReportParser::keyStateReport(const QByteArray& report) {
    QByteArray keys(8, '\0');
    for (int i = 0; i < 8; ++i)
        keys[i] = char(at(report, kPayloadStart + i));
    return keys;
}
