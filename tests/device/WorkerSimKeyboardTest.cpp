// A worker on the real SDK path to the software keyboard: the serial number and the heartbeat
// answers arrive, an answer cut short is lost rather than filled up, and a keyboard unplugged
// mid-stream neither hangs nor crashes the worker.
#include "DDeviceHidCmdSend.h"
#include "MainHidInterFace.h"
#include "ReportLog.h"
#include "SimRig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 20000;
const QString kSerial = "00112233445566778899aabbccddeeff";

TEST(WorkerSimKeyboard, SerialHeartbeatAndUnplugMidStream) {
    SimRig keyboard(SimKeyboardRig::Trace::On); // its folder is the SDK's
    ASSERT_TRUE(keyboard.add("kb1", "PL215BTRGB", QStringList{"--serial", kSerial}));

    MainHidInterFace worker(888, "PL215BTRGB");
    ReportLog log(&worker);
    ASSERT_EQ(worker.openPath(SimRig::pathOf("kb1")), 0);
    worker.start();

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.serials.size() >= 1; }, kWaitMs));
    EXPECT_EQ(log.serials.at(0).data.mid(6, 32), kSerial.toLatin1());
    EXPECT_EQ(log.serials.at(0).hidName, QString("PL215BTRGB"));

    // Two heartbeats answered with a status report (byte 5 not 0).
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(0x01) >= 2; }, kWaitMs));

    DDeviceHidCmdSend sender;
    sender.setHidInterface(&worker);
    sender.checkSleepTime();
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(0x14) >= 1; }, kWaitMs));

    // A colour stream and ordinary reports keep flowing while the keyboard is pulled.
    worker.setLightQueueEnabled(true);
    QByteArray packet(64, '\0');
    packet[0] = 1;
    packet[1] = 0x0E;
    packet[5] = 54;
    QTimer stream;
    QObject::connect(&stream, &QTimer::timeout, [&] {
        for (int i = 0; i < 11; ++i) {
            packet[4] = char(i);
            worker.sendLightHidBuff(reinterpret_cast<const unsigned char*>(packet.constData()));
        }
        sender.checkSleepTime();
    });
    stream.start(10);
    QTest::qWait(300);
    EXPECT_EQ(keyboard.control("kb1", "unplug").left(2), QString("ok"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keyboard.plugged("kb1"); }, kWaitMs));
    QTest::qWait(500);
    EXPECT_TRUE(worker.isRunning()) << "the loop goes on until the link closes it";
    stream.stop();

    QElapsedTimer closing;
    closing.start();
    EXPECT_EQ(worker.hidApi_Close(0), 0);
    EXPECT_TRUE(worker.isFinished());
    EXPECT_LT(closing.elapsed(), 5000) << "closing a vanished keyboard must not hang";

    // Plugged again, a new worker opens it and gets its serial number.
    EXPECT_EQ(keyboard.control("kb1", "plug").left(2), QString("ok"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return keyboard.plugged("kb1"); }, kWaitMs));
    MainHidInterFace again(888, "PL215BTRGB");
    ReportLog logAgain(&again);
    ASSERT_EQ(again.openPath(SimRig::pathOf("kb1")), 0);
    again.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logAgain.serials.size() >= 1; }, kWaitMs));
    again.hidApi_Close(0);

    // The keyboard saw the serial inquiry with report id 0 and the heartbeat, as sent.
    QFile trace(keyboard.tracePath("kb1"));
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QByteArray lines = trace.readAll();
    const QByteArray serialInquiry = "0014" + QByteArray(124, '0');
    const QByteArray heartbeatHex = "0000000000"
                                    "01" +
                                    QByteArray(116, '0');
    EXPECT_TRUE(lines.contains(serialInquiry));
    EXPECT_TRUE(lines.contains(heartbeatHex));
}

// An answer that arrives cut short is lost, not handed on filled up with zeros: a serial number
// cut off after 14 characters would otherwise read as a short number, and the keyboard would be
// given a new one (and lose the folder of its profiles). The reports after it arrive whole.
TEST(WorkerSimKeyboard, AnAnswerCutShortReachesNobody) {
    SimRig keyboard;
    ASSERT_TRUE(keyboard.add("kb1", "T41RGB",
                             QStringList{"--serial", kSerial, "--control", "fault short 0x14 1 20"}));
    MainHidInterFace worker(888, "T41RGB");
    ReportLog log(&worker);
    ASSERT_EQ(worker.openPath(SimRig::pathOf("kb1")), 0);
    worker.start();
    // The heartbeats' answers come through; the cut serial number does not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.count(0x01) >= 2; }, kWaitMs));
    EXPECT_TRUE(log.serials.isEmpty()) << log.serials.value(0).data.mid(6, 32).constData();

    QByteArray inquiry(64, '\0');
    inquiry[1] = 0x14;
    ASSERT_EQ(worker.sendHidBuff(reinterpret_cast<const unsigned char*>(inquiry.constData())), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.serials.size() >= 1; }, kWaitMs));
    EXPECT_EQ(log.serials.at(0).data.mid(6, 32), kSerial.toLatin1());
    worker.hidApi_Close(0);
}

} // namespace
