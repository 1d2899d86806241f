// Reads the keyboard's 64-byte reports into values, without a thread or a keyboard. Every
// function accepts any bytes: a report shorter than 64 bytes reads as if padded with zeros.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include "dravik_sdk.h"
#include "lightTypeInfo.h"

class DDeviceReportParser {
public:
    // Status report 0x01.
    struct Status {
        bool valid = false; // byte 5 not 0; otherwise the report is dropped
        bool keyFilterOn = false;
        int chargingStatus = 0;
        int electricity = 0;
        int keyboardMode = 0; // 1 through a receiver, 0 USB
        int dongleStatus = 0; // 1: no keyboard reachable through the receiver
        int downloadStatus = 0;
    };

    static constexpr int kReportSize = 64;
    static constexpr int kSerialLength = 32;

    // The report as exactly 64 bytes (cut or zero-padded).
    static QByteArray normalized(const QByteArray& report);
    static int command(const QByteArray& report);

    static Status parseStatus(const QByteArray& report);
    // Bytes 6-37 as Latin-1 up to the first 0 byte.
    static QString parseSerialNumber(const QByteArray& report);
    // A serial number is kept only when it has exactly 32 characters.
    static bool isSerialNumberKept(const QString& serialNumber);
    // Mode lists 0x0A and 0x02: modes up to the first 0xA5/0x5A marker, then SpeedMax and
    // BrightnessMax after the markers.
    static lightTypeInfo parseModeList(const QByteArray& report);
    // Light settings 0x07 (hidType 0) and 0x08 (hidType 1).
    static colorInfoData parseLightConfig(const QByteArray& report, int hidType);
    // What in a reported light setting its target cannot have, empty when it has all of it: a
    // mode of the target's list (the keyboard light also has Custom and Musical Rhythm, which the
    // program offers and sets on every keyboard), brightness and speed steps up to the target's
    // maxima, a direction code and a full-colour flag. Every byte of a noisy report would
    // otherwise become a light item of its own in the profile.
    static QString lightConfigFault(const colorInfoData& setting, const lightTypeInfo& modes);
    // The sleep times the program sets, in seconds: the light at any time up to 1000 minutes, the
    // keyboard after five minutes at the earliest.
    static constexpr int kSleepSecondsMax = 60000;
    static constexpr int kKeyboardSleepSecondsMin = 300;
    // Sleep times the program itself could have set.
    static bool isSleepTimeAllowed(int lightSeconds, int keyboardSeconds);
    // Custom-light slots of a keyboard: 0 and 1 are chosen on the lighting page, 2 is the light
    // engine's.
    static constexpr int kCustomLightSlots = 3;
    // Answer 0x0E: fills columnBitMap (column 0-21 to its byte) and returns (row, column) of
    // every key whose bit 0-5 is set, column by column.
    static QList<QPair<int, int>> parseKeyMatrix(const QByteArray& report, QMap<int, int>* columnBitMap);
    // Answer 0x14 with byte 2 = 2: the light and keyboard sleep times in seconds.
    static void parseSleepTimes(const QByteArray& report, int* lightSeconds, int* keyboardSeconds);
    // Report 0x0D: the fifth comma-separated field of the text from byte 6.
    static QString parseIdentityField(const QByteArray& report);
    // The 8-byte key report of 0x04 (bytes 6-13).
    static QByteArray keyStateReport(const QByteArray& report);
};
