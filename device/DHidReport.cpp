#include "DHidReport.h"

#include <algorithm>

namespace {

constexpr int kPayload = 6;

void putBigEndian16(QByteArray& report, int at, int value) {
    const int clamped = std::clamp(value, 0, 0xFFFF);
    report[at] = char((clamped >> 8) & 0xFF);
    report[at + 1] = char(clamped & 0xFF);
}

// The first maxLength bytes of bytes at the payload's start; the rest of the report stays as it is.
void putPayload(QByteArray& report, const QByteArray& bytes, int maxLength) {
    std::copy_n(bytes.constData(), std::min<int>(bytes.size(), maxLength), report.data() + kPayload);
}

} // namespace

QByteArray DHidReport::command(unsigned char reportId, unsigned char cmd, unsigned char selector,
                               unsigned char lengthByte) {
    QByteArray report(size, '\0');
    report[0] = char(reportId);
    report[1] = char(cmd);
    report[2] = char(selector);
    report[5] = char(lengthByte);
    return report;
}

QByteArray DHidReport::heartbeat() {
    return command(0, CmdHeartbeat, 0, 1);
}

QByteArray DHidReport::serialNumberInquiry() {
    return command(0, CmdSerialNumberInquiry, 0, 0);
}

QByteArray DHidReport::inquireSideLightMode() {
    return command(1, CmdInquireSideLightMode, 0, 0);
}

QByteArray DHidReport::inquireKeyboardLightConfig() {
    return command(1, CmdKeyboardLight, 1, 0);
}

QByteArray DHidReport::inquireSideLightConfig() {
    return command(1, CmdSideLight, 1, 0);
}

bool DHidReport::changesLight(const unsigned char* report) {
    const unsigned char cmd = report[1];
    const unsigned char selector = report[2];
    if (cmd == CmdKeyboardLight || cmd == CmdSideLight)
        return selector == 0; // 1 asks for the setting
    if (cmd == CmdCustomLeds)
        return true;
    return cmd == CmdKeyboardSettings && selector == 0 && report[6] == 1;
}

QByteArray DHidReport::lightSetting(const char* report) {
    constexpr int kSettingAt = 6;
    constexpr int kSettingBytes = 12;
    return QByteArray(report + kSettingAt, kSettingBytes);
}

QByteArray DHidReport::inquireLightMode() {
    return command(1, CmdInquireLightMode, 0, 0);
}

QByteArray DHidReport::checkLayout() {
    return command(1, CmdCheckLayout, 0, 0);
}

QByteArray DHidReport::keyReport(const QByteArray& keys) {
    QByteArray report = command(1, CmdKeyReport, 0, 9);
    putPayload(report, keys, 8);
    return report;
}

QByteArray DHidReport::fullKeyEcho(const QByteArray& deviceReport) {
    QByteArray report = command(1, CmdFullKeyEcho, 0, 21);
    // The keyboard's report has the same layout: its payload bytes 6-18 go back in place.
    putPayload(report, deviceReport.mid(kPayload), 13);
    return report;
}

QByteArray DHidReport::reset() {
    QByteArray report = command(1, CmdKeyboardSettings, 0, 1);
    report[6] = 1;
    return report;
}

QByteArray DHidReport::keyLocks(int winKey, int shiftTab, int altTab, int altF4) {
    QByteArray report = command(1, CmdKeyboardSettings, 0, 1);
    int at = 13;
    for (const int flag : {winKey, shiftTab, altTab, altF4})
        report[at++] = char(flag != 0 ? 1 : 0);
    return report;
}

QByteArray DHidReport::writeSleepTime(int lightSeconds, int keyboardSeconds) {
    QByteArray report = command(1, CmdKeyboardSettings, 1, 1);
    putBigEndian16(report, 9, lightSeconds);
    putBigEndian16(report, 11, keyboardSeconds);
    return report;
}

QByteArray DHidReport::readSleepTime() {
    return command(1, CmdKeyboardSettings, 2, 1);
}

QByteArray DHidReport::writeSerialNumber(const QByteArray& serial8Bit) {
    QByteArray report = command(1, CmdWriteSerialNumber, 0, 32);
    putPayload(report, serial8Bit, 32);
    return report;
}
