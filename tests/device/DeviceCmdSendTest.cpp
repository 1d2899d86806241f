// Every command builder of the device link, byte for byte as it reaches the transport, and the
// refused case when the keyboard is not open.
#include "DDeviceHidCmdSend.h"
#include "DHidReport.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "ReportBytes.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;

struct BuilderCase {
    const char* name;
    std::function<void(DDeviceHidCmdSend&)> call;
    QByteArray expected;
    // The one debug line the builder writes when the keyboard is not open.
    const char* refusedLine;
};

// Debug lines written while a test runs, each as it reached the log.
QStringList g_debugLines;

void collectDebugLines(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg)
        g_debugLines.append(text);
}

QByteArray fullKeyReportFromKeyboard() {
    QByteArray report(64, '\0');
    for (int i = 0; i < 64; ++i)
        report[i] = char(0x80 + i); // header and tail bytes must not leak into the echo
    report[1] = 0x05;
    return report;
}

// The debug line of each builder when the keyboard is not open.
const char* const kWriteSn = "USB serial port [Write SN] Failed ...";
const char* const kWriteKey = "USB serial port [Write Key] Failed ...";
const char* const kLightMode = "---------- *** Inquire [Light Mode] Failed *** ----------";
const char* const kSideLightMode = "---------- *** Inquire [Side Light Mode] Failed *** ----------";
const char* const kKbConfig = "---------- *** Inquire [Keyboard Light Config] Failed *** ----------";
const char* const kSideConfig = "---------- *** Inquire [Side Light Config] Failed *** ----------";
const char* const kReset = "---------- *** [Reset] Failed *** ----------";
const char* const kLockWin = "---------- *** [Lock Win] Failed *** ----------";
const char* const kSetSleep = "---------- *** [Set Sleep time] Failed *** ----------";
const char* const kCheckLayout = "USB serial port [Check keyboard layout is support custom] Failed ...";
const char* const kCheckSleep = "---------- *** [Check Sleep time] Failed *** ----------";

