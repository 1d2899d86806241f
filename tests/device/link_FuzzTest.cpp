// Reports with any byte values never crash or hang the parser or the link. The generator is
// seeded (the seed is printed, CORVYN_FUZZ_SEED repeats a run) and biased toward the commands the
// link knows, markers and zero bytes, so every branch sees hostile input.
#include "DDeviceKeyboardLink.h"
#include "DDeviceReportParser.h"
#include "DKeyReportFilter.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "link_ProfileFile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

namespace {

const int kKnown[] = {0x01, 0x02, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                      0x0B, 0x0D, 0x0E, 0x14, 0x15, 0x18, 0x19, 0x20};

class ReportGenerator {
public:
    explicit ReportGenerator(quint64 seed) : m_rng(seed) {}
    QByteArray next() {
        const quint64 shape = m_rng();
        const int size = (shape & 7) == 0 ? int((shape >> 8) % 80) : 64; // short and long reads too
        QByteArray r(size, '\0');
        char* out = r.data();
        for (int i = 0; i < size; i += 8) {
            quint64 bits = m_rng();
            for (int j = i; j < i + 8 && j < size; ++j, bits >>= 8) {
                const unsigned v = unsigned(bits & 0xFF);
                // A quarter zeros, then markers and 0xFF, the rest any value.
                out[j] = char(v < 64 ? 0 : v < 96 ? 0xA5 : v < 112 ? 0x5A : v < 128 ? 0xFF : v);
            }
        }
        if (size > 1 && (shape & 0x700) != 0)
            out[1] = char(kKnown[(shape >> 16) % (sizeof kKnown / sizeof kKnown[0])]);
        return r;
    }

private:
    std::mt19937_64 m_rng;
};

quint64 seed() {
    bool ok = false;
    const quint64 fromEnv = qEnvironmentVariable("CORVYN_FUZZ_SEED").toULongLong(&ok);
    const quint64 s = ok ? fromEnv : quint64(QDateTime::currentMSecsSinceEpoch());
    std::printf("fuzz seed %llu\n", static_cast<unsigned long long>(s));
    return s;
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

TEST(LinkFuzz, ParserTakesAnyBytes) {
    ReportGenerator gen(seed());
    QElapsedTimer clock;
    clock.start();
    long checksum = 0;
    constexpr int kReports = 2'000'000;
    DKeyReportFilter filter;
    long bad = 0;
    for (int i = 0; i < kReports; ++i) {
        const QByteArray r = gen.next();
        // Each report goes to the reader of its command, as in the link; any reader must cope.
        switch (DDeviceReportParser::command(r)) {
        case 0x0A:
        case 0x02: {
            const lightTypeInfo modes = DDeviceReportParser::parseModeList(r);
            bad += modes.lightTypeList.size() > 58 || modes.SpeedMax > 255 || modes.BrightnessMax > 255;
            break;
        }
        case 0x0E: {
            QMap<int, int> columns;
            bad += DDeviceReportParser::parseKeyMatrix(r, &columns).size() > 22 * 6 || columns.size() != 22;
            break;
        }
        case 0x15:
            bad += DDeviceReportParser::parseSerialNumber(r).size() > 32;
            break;
        case 0x07:
        case 0x08: {
            const colorInfoData c = DDeviceReportParser::parseLightConfig(r, 0);
            bad += c.brightness < 1 || c.brightness > 256 || c.extra > 255;
            break;
        }
        case 0x14: {
            int light = 0, keyboard = 0;
            DDeviceReportParser::parseSleepTimes(r, &light, &keyboard);
            bad += light < 0 || light > 65535 || keyboard < 0 || keyboard > 65535;
            break;
        }
        case 0x0D:
            checksum += DDeviceReportParser::parseIdentityField(r).size();
            break;
        case 0x04:
            for (const auto& t : filter.takeReport(DDeviceReportParser::keyStateReport(r)))
                filter.updateKeyReport(t.code, t.pressed);
            bad += filter.outKeyCount() < 2 || filter.outKeyCount() > 8;
            break;
        default:
            checksum += DDeviceReportParser::parseStatus(r).electricity;
            break;
        }
    }
    EXPECT_EQ(bad, 0);
    std::printf("%d reports parsed in %lld ms (checksum %ld)\n", kReports, clock.elapsed(), checksum);
}

TEST(LinkFuzz, LinkTakesAnyReport) {
    ReportGenerator gen(seed() + 1);
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    {
        // A link never shown: every report, none reaching a profile or a keyboard.
        DDeviceKeyboardLink link;
        link.setDongleStatusEnabled(true);
        for (int i = 0; i < 300'000; ++i) {
            const QByteArray r = gen.next();
            link.onHidDataArrived(r, r.size(), 888);
            if (i % 1000 == 0)
                link.onHidSNDataArrived(r, "T41RGB");
        }
        EXPECT_LE(link.getSupportKeyList().size(), 22 * 6);
    }
    {
        // An open link: its answers to random reports (filtered keys, full-key echoes, new serial
        // numbers, inquiries) go to a running worker.
        FakeHidTransport transport;
        DDeviceKeyboardLink link(&transport);
        hidStructInfoAll record;
        std::strcpy(record.hidPath, "sim:fuzz");
        std::strcpy(record.hidName, "T41RGB");
        link.initHid(record);
        ASSERT_TRUE(link.getHidInterface()->isRunning());
        link.setDongleStatusEnabled(true);
        for (int i = 0; i < 200'000; ++i) {
            const QByteArray r = gen.next();
            link.onHidDataArrived(r, r.size(), 888);
            if (i % 1000 == 0)
                link.onHidSNDataArrived(r, "T41RGB");
        }
        EXPECT_EQ(link.getSerialNumber().size(), 32) << "whatever arrived, the link holds a serial number";
        EXPECT_TRUE(link.getHidInterface()->isRunning());
        EXPECT_GT(transport.count(TransportEvent::Write), 0);
    }
    {
        // A shown link of a keyboard whose mode lists are known: random light settings, and among
        // them some the keyboard can have. Only those reach the file, so it keeps its shape: at
        // most one item per mode of the lists, every value in range.
        LinkProfileFile profile;
        ASSERT_TRUE(profile.ok());
        FakeHidTransport transport;
        DDeviceKeyboardLink link(&transport);
        hidStructInfoAll record;
        std::strcpy(record.hidPath, "sim:fuzz-lists");
        std::strcpy(record.hidName, "T41RGB");
        link.initHid(record);
        link.setXmlPath(profile.path());
        // The serial number's answer starts the chain that asks for the mode lists.
        QByteArray serial(64, '\0');
        serial[1] = 0x15;
        std::memset(serial.data() + 6, 'a', 32);
        link.onHidSNDataArrived(serial, "T41RGB");
        QByteArray modes(64, '\0');
        modes[1] = 0x0A;
        const QList<int> kbModes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};
        for (int i = 0; i < kbModes.size(); ++i)
            modes[6 + i] = char(kbModes[i]);
        modes[6 + kbModes.size()] = char(0xA5);
        modes[7 + kbModes.size()] = 4;
        modes[8 + kbModes.size()] = 4;
        link.onHidDataArrived(modes, 64, 888);
        modes.fill('\0');
        modes[1] = 0x02;
        for (int i = 0; i < 6; ++i)
            modes[6 + i] = char(i);
        modes[12] = char(0xA5);
        modes[13] = 4;
        modes[14] = 4;
        link.onHidDataArrived(modes, 64, 888);
        // The page's first store switches storing on.
        QByteArray first(64, '\0');
        first[1] = 0x07;
        link.onHidDataArrived(first, 64, 888);
        link.saveLightInfo(0);
        int announced = 0;
        QObject::connect(&link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend,
                         [&announced](int, int) { ++announced; });
        std::mt19937 pick(seed() + 2);
        for (int i = 0; i < 20000; ++i) {
            QByteArray r = gen.next();
            const int command = DDeviceReportParser::command(r);
            if (command == 0x0A || command == 0x02)
                continue; // the lists stay those above
            if (i % 40 == 0) {
                // One the keyboard can have: a mode of its list, steps and codes in range.
                r = DDeviceReportParser::normalized(r);
                const bool side = pick() % 2;
                r[1] = char(side ? 0x08 : 0x07);
                r[6] = char(side ? int(pick() % 6) : kbModes.at(int(pick() % unsigned(kbModes.size()))));
                r[7] = char(pick() % 5);
                r[8] = char(pick() % 5);
                r[15] = char(pick() % 8);
                r[16] = char(pick() % 2);
            }
            link.onHidDataArrived(r, r.size(), 888);
        }
        EXPECT_GT(announced, 0) << "the settings the keyboard can have were stored and announced";
        EXPECT_EQ(CDravikXML_CheckStoreFile(profile.path()), 0) << "the profile file is still a valid store";
        int items = 0;
        for (int hidType = 0; hidType < 2; ++hidType) {
            for (int ledType = 0; ledType < 256; ++ledType) {
                colorInfoData c{};
                if (!CDravikXML_SelectProfileColorDataInfo(profile.path(), "1", hidType, ledType, &c))
                    continue;
                ++items;
                EXPECT_TRUE(hidType == 0 ? kbModes.contains(ledType) : ledType < 6)
                    << hidType << "/" << ledType;
                EXPECT_TRUE(c.brightness >= 1 && c.brightness <= 5 && c.speed >= 1 && c.speed <= 5 &&
                            c.direction >= 0 && c.direction <= 7 && (c.fullColor == 0 || c.fullColor == 1))
                    << hidType << "/" << ledType;
            }
        }
        EXPECT_LE(items, kbModes.size() + 6);
    }
    qInstallMessageHandler(previous);
}

} // namespace
