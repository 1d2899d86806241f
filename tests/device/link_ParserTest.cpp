// The keyboard's reports read into values: tables written from the report layouts.
#include "DDeviceReportParser.h"
#include "ReportBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray withPayload(int cmd, const std::vector<int>& payload, int at = 6) {
    QByteArray r = reportWith({{0, 0}, {1, cmd}, {5, 1}});
    for (size_t i = 0; i < payload.size() && at + int(i) < 64; ++i)
        r[at + int(i)] = char(payload[i]);
    return r;
}

struct ModeCase {
    const char* name;
    std::vector<int> payload;
    QList<int> modes;
    int speedMax;
    int brightnessMax;
};

TEST(LinkParser, ModeLists) {
    std::vector<int> noMarker(58);
    for (int i = 0; i < 58; ++i)
        noMarker[size_t(i)] = i + 1;
    QList<int> noMarkerModes;
    for (int i = 0; i < 58; ++i)
        noMarkerModes << i + 1;
    std::vector<int> markerLast(57, 3);
    markerLast.push_back(0xA5); // byte 63: no room for the counts
    std::vector<int> countsCut(56, 3);
    countsCut.push_back(0x5A);
    countsCut.push_back(9); // byte 63 holds SpeedMax, BrightnessMax lies beyond
    const ModeCase cases[] = {
        {"marker A5", {0, 1, 2, 0xA5, 4, 6}, {0, 1, 2}, 4, 6},
        {"marker 5A", {0, 1, 2, 0x5A, 4, 6}, {0, 1, 2}, 4, 6},
        {"two markers in a row", {0, 1, 2, 0xA5, 0x5A, 4, 6}, {0, 1, 2}, 4, 6},
        {"no side light: marker first", {0xA5, 4, 4}, {}, 4, 4},
        {"keyboard list with 100", {0, 1, 2, 3, 100, 0xA5, 5, 5}, {0, 1, 2, 3, 100}, 5, 5},
        {"no marker: all 58 bytes", noMarker, noMarkerModes, 0, 0},
        {"marker in the last byte", markerLast, QList<int>() << QVector<int>(57, 3).toList(), 0, 0},
        {"counts cut by the end", countsCut, QList<int>() << QVector<int>(56, 3).toList(), 9, 0},
    };
    for (const ModeCase& c : cases) {
        for (int cmd : {0x0A, 0x02}) {
            const lightTypeInfo info = DDeviceReportParser::parseModeList(withPayload(cmd, c.payload));
            EXPECT_EQ(info.lightTypeList, c.modes) << c.name;
            EXPECT_EQ(info.SpeedMax, c.speedMax) << c.name;
            EXPECT_EQ(info.BrightnessMax, c.brightnessMax) << c.name;
        }
    }
    // A list without a marker keeps its zeros: the whole payload is the list.
    EXPECT_EQ(DDeviceReportParser::parseModeList(withPayload(0x02, {1, 2})).lightTypeList.size(), 58);
}

TEST(LinkParser, LightSettingReports) {
    const QByteArray r = withPayload(0x07, {2, 3, 2, 255, 0, 0, 0, 0, 255, 1, 1, 0});
    const colorInfoData kb = DDeviceReportParser::parseLightConfig(r, 0);
    const std::vector<int> got = {kb.hidType,   kb.ledType,   kb.brightness, kb.speed,   kb.topR,
                                  kb.topG,      kb.topB,      kb.bottomR,    kb.bottomG, kb.bottomB,
                                  kb.direction, kb.fullColor, kb.extra,      kb.reserved};
    EXPECT_EQ(got, (std::vector<int>{0, 2, 4, 3, 255, 0, 0, 0, 0, 255, 1, 1, 0, 0}));

    const colorInfoData side =
        DDeviceReportParser::parseLightConfig(withPayload(0x08, {5, 255, 255, 1, 2, 3, 4, 5, 6, 7, 1, 9}), 1);
    EXPECT_EQ(side.hidType, 1);
    EXPECT_EQ(side.ledType, 5);
    EXPECT_EQ(side.brightness, 256) << "byte + 1, never wrapped";
    EXPECT_EQ(side.speed, 256);
    EXPECT_EQ(side.bottomB, 6);
    EXPECT_EQ(side.direction, 7);
    EXPECT_EQ(side.extra, 9);
}

TEST(LinkParser, StatusReports) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> bytes;
        bool valid, filter;
        int charging, battery, mode, dongle, download;
    };
    const Case cases[] = {
        {"byte 5 zero: dropped", {{6, 1}, {10, 50}}, false, true, 0, 50, 0, 0, 0},
        {"wired, charging, 80 %", {{5, 8}, {9, 1}, {10, 80}}, true, false, 1, 80, 0, 0, 0},
        {"filter on only for 1", {{5, 8}, {6, 2}}, true, false, 0, 0, 0, 0, 0},
        {"filter on", {{5, 8}, {6, 1}, {9, 2}, {10, 100}}, true, true, 2, 100, 0, 0, 0},
        {"receiver, keyboard away", {{5, 8}, {11, 1}, {12, 1}}, true, false, 0, 0, 1, 1, 0},
        {"receiver, keyboard back", {{5, 8}, {11, 1}, {12, 0}, {10, 64}}, true, false, 0, 64, 1, 0, 0},
        {"download ok", {{5, 8}, {13, 1}}, true, false, 0, 0, 0, 0, 1},
        {"download failed, all bytes high",
         {{5, 255}, {9, 255}, {10, 255}, {11, 255}, {12, 255}, {13, 2}},
         true,
         false,
         255,
         255,
         255,
         255,
         2},
    };
    for (const Case& c : cases) {
        QByteArray r = reportWith({{1, 0x01}});
        for (const auto& [i, v] : c.bytes)
            r[i] = char(v);
        const auto s = DDeviceReportParser::parseStatus(r);
        EXPECT_EQ(s.valid, c.valid) << c.name;
        EXPECT_EQ(s.keyFilterOn, c.filter) << c.name;
        EXPECT_EQ(s.chargingStatus, c.charging) << c.name;
        EXPECT_EQ(s.electricity, c.battery) << c.name;
        EXPECT_EQ(s.keyboardMode, c.mode) << c.name;
        EXPECT_EQ(s.dongleStatus, c.dongle) << c.name;
        EXPECT_EQ(s.downloadStatus, c.download) << c.name;
    }
}