std::vector<BuilderCase> builderCases() {
    const QByteArray serial = "0123456789abcdef0123456789abcdef";
    QByteArray echoed = reportWith({{0, 1}, {1, 0x04}, {5, 21}});
    for (int i = 6; i <= 18; ++i)
        echoed[i] = char(0x80 + i);
    return {
        {"writeSN 32 chars", [serial](DDeviceHidCmdSend& s) { s.writeSN(QString::fromLatin1(serial)); },
         reportWithText({{0, 1}, {1, 0x15}, {5, 32}}, 6, serial), kWriteSn},
        {"writeSN short text leaves the rest 0", [](DDeviceHidCmdSend& s) { s.writeSN("AB12"); },
         reportWithText({{0, 1}, {1, 0x15}, {5, 32}}, 6, "AB12"), kWriteSn},
        {"writeSN long text keeps 32 bytes",
         [serial](DDeviceHidCmdSend& s) { s.writeSN(QString::fromLatin1(serial + "XYZXYZXYZ")); },
         reportWithText({{0, 1}, {1, 0x15}, {5, 32}}, 6, serial), kWriteSn},
        {"writeSixKey",
         [](DDeviceHidCmdSend& s) { s.writeSixKey(QByteArray("\x02\x00\x04\x05\x00\x00\x00\x29", 8)); },
         reportWith({{0, 1}, {1, 0x03}, {5, 9}, {6, 0x02}, {8, 0x04}, {9, 0x05}, {13, 0x29}}), kWriteKey},
        {"writeFullKey copies bytes 6-18",
         [](DDeviceHidCmdSend& s) { s.writeFullKey(fullKeyReportFromKeyboard()); }, echoed, kWriteKey},
        {"inquireLightMode", [](DDeviceHidCmdSend& s) { s.inquireLightMode(); },
         reportWith({{0, 1}, {1, 0x09}}), kLightMode},
        {"inquireSideLightMode", [](DDeviceHidCmdSend& s) { s.inquireSideLightMode(); },
         reportWith({{0, 1}, {1, 0x01}}), kSideLightMode},
        {"inquireKeyboardLightConfig", [](DDeviceHidCmdSend& s) { s.inquireKeyboardLightConfig(); },
         reportWith({{0, 1}, {1, 0x06}, {2, 1}}), kKbConfig},
        {"inquireSideLightConfig", [](DDeviceHidCmdSend& s) { s.inquireSideLightConfig(); },
         reportWith({{0, 1}, {1, 0x07}, {2, 1}}), kSideConfig},
        {"resetKeyboard", [](DDeviceHidCmdSend& s) { s.resetKeyboard(); },
         reportWith({{0, 1}, {1, 0x13}, {5, 1}, {6, 1}}), kReset},
        {"lockWin none", [](DDeviceHidCmdSend& s) { s.lockWin(0, 0, 0, 0); },
         reportWith({{0, 1}, {1, 0x13}, {5, 1}}), kLockWin},
        {"lockWin Win and Alt+Tab", [](DDeviceHidCmdSend& s) { s.lockWin(1, 0, 1, 0); },
         reportWith({{0, 1}, {1, 0x13}, {5, 1}, {13, 1}, {15, 1}}), kLockWin},
        {"lockWin Shift+Tab and Alt+F4", [](DDeviceHidCmdSend& s) { s.lockWin(0, 1, 0, 1); },
         reportWith({{0, 1}, {1, 0x13}, {5, 1}, {14, 1}, {16, 1}}), kLockWin},
        {"lockWin all", [](DDeviceHidCmdSend& s) { s.lockWin(1, 1, 1, 1); },
         reportWith({{0, 1}, {1, 0x13}, {5, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}}), kLockWin},
        {"setSleepTime 600/1800", [](DDeviceHidCmdSend& s) { s.setSleepTime(600, 1800); },
         reportWith({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x02}, {10, 0x58}, {11, 0x07}, {12, 0x08}}),
         kSetSleep},
        {"setSleepTime 200/300", [](DDeviceHidCmdSend& s) { s.setSleepTime(200, 300); },
         reportWith({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0x00}, {10, 0xC8}, {11, 0x01}, {12, 0x2C}}),
         kSetSleep},
        {"setSleepTime 60000/60000", [](DDeviceHidCmdSend& s) { s.setSleepTime(60000, 60000); },
         reportWith({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {9, 0xEA}, {10, 0x60}, {11, 0xEA}, {12, 0x60}}),
         kSetSleep},
        {"setSleepTime out of range is clamped", [](DDeviceHidCmdSend& s) { s.setSleepTime(-5, 70000); },
         reportWith({{0, 1}, {1, 0x13}, {2, 1}, {5, 1}, {11, 0xFF}, {12, 0xFF}}), kSetSleep},
        {"checkLayoutSupportCustom", [](DDeviceHidCmdSend& s) { s.checkLayoutSupportCustom(); },
         reportWith({{0, 1}, {1, 0x0D}}), kCheckLayout},
        {"checkSleepTime", [](DDeviceHidCmdSend& s) { s.checkSleepTime(); },
         reportWith({{0, 1}, {1, 0x13}, {2, 2}, {5, 1}}), kCheckSleep},
    };
}

// An open worker on a recording transport with its loop running.
class OpenKeyboard : public ::testing::Test {
protected:
    void SetUp() override {
        worker = std::make_unique<MainHidInterFace>(&transport, 888, "T41RGB");
        ASSERT_EQ(worker->openPath("sim:cmd"), 0);
        sender.setHidInterface(worker.get());
        worker->start();
    }
    void TearDown() override {
        worker->hidApi_Close(0);
        EXPECT_EQ(transport.transfersAfterClose(), 0);
    }
    // The reports written so far, heartbeats left out (they may come at any second).
    QList<QByteArray> written() const {
        QList<QByteArray> out;
        for (const QByteArray& r : transport.writes()) {
            if (!isHeartbeat(r))
                out.append(r);
        }
        return out;
    }
    bool waitForWritten(int n) {
        return QTest::qWaitFor([&] { return written().size() >= n; }, kWaitMs);
    }

    FakeHidTransport transport;
    std::unique_ptr<MainHidInterFace> worker;
    DDeviceHidCmdSend sender;
};

TEST_F(OpenKeyboard, EveryBuilderWritesItsReportByteForByte) {
    ASSERT_TRUE(waitForWritten(1));
    EXPECT_EQ(written().at(0), reportWith({{1, 0x14}})) << "the serial-number inquiry goes out first on open";
    int expectedCount = 1;
    for (const BuilderCase& c : builderCases()) {
        SCOPED_TRACE(c.name);
        c.call(sender);
        ++expectedCount;
        ASSERT_TRUE(waitForWritten(expectedCount));
        EXPECT_EQ(written().at(expectedCount - 1).toHex(' '), c.expected.toHex(' '));
    }
    EXPECT_EQ(written().size(), expectedCount);
}

