// The keyboard link against the software keyboard: the start-up chain in the keyboard's trace and
// the link ready within the device page's 1300 ms wait, the serial-number rule with the new
// number persisted by the keyboard, a receiver whose keyboard comes and goes, and key-state
// reports answered through the locks end to end.
#include "DDeviceKeyboardLink.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "link_ProfileFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
constexpr int kPageReadyWaitMs = 1300; // the device page's wait for a new link
const QByteArray kSerial = "00112233445566778899aabbccddeeff";

struct TraceEntry {
    bool in; // host to keyboard
    int cmd;
    int selector;
    QByteArray report;
};

QList<TraceEntry> readTrace(const QString& path) {
    QList<TraceEntry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (o.isEmpty())
            continue;
        const QByteArray report = QByteArray::fromHex(o.value("hex").toString().toLatin1());
        if (report.size() < 3)
            continue;
        out.append({o.value("dir").toString() == "in", static_cast<unsigned char>(report[1]),
                    static_cast<unsigned char>(report[2]), report});
    }
    return out;
}

// Index of the first entry after `from` matching direction and command, -1 when none.
int find(const QList<TraceEntry>& trace, bool in, int cmd, int from = 0) {
    for (int i = from; i < trace.size(); ++i) {
        if (trace[i].in == in && trace[i].cmd == cmd)
            return i;
    }
    return -1;
}

int countEntries(const QList<TraceEntry>& trace, bool in, int cmd) {
    int n = 0;
    for (const TraceEntry& e : trace)
        n += (e.in == in && e.cmd == cmd) ? 1 : 0;
    return n;
}

hidStructInfoAll record(const QString& path, const char* model) {
    hidStructInfoAll r;
    std::strncpy(r.hidPath, path.toLatin1().constData(), sizeof r.hidPath - 1);
    std::strncpy(r.hidName, model, sizeof r.hidName - 1);
    return r;
}

QJsonObject dump(SimRig& keyboard) {
    const QString reply = keyboard.control("kb", "dump");
    return QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
}

class LinkSimKeyboard : public ::testing::Test {
protected:
    // Keyboard "kb" in a rig whose folder is the SDK's.
    std::unique_ptr<SimRig> start(const char* model, const QStringList& args) {
        auto keyboard = std::make_unique<SimRig>(SimKeyboardRig::Trace::On);
        if (!keyboard->add("kb", model, args))
            return nullptr;
        return keyboard;
    }
};

