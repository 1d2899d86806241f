// The 64-byte command reports of the device link, built without any thread or device so that
// every byte can be checked on its own. Layout: byte 0 report id, 1 command, 2 selector, 3 zero,
// 4 packet number, 5 length byte, 6-63 payload; every byte not set stays 0.
#pragma once

#include <QByteArray>

class DHidReport {
public:
    static constexpr int size = 64;

    // Command bytes of the reports built here (host to keyboard).
    enum Command : unsigned char {
        CmdHeartbeat = 0x00,
        CmdInquireSideLightMode = 0x01,
        CmdKeyReport = 0x03,
        CmdFullKeyEcho = 0x04,
        CmdKeyboardLight = 0x06,
        CmdSideLight = 0x07,
        CmdCustomLeds = 0x08,
        CmdInquireLightMode = 0x09,
        CmdCheckLayout = 0x0D,
        CmdColorStream = 0x0E,
        CmdKeyboardSettings = 0x13,
        CmdSerialNumberInquiry = 0x14,
        CmdWriteSerialNumber = 0x15,
    };
    // The keyboard's answer carrying its serial number.
    static constexpr unsigned char DeviceSerialNumber = 0x15;

    // 64 zero bytes with the header filled in.
    static QByteArray command(unsigned char reportId, unsigned char cmd, unsigned char selector,
                              unsigned char lengthByte);

    static QByteArray heartbeat();
    static QByteArray serialNumberInquiry();
    static QByteArray inquireSideLightMode();
    static QByteArray inquireKeyboardLightConfig();
    static QByteArray inquireSideLightConfig();
    static QByteArray inquireLightMode();
    static QByteArray checkLayout();
    // An 8-byte keyboard report (modifier bits, reserved, six key codes) at bytes 6-13; missing
    // bytes stay 0, extra bytes are ignored.
    static QByteArray keyReport(const QByteArray& keys);
    // Bytes 6-18 of a received full-key report echoed back; a short report leaves the rest 0.
    static QByteArray fullKeyEcho(const QByteArray& deviceReport);
    static QByteArray reset();
    // Lock flags in this order: Windows key, Shift+Tab, Alt+Tab, Alt+F4; any non-zero flag is sent as 1.
    static QByteArray keyLocks(int winKey, int shiftTab, int altTab, int altF4);
    // Seconds, each clamped to 0..65535 and sent high byte first.
    static QByteArray writeSleepTime(int lightSeconds, int keyboardSeconds);
    static QByteArray readSleepTime();
    // The first 32 bytes of the 8-bit serial-number text at bytes 6-37.
    static QByteArray writeSerialNumber(const QByteArray& serial8Bit);

    // Whether a host report changes the keyboard's light: a keyboard or side light setting, custom
    // LEDs, or a reset.
    static bool changesLight(const unsigned char* report);
    // The setting a light report carries, the host's write or the keyboard's answer alike: mode,
    // brightness, speed, colours and direction, bytes 6-17.
    static QByteArray lightSetting(const char* report);
};