TEST_F(OpenKeyboard, LockWinReportsQueuedAndWriteSnMakesANewSerialWhenEmpty) {
    EXPECT_EQ(sender.lockWin(0, 0, 0, 0), 0);

    // The layout check is the one builder that also logs a report it queued.
    const QtMessageHandler previous = qInstallMessageHandler(collectDebugLines);
    g_debugLines.clear();
    sender.checkLayoutSupportCustom();
    qInstallMessageHandler(previous);
    EXPECT_EQ(g_debugLines,
              QStringList{"USB serial port [Check keyboard layout is support custom] Successful ..."});

    const QString first = sender.writeSN(QString());
    const QString second = sender.writeSN("");
    for (const QString& serial : {first, second}) {
        EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(serial).hasMatch()) << serial.toStdString();
    }
    EXPECT_NE(first, second);
    ASSERT_TRUE(waitForWritten(5));
    EXPECT_EQ(written().at(3), reportWithText({{0, 1}, {1, 0x15}, {5, 32}}, 6, first.toLatin1()));
    EXPECT_EQ(written().at(4), reportWithText({{0, 1}, {1, 0x15}, {5, 32}}, 6, second.toLatin1()));
}

TEST(DeviceCmdSendRefused, NothingIsQueuedWhenTheKeyboardIsNotOpen) {
    FakeHidTransport transport;
    transport.openHandle = 0; // the open fails
    MainHidInterFace worker(&transport, 888, "T41RGB");
    EXPECT_EQ(worker.openPath("sim:gone"), -1);

    DDeviceHidCmdSend unset;
    EXPECT_EQ(unset.lockWin(1, 1, 1, 1), -1) << "no worker set reads as not open";

    DDeviceHidCmdSend sender;
    sender.setHidInterface(&worker);
    const QtMessageHandler previous = qInstallMessageHandler(collectDebugLines);
    for (const BuilderCase& c : builderCases()) {
        SCOPED_TRACE(c.name);
        for (DDeviceHidCmdSend* s : {&sender, &unset}) {
            g_debugLines.clear();
            c.call(*s);
            EXPECT_EQ(g_debugLines, QStringList{QString::fromLatin1(c.refusedLine)})
                << "one debug line, nothing else";
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(sender.lockWin(0, 0, 0, 0), -1);
    EXPECT_EQ(sender.writeSN("kept"), QString("kept")) << "the text is returned even when refused";
    EXPECT_EQ(worker.sendQueueSize(), 0);
    EXPECT_EQ(transport.count(TransportEvent::Write), 0);
}

TEST(DeviceCmdSendRefused, AClosedOrDeletedWorkerRefuses) {
    FakeHidTransport transport;
    auto worker = std::make_unique<MainHidInterFace>(&transport, 888, "T41RGB");
    ASSERT_EQ(worker->openPath("sim:x"), 0);
    DDeviceHidCmdSend sender;
    sender.setHidInterface(worker.get());
    EXPECT_EQ(sender.lockWin(1, 0, 0, 0), 0);
    worker->hidApi_Close(1);
    EXPECT_EQ(sender.lockWin(1, 0, 0, 0), -1);
    worker.reset();
    EXPECT_EQ(sender.lockWin(1, 0, 0, 0), -1) << "a deleted worker must not be called";
}

TEST(DHidReportFrames, HeartbeatAndSerialInquiryCarryReportIdZero) {
    EXPECT_EQ(DHidReport::heartbeat(), reportWith({{5, 1}}));
    EXPECT_EQ(DHidReport::serialNumberInquiry(), reportWith({{1, 0x14}}));
    EXPECT_EQ(DHidReport::keyReport(QByteArray("\x01", 1)), reportWith({{0, 1}, {1, 0x03}, {5, 9}, {6, 1}}))
        << "a short key report leaves the missing bytes 0";
    EXPECT_EQ(DHidReport::fullKeyEcho(QByteArray("\x01\x05\0\0\0\0\x11", 7)),
              reportWith({{0, 1}, {1, 0x04}, {5, 21}, {6, 0x11}}))
        << "a short device report must not be read past its end";
}

} // namespace