TEST_F(LinkSimKeyboard, StartUpChainOrderAndReadiness) {
    auto keyboard = start("T41RGB", {"--serial", kSerial});
    ASSERT_TRUE(keyboard);
    DDeviceKeyboardLink link;
    QElapsedTimer clock;
    clock.start();
    link.initHid(record(SimRig::pathOf("kb"), "T41RGB"));
    // What the device page does after creating a link: wait until it is ready, at most 1300 ms.
    const bool ready = QTest::qWaitFor([&] { return link.isReady(); }, kPageReadyWaitMs);
    const qint64 readyMs = clock.elapsed();
    ASSERT_TRUE(ready) << "not ready within the device page's wait";
    std::printf("link ready after %lld ms\n", static_cast<long long>(readyMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.getSupportKeyList().isEmpty(); }, kWaitMs));

    EXPECT_EQ(link.getSerialNumber(), QString::fromLatin1(kSerial));
    QList<int> kbModes;
    for (int m = 0; m <= 16; ++m) {
        if (m != 13)
            kbModes << m;
    }
    kbModes << 100;
    EXPECT_EQ(link.getKbLightTypeInfo().lightTypeList, kbModes);
    EXPECT_EQ(link.getKbLightTypeInfo().SpeedMax, 4);
    EXPECT_EQ(link.getKbLightTypeInfo().BrightnessMax, 4);
    EXPECT_EQ(link.getSideLightTypeInfo().lightTypeList, (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(link.isKbLightConfigValid());
    EXPECT_TRUE(link.isSideLightConfigValid());
    EXPECT_TRUE(link.getSupportKeyList().contains(qMakePair(5, 11))) << "the Fn key is fixed on the FN layer";

    const QList<TraceEntry> trace = readTrace(keyboard->tracePath("kb"));
    const int snInquiry = find(trace, true, 0x14);
    const int snAnswer = find(trace, false, 0x15, snInquiry);
    const int kbLight = find(trace, true, 0x06, snAnswer);
    const int sideLight = find(trace, true, 0x07, kbLight);
    const int modes = find(trace, true, 0x09, sideLight);
    const int kbLightAnswer = find(trace, false, 0x07, kbLight);
    const int sideLightAnswer = find(trace, false, 0x08, sideLight);
    const int modesAnswer = find(trace, false, 0x0A, modes);
    const int sideModes = find(trace, true, 0x01, modesAnswer);
    const int sideModesAnswer = find(trace, false, 0x02, sideModes);
    const int layout = find(trace, true, 0x0D, sideModesAnswer);
    const int layoutAnswer = find(trace, false, 0x0E, layout);
    for (int i : {snInquiry, snAnswer, kbLight, sideLight, modes, kbLightAnswer, sideLightAnswer, modesAnswer,
                  sideModes, sideModesAnswer, layout, layoutAnswer})
        EXPECT_GE(i, 0) << "a step of the chain is missing or out of order";
    EXPECT_EQ(trace.value(kbLight).selector, 1);
    EXPECT_EQ(trace.value(sideLight).selector, 1);
    EXPECT_EQ(countEntries(trace, true, 0x15), 0) << "a 32-character serial number is kept, nothing written";
    EXPECT_EQ(countEntries(trace, true, 0x01), 1) << "side modes asked once";
}

TEST_F(LinkSimKeyboard, SerialNumberRule) {
    QByteArray withNul = kSerial;
    withNul[10] = '\0';
    const struct {
        const char* name;
        QStringList args;
        QByteArray sent; // sent by hand instead of the keyboard's own answer when not empty
        bool kept;
    } cases[] = {
        {"31 characters", {"--serial", QString::fromLatin1(kSerial.left(31))}, {}, false},
        {"NUL inside", {"--control", "fault drop 0x14 1"}, withNul, false},
        {"exactly 32", {"--serial", QString::fromLatin1(kSerial)}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir stateDir;
        const QString statePath = stateDir.filePath("state.json");
        auto keyboard = start("T41RGB", QStringList(c.args) << "--state" << statePath);
        ASSERT_TRUE(keyboard);
        DDeviceKeyboardLink link;
        link.initHid(record(SimRig::pathOf("kb"), "T41RGB"));
        if (!c.sent.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return find(readTrace(keyboard->tracePath("kb")), true, 0x14) >= 0; }, kWaitMs));
            QByteArray report(64, '\0');
            report[1] = 0x15;
            report[5] = 32;
            report.replace(6, c.sent.size(), c.sent);
            ASSERT_TRUE(
                keyboard->control("kb", "send " + QString::fromLatin1(report.toHex())).startsWith("ok"));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return link.isReady(); }, kWaitMs));
        const QString serial = link.getSerialNumber();
        EXPECT_EQ(serial.size(), 32);
        EXPECT_EQ(serial == QString::fromLatin1(kSerial), c.kept);

        const QList<TraceEntry> trace = readTrace(keyboard->tracePath("kb"));
        EXPECT_EQ(countEntries(trace, true, 0x15), c.kept ? 0 : 1);
        const int written = find(trace, true, 0x15);
        if (!c.kept) {
            ASSERT_GE(written, 0);
            EXPECT_EQ(trace[written].report.mid(6, 32), serial.toLatin1());
            EXPECT_LT(written, find(trace, true, 0x06))
                << "the new number goes out before the light inquiries";
        }
        // The keyboard keeps what it has now, across its own restart.
        EXPECT_EQ(dump(*keyboard).value("serial").toString(), serial);
        ASSERT_TRUE(keyboard->control("kb", "save").startsWith("ok"));
        QFile state(statePath);
        ASSERT_TRUE(state.open(QIODevice::ReadOnly));
        EXPECT_EQ(QJsonDocument::fromJson(state.readAll()).object().value("serial").toString(), serial);
    }
}