TEST(LinkParser, KeyMatrix) {
    QByteArray r = reportWith({{1, 0x0E}});
    r[6 + 3] = char(0x21);  // rows 0 and 5 of column 3
    r[6 + 11] = char(0xE0); // row 5 of column 11; bits 6 and 7 name no key
    r[6 + 21] = char(0x02); // row 1 of the last column
    r[6 + 22] = char(0xFF); // beyond the 22 columns
    QMap<int, int> columns;
    const auto keys = DDeviceReportParser::parseKeyMatrix(r, &columns);
    const QList<QPair<int, int>> expected = {{0, 3}, {5, 3}, {5, 11}, {1, 21}};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(columns.size(), 22);
    EXPECT_EQ(columns.value(3), 0x21);
    EXPECT_EQ(columns.value(11), 0xE0);
    EXPECT_EQ(columns.value(0), 0);
    EXPECT_FALSE(columns.contains(22));

    QByteArray full = reportWith({{1, 0x0E}});
    for (int c = 0; c < 22; ++c)
        full[6 + c] = char(0xFF);
    EXPECT_EQ(DDeviceReportParser::parseKeyMatrix(full, nullptr).size(), 22 * 6);
}

TEST(LinkParser, SleepTimesAreBigEndianSeconds) {
    struct Case {
        int b9, b10, b11, b12, light, keyboard;
    };
    const Case cases[] = {
        {0x01, 0x2C, 0x02, 0x58, 300, 600}, {0, 0, 0, 59, 0, 59}, {0xFF, 0xFF, 0xFF, 0xFF, 65535, 65535}};
    for (const Case& c : cases) {
        int light = -1, keyboard = -1;
        DDeviceReportParser::parseSleepTimes(
            reportWith({{1, 0x14}, {2, 2}, {9, c.b9}, {10, c.b10}, {11, c.b11}, {12, c.b12}}), &light,
            &keyboard);
        EXPECT_EQ(light, c.light);
        EXPECT_EQ(keyboard, c.keyboard);
    }
}

TEST(LinkParser, SerialNumberRule) {
    const QByteArray exact = "0123456789abcdef0123456789ABCDEF";
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        bool kept;
    };
    QByteArray withNul = exact;
    withNul[10] = '\0';
    QByteArray nonAscii = exact;
    nonAscii[0] = char(0xE9);
    const Case cases[] = {
        {"exactly 32", exact, QString::fromLatin1(exact), true},
        {"31 characters", exact.left(31), QString::fromLatin1(exact.left(31)), false},
        {"NUL inside", withNul, QString::fromLatin1(exact.left(10)), false},
        {"empty", QByteArray(), QString(), false},
        {"non-ASCII byte read as Latin-1", nonAscii, QString::fromLatin1(nonAscii), true},
    };
    for (const Case& c : cases) {
        QByteArray r = reportWith({{1, 0x15}, {5, 32}});
        r.replace(6, c.bytes.size(), c.bytes);
        r[38] = 'X'; // byte 38 is not part of the serial number
        const QString text = DDeviceReportParser::parseSerialNumber(r);
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(DDeviceReportParser::isSerialNumberKept(text), c.kept) << c.name;
    }
}

TEST(LinkParser, IdentityTextFifthField) {
    const struct {
        QByteArray text;
        QString field;
    } cases[] = {
        {"CVK32F1,01,keyboard,0x1234,T41RGB,1.02", "T41RGB"},
        {"a,b,c", ""},
        {"a,b,c,d,e", "e"},
        {"", ""},
    };
    for (const auto& c : cases) {
        QByteArray r = reportWith({{1, 0x0D}});
        r.replace(6, c.text.size(), c.text);
        EXPECT_EQ(DDeviceReportParser::parseIdentityField(r), c.field) << c.text.constData();
    }
    QByteArray unterminated = reportWith({{1, 0x0D}});
    for (int i = 6; i < 64; ++i)
        unterminated[i] = (i % 5 == 0) ? ',' : 'x';
    EXPECT_EQ(DDeviceReportParser::parseIdentityField(unterminated).size(), 4);
}

TEST(LinkParser, ShortReportsReadAsZeroPadded) {
    const QByteArray shortReport("\x00\x01\x00\x00\x00\x08\x01", 7);
    EXPECT_EQ(DDeviceReportParser::normalized(shortReport).size(), 64);
    const auto s = DDeviceReportParser::parseStatus(shortReport);
    EXPECT_TRUE(s.valid);
    EXPECT_TRUE(s.keyFilterOn);
    EXPECT_EQ(s.electricity, 0);
    EXPECT_TRUE(DDeviceReportParser::parseModeList(QByteArray()).lightTypeList.size() == 58);
    EXPECT_EQ(DDeviceReportParser::normalized(QByteArray(100, 'a')).size(), 64);
}

} // namespace