TEST_F(LinkSimKeyboard, ReceiverWhoseKeyboardComesAndGoes) {
    auto keyboard = start("PL215BTRGB", {"--receiver", "--keyboard-absent", "--serial", kSerial});
    ASSERT_TRUE(keyboard);
    DDeviceKeyboardLink link;
    QSignalSpy dongle(&link, &DDeviceKeyboardLink::sigDongleStatus);
    QSignalSpy status(&link, &DDeviceKeyboardLink::sigSendChargingStatusAndElectricity);
    link.initHid(record(SimRig::pathOf("kb"), "PL215BTRGB"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isReady(); }, kWaitMs))
        << "a receiver alone brings the link up";
    link.setDongleStatusEnabled(true);

    const auto states = [&] {
        QList<int> out;
        for (const auto& args : dongle)
            out << args.at(0).toInt();
        return out;
    };
    const struct {
        const char* command;
        QList<int> expected;
    } steps[] = {
        {nullptr, {1}},       // the first status after enabling is always reported
        {"on", {1, 0}},       // the keyboard came
        {nullptr, {1, 0}},    // nothing changed
        {"off", {1, 0, 1}},   // it went away
        {"on", {1, 0, 1, 0}}, // and came back
    };
    for (const auto& s : steps) {
        if (s.command) {
            ASSERT_TRUE(keyboard->control("kb", QString("receiver-keyboard ") + s.command).startsWith("ok"));
        }
        const int before = status.count();
        ASSERT_TRUE(keyboard->control("kb", "status").startsWith("ok"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return status.count() > before; }, kWaitMs));
        QTest::qWait(50);
        EXPECT_EQ(states(), s.expected) << (s.command ? s.command : "status");
    }
    EXPECT_EQ(dongle.at(0).at(1).toString(), SimRig::pathOf("kb"));
    EXPECT_EQ(dongle.at(0).at(2).toString(), QString("PL215BTRGB"));
    EXPECT_EQ(status.last().at(2).toInt(), 1) << "connected through the receiver";
    EXPECT_EQ(status.last().at(4).toString(), QString::fromLatin1(kSerial));
}

TEST_F(LinkSimKeyboard, KeyStateAnsweredThroughTheLocks) {
    LinkProfileFile profile;
    ASSERT_TRUE(profile.ok());
    ASSERT_TRUE(profile.setLocks("1", "0", "0", "1"));
    auto keyboard = start("T41RGB", {"--serial", kSerial});
    ASSERT_TRUE(keyboard);
    DDeviceKeyboardLink link;
    link.initHid(record(SimRig::pathOf("kb"), "T41RGB"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.isReady(); }, kWaitMs));
    link.setXmlPath(profile.path());
    link.setProfileIndex(1);
    ASSERT_EQ(link.lockWin(1, 0, 1, 0), 0);
    ASSERT_TRUE(stepUntil([&] { keyboard->control("kb", "status"); }, [&] { return link.isKeyFilterOn(); },
                          kWaitMs, 200))
        << "the keyboard reports its key filter on once a lock is set";

    const struct {
        const char* held;
        const char* answered;
    } steps[] = {
        {"0400040000000000", "0400040000000000"}, {"04002b0400000000", "0400040000000000"},
        {"0c002b0400000000", "0400040000000000"}, {"0000000000000000", "0000000000000000"},
        {"00002b0000000000", "00002b0000000000"},
    };
    int answers = countEntries(readTrace(keyboard->tracePath("kb")), true, 0x03);
    for (const auto& s : steps) {
        ASSERT_TRUE(keyboard->control("kb", QString("key-state ") + s.held).startsWith("ok"));
        ++answers;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return countEntries(readTrace(keyboard->tracePath("kb")), true, 0x03) >= answers; },
            kWaitMs));
        EXPECT_EQ(dump(*keyboard).value("runtime").toObject().value("filteredKeys").toString(),
                  QString(s.answered))
            << s.held;
    }
    QTest::qWait(200);
    const QList<TraceEntry> trace = readTrace(keyboard->tracePath("kb"));
    EXPECT_EQ(countEntries(trace, true, 0x03), countEntries(trace, false, 0x04))
        << "one answer per key state";
}

} // namespace
