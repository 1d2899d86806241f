// The HID worker against a recording transport: turn alternation, queue order, the light-frame
// batch gate, the heartbeat, the serial-number answer, sleeping while idle and the close.
#include "MainHidInterFace.h"
#include "FakeHidTransport.h"
#include "ReportBytes.h"
#include "ReportLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int kWaitMs = 20000;
using Clock = std::chrono::steady_clock;

QByteArray ordinary(int n) {
    return reportWith({{0, 1}, {1, 0x06}, {6, n}});
}
QByteArray lightPacket(int n) {
    return reportWith({{0, 1}, {1, 0x0E}, {4, n}, {5, 54}});
}
QByteArray deviceReport(int cmd, int tag) {
    return reportWith({{0, 1}, {1, cmd}, {6, tag}});
}
const unsigned char* raw(const QByteArray& r) {
    return reinterpret_cast<const unsigned char*>(r.constData());
}
bool isLight(const QByteArray& r) {
    return r[1] == 0x0E;
}

class WorkerTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (worker) {
            worker->hidApi_Close(0);
            EXPECT_TRUE(worker->isFinished() || !worker->isRunning());
        }
        EXPECT_EQ(transport.transfersAfterClose(), 0);
    }
    void open(const QString& model = "T41RGB") {
        worker = std::make_unique<MainHidInterFace>(&transport, 888, model);
        ASSERT_EQ(worker->openPath("sim:worker"), 0);
    }
    QList<QByteArray> written(bool (*keep)(const QByteArray&)) const {
        QList<QByteArray> out;
        for (const QByteArray& r : transport.writes()) {
            if (keep(r))
                out.append(r);
        }
        return out;
    }
    QList<QByteArray> lightWritten() const { return written(isLight); }
    bool waitFor(const std::function<bool()>& predicate) { return QTest::qWaitFor(predicate, kWaitMs); }
    // Until the loop has gone to sleep n more times: it found nothing to do. The first of them may
    // have been decided just before the caller's last change; the second comes after a wake-up.
    // The sleeping loop is woken for nothing meanwhile, so the test need not wait for a heartbeat.
    bool waitForSleep(int n = 1) {
        const int target = transport.count(TransportEvent::Wait) + n;
        return waitFor([&] {
            if (transport.count(TransportEvent::Wait) >= target)
                return true;
            transport.wakeWaiter(transport.openHandle);
            return false;
        });
    }

    FakeHidTransport transport;
    std::unique_ptr<MainHidInterFace> worker;
};

TEST_F(WorkerTest, FailedOpenLeavesTheWorkerClosed) {
    transport.openHandle = 0;
    worker = std::make_unique<MainHidInterFace>(&transport, 888, "T41RGB");
    QSignalSpy opened(worker.get(), &MainHidInterFace::sigOpenHidSuccessful);
    EXPECT_EQ(worker->openPath("sim:none"), -1);
    EXPECT_FALSE(worker->isOpen());
    EXPECT_EQ(opened.count(), 0);
    const QByteArray r = ordinary(1);
    EXPECT_EQ(worker->sendHidBuff(raw(r)), -1);
    EXPECT_EQ(worker->sendLightHidBuff(raw(r)), -1);
    EXPECT_EQ(worker->hidApi_Close(0), 0);
    EXPECT_EQ(transport.count(TransportEvent::Close), 0) << "nothing was opened, nothing is closed";
}

TEST_F(WorkerTest, OpenQueuesTheSerialInquiryAndGoesNonBlocking) {
    worker = std::make_unique<MainHidInterFace>(&transport, 888, "T41RGB");
    QSignalSpy opened(worker.get(), &MainHidInterFace::sigOpenHidSuccessful);
    ASSERT_EQ(worker->openPath(QString::fromLatin1("sim:k\xe9y")), 0);
    EXPECT_EQ(transport.lastPath(), QString::fromLatin1("sim:k\xe9y"));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(worker->openPath("sim:again"), -1) << "a second open would leak the first handle";
    int nonblocking = 0;
    for (const TransportEvent& e : transport.events()) {
        if (e.kind == TransportEvent::SetNonblocking) {
            EXPECT_EQ(e.handle, transport.openHandle);
            EXPECT_EQ(e.result, 1);
            ++nonblocking;
        }
    }
    EXPECT_EQ(nonblocking, 1);
    EXPECT_EQ(worker->sendQueueSize(), 1);
    worker->start();
    ASSERT_TRUE(waitFor([&] { return transport.count(TransportEvent::Write) >= 1; }));
    EXPECT_EQ(transport.writes().at(0), reportWith({{1, 0x14}}));
}

TEST_F(WorkerTest, WriteAndReadTurnsAlternateStrictly) {
    open();
    constexpr int kReports = 25;
    for (int i = 0; i < kReports; ++i) {
        const QByteArray r = ordinary(i);
        ASSERT_EQ(worker->sendHidBuff(raw(r)), 0);
        // Events (macro acks): a light setting would wait only as the latest of its kind.
        transport.pushInbound(deviceReport(0x19, i));
    }
    ReportLog log(worker.get());
    worker->start();
    ASSERT_TRUE(waitFor([&] { return log.arrived.size() >= kReports; }));
    ASSERT_TRUE(waitForSleep());
    worker->hidApi_Close(0);

    // A write turn (at most one write, no read), then a wait of two pauses that a report may end
    // early, or the idle sleep when nothing is left to do; then a read turn (at most one read, no
    // write; always one when the wait ended early) and what was left of the wait; an idle worker
    // sleeps again only after a read turn. So a report leaves at most once per two pauses and one
    // arrives at most once per two.
    QString turns;
    int earlyEnds = 0;
    for (const TransportEvent& e : transport.events()) {
        switch (e.kind) {
        case TransportEvent::Write:
            turns += 'W';
            break;
        case TransportEvent::Read:
            turns += 'R';
            break;
        case TransportEvent::PauseUntilReport:
            turns += 'U';
            EXPECT_EQ(e.result, 200) << "two pauses after each write turn";
            break;
        case TransportEvent::Pause:
            turns += 'P';
            EXPECT_LE(e.result, 200);
            if (turns.endsWith(QLatin1String("URP"))) {
                EXPECT_EQ(e.result, 100) << "what the fake leaves of a wait a report ended";
                ++earlyEnds;
            }
            break;
        case TransportEvent::Wait:
            turns += 'S';
            break;
        default:
            break;
        }
    }
    static const QRegularExpression rhythm(QStringLiteral("^(W?(U(RP?)?|SR?P?)S?)+$"));
    EXPECT_TRUE(rhythm.match(turns).hasMatch()) << turns.toStdString();
    EXPECT_GE(turns.count('R'), kReports + 1);
    EXPECT_GE(earlyEnds, kReports) << "each waiting report ends the wait before it early";

    // Written first in, first out, after the serial inquiry; read in order with their length.
    const QList<QByteArray> out = transport.writes();
    ASSERT_GE(out.size(), kReports + 1);
    for (int i = 0; i < kReports; ++i)
        EXPECT_EQ(out.at(i + 1), ordinary(i));
    for (int i = 0; i < kReports; ++i) {
        EXPECT_EQ(log.arrived.at(i).data, deviceReport(0x19, i));
        EXPECT_EQ(log.arrived.at(i).length, 64);
        EXPECT_EQ(log.arrived.at(i).threadIndex, 888);
    }
}

// How the fake tells that the keyboard may have a report: while one waits (a socket), or once
// for whatever came since it last told (hidraw's hint).
struct Readiness {
    const char* name;
    bool hint;
};
const Readiness kReadiness[] = {{"socket", false}, {"hint", true}};

class ReadTurns : public WorkerTest, public ::testing::WithParamInterface<Readiness> {};

// A stream the keyboard does not answer costs no read calls: after a read that found nothing, a
// wait that ended without a report leaves nothing to read.
TEST_P(ReadTurns, AStreamNobodyAnswersIsNotReadAfter) {
    transport.readinessIsHint = GetParam().hint;
    open();
    constexpr int kReports = 30;
    for (int i = 0; i < kReports; ++i)
        ASSERT_EQ(worker->sendHidBuff(raw(ordinary(i))), 0);
    worker->start();
    ASSERT_TRUE(waitFor([&] { return worker->sendQueueSize() == 0; }));
    ASSERT_TRUE(waitForSleep(2));
    EXPECT_GE(transport.count(TransportEvent::Write), kReports + 1);
    EXPECT_LE(transport.count(TransportEvent::Read), 1) << "only the first read turn looks";
}

INSTANTIATE_TEST_SUITE_P(Keyboards, ReadTurns, ::testing::ValuesIn(kReadiness),
                         [](const auto& info) { return std::string(info.param.name); });

// Reports that come while the worker waits are read, every one of them, before it sleeps again:
// one that ends the wait after a write (paced, or the sleep when nothing else was left to do) is
// read in the read turn right after it, and several
// behind one hint are all read although no later wait tells of them again.
struct Arrival {
    const char* name;
    bool hint;
    bool whileAsleep; // else during the wait after a write
    int reports;
};

class ReportArrival : public WorkerTest, public ::testing::WithParamInterface<Arrival> {};

TEST_P(ReportArrival, EveryReportIsReadBeforeTheNextSleep) {
    const Arrival& a = GetParam();
    transport.readinessIsHint = a.hint;
    const QByteArray trigger = ordinary(99);
    auto pushAll = [&] {
        for (int i = 0; i < a.reports; ++i)
            transport.pushInbound(deviceReport(0x19, i));
    };
    if (!a.whileAsleep)
        transport.onWrite = [&](const QByteArray& written) {
            if (written == trigger)
                pushAll();
        };
    open();
    ReportLog log(worker.get());
    worker->start();
    ASSERT_TRUE(waitForSleep(2));
    // Asleep for good (a wake-up the test gave may still end one wait), with no events processed
    // until the reports came: nothing else wakes it.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    auto asleepFor = [&](std::chrono::milliseconds span) {
        const size_t seen = transport.events().size();
        std::this_thread::sleep_for(span);
        const auto events = transport.events();
        return events.size() == seen && events.back().kind == TransportEvent::Wait;
    };
    while (!asleepFor(std::chrono::milliseconds(30)) && Clock::now() < deadline) {
    }
    ASSERT_EQ(transport.events().back().kind, TransportEvent::Wait);
    const size_t from = transport.events().size() - 1;
    if (a.whileAsleep)
        pushAll();
    else
        ASSERT_EQ(worker->sendHidBuff(raw(trigger)), 0);
    ASSERT_TRUE(waitFor([&] { return log.arrived.size() >= a.reports; }));
    ASSERT_TRUE(waitForSleep());

    const std::vector<TransportEvent> events = transport.events();
    QList<QByteArray> read;
    size_t i = from + 1;
    for (; i < events.size() && events[i].kind != TransportEvent::Wait; ++i) {
        const TransportEvent& e = events[i];
        if (e.kind == TransportEvent::Write && e.data == trigger) {
            // The wait after the write, paced or asleep, ends at the report and is no sleep after it.
            ASSERT_LT(i + 2, events.size());
            EXPECT_TRUE(events[i + 1].kind == TransportEvent::PauseUntilReport ||
                        events[i + 1].kind == TransportEvent::Wait);
            EXPECT_EQ(events[i + 2].kind, TransportEvent::Read) << "read in the turn after the write";
            EXPECT_EQ(events[i + 2].result, 64);
            ++i;
            continue;
        }
        if (e.kind == TransportEvent::Read && e.result > 0)
            read.append(e.data);
    }
    ASSERT_LT(i, events.size()) << "the worker slept again";
    ASSERT_EQ(read.size(), a.reports) << "all read before the worker slept";
    for (int n = 0; n < a.reports; ++n) {
        EXPECT_EQ(read.at(n), deviceReport(0x19, n));
        EXPECT_EQ(log.arrived.at(n).data, deviceReport(0x19, n));
    }
}

INSTANTIATE_TEST_SUITE_P(Keyboards, ReportArrival,
                         ::testing::Values(Arrival{"OneAfterAWriteSocket", false, false, 1},
                                           Arrival{"ThreeAfterAWriteSocket", false, false, 3},
                                           Arrival{"OneAfterAWriteHint", true, false, 1},
                                           Arrival{"ThreeAfterAWriteHint", true, false, 3},
                                           Arrival{"OneWhileAsleepSocket", false, true, 1},
                                           Arrival{"ThreeWhileAsleepHint", true, true, 3},
                                           Arrival{"OneWhileAsleepHint", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing left to send or read after a write, the worker goes to sleep at once; a report
// queued the moment it sleeps still goes out two pauses after the last one at the earliest, and
// without waiting for the sleep's own limit.
TEST_F(WorkerTest, AfterASleepThatFollowedAWriteTheNextWriteStillWaitsOutThePause) {
    transport.pause = std::chrono::milliseconds(5); // two pauses: 10 ms
    open();
    worker->start();
    ASSERT_TRUE(waitForSleep(2));
    const QByteArray first = ordinary(1), second = ordinary(2);
    std::atomic<bool> queued{false};
    transport.onWait = [&] {
        const QList<QByteArray> out = transport.writes();
        if (!out.isEmpty() && out.last() == first && !queued.exchange(true))
            worker->sendHidBuff(raw(second));
    };
    ASSERT_EQ(worker->sendHidBuff(raw(first)), 0);
    ASSERT_TRUE(waitFor([&] { return transport.writes().contains(second); }));
    transport.onWait = nullptr;

    const std::vector<TransportEvent> events = transport.events();
    Clock::time_point firstAt, secondAt;
    QString between;
    bool inside = false;
    for (const TransportEvent& e : events) {
        if (e.kind == TransportEvent::Write && e.data == first) {
            firstAt = e.at;
            inside = true;
        } else if (e.kind == TransportEvent::Write && e.data == second) {
            secondAt = e.at;
            inside = false;
        } else if (inside && e.kind == TransportEvent::Wait) {
            between += 'S';
        } else if (inside && e.kind == TransportEvent::PauseUntilReport) {
            between += 'U';
        }
    }
    EXPECT_EQ(between, "S") << "asleep right after the write";
    EXPECT_GE(secondAt - firstAt, 2 * transport.pause);
    EXPECT_LT(secondAt - firstAt, std::chrono::milliseconds(500)) << "woken by the queued report";
}

TEST_F(WorkerTest, SerialAnswerGoesOnlyToItsSignalAndOrderIsKept) {
    open("PL215BTRGB");
    ReportLog log(worker.get());
    transport.pushInbound(deviceReport(0x07, 1), 64);
    transport.pushInbound(reportWithText({{0, 1}, {1, 0x15}}, 6, "abcd"), 64);
    transport.pushInbound(QByteArray(), 0);  // nothing waiting
    transport.pushInbound(QByteArray(), -1); // an error: nothing emitted either
    transport.pushInbound(deviceReport(0x0A, 2), 33);
    worker->start();
    ASSERT_TRUE(waitFor([&] { return log.order.size() >= 3; }));
    ASSERT_TRUE(waitForSleep());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.order, QStringList({"data 7 1 64", "sn abcd PL215BTRGB", "data 10 2 33"}));
}

TEST_F(WorkerTest, OrdinaryReportsGoAheadOfLightPackets) {
    open("T41RGB");
    worker->setLightQueueEnabled(true);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(i))), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(worker->sendHidBuff(raw(ordinary(i))), 0);
    // A report queued while the batch drains goes out at the very next write turn.
    std::atomic<int> lightSeen{0};
    transport.onWrite = [&](const QByteArray& r) {
        if (isLight(r) && ++lightSeen == 2)
            worker->sendHidBuff(raw(ordinary(99)));
    };
    worker->start();
    ASSERT_TRUE(waitFor([&] { return lightWritten().size() == 10; }));
    const QList<QByteArray> out = transport.writes();
    QList<QByteArray> expected{reportWith({{1, 0x14}}), ordinary(0),    ordinary(1), ordinary(2),
                               lightPacket(0),          lightPacket(1), ordinary(99)};
    for (int i = 2; i < 10; ++i)
        expected.append(lightPacket(i));
    QList<QByteArray> got;
    for (const QByteArray& r : out) {
        if (!isHeartbeat(r))
            got.append(r);
    }
    EXPECT_EQ(got, expected);
}

struct BatchCase {
    const char* model;
    int batch;
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.model << " batch " << c.batch;
}

class LightBatchGate : public WorkerTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(LightBatchGate, WholeBatchesOnlyAndNothingWhileOneDrains) {
    const BatchCase c = GetParam();
    open(c.model);
    EXPECT_EQ(worker->lightBatchSize(), c.batch);
    worker->setLightQueueEnabled(true);

    // One more than a batch offered in a row: the batch is queued, the extra packet lost.
    for (int i = 0; i <= c.batch; ++i)
        ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(i))), 0);
    EXPECT_EQ(worker->lightQueueSize(), c.batch);

    // Packets offered while the batch drains are lost too.
    std::atomic<bool> offerWhileDraining{true};
    transport.onWrite = [&](const QByteArray& r) {
        if (offerWhileDraining && isLight(r) && r[4] == 2)
            worker->sendLightHidBuff(raw(lightPacket(50)));
    };
    worker->start();
    ASSERT_TRUE(waitFor([&] { return lightWritten().size() >= c.batch; }));
    ASSERT_TRUE(waitForSleep());
    QList<QByteArray> expected;
    for (int i = 0; i < c.batch; ++i)
        expected.append(lightPacket(i));
    EXPECT_EQ(lightWritten(), expected);
    EXPECT_EQ(worker->lightQueueSize(), 0);
    offerWhileDraining = false;

    // The next offer opens a new batch; a partial batch waits for the rest.
    for (int i = 0; i < c.batch - 1; ++i)
        ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(100 + i))), 0);
    ASSERT_TRUE(waitForSleep(2));
    EXPECT_EQ(lightWritten().size(), c.batch) << "a partial batch must not be sent";
    EXPECT_EQ(worker->lightQueueSize(), c.batch - 1);
    ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(100 + c.batch - 1))), 0);
    ASSERT_TRUE(waitFor([&] { return lightWritten().size() >= 2 * c.batch; }));
    for (int i = 0; i < c.batch; ++i)
        expected.append(lightPacket(100 + i));
    EXPECT_EQ(lightWritten(), expected) << "the second batch whole and in order";
}

// 8 key packets plus ceil(side LEDs / 18) side packets of the model.
INSTANTIATE_TEST_SUITE_P(Models, LightBatchGate,
                         ::testing::Values(BatchCase{"T41RGB", 10}, BatchCase{"HW5370RGB", 10},
                                           BatchCase{"PL215BTRGB", 11}, BatchCase{"Q28MVBTRGB", 11},
                                           BatchCase{"Q28BTRGB", 11}, BatchCase{"TN93RGB", 11},
                                           BatchCase{"XA-C71_NRGB", 11}, BatchCase{"Sperla46RGB", 11},
                                           BatchCase{"q28mvbtrgb", 10}),
                         [](const ::testing::TestParamInfo<BatchCase>& info) {
                             QString name = QString::fromLatin1(info.param.model);
                             name.replace('-', '_');
                             return name.toStdString() + (name.at(0).isLower() ? "_lowercase" : "");
                         });

// A stream offered from another thread, frame after frame, while the worker drains: whatever goes
// out, goes out as whole batches of packets offered one after the other, in the order offered.
TEST_F(WorkerTest, UnderAStreamEveryBatchGoesOutWholeAndInOrder) {
    open("PL215BTRGB");
    const int batch = worker->lightBatchSize();
    worker->setLightQueueEnabled(true);
    worker->start();
    constexpr int kFrames = 200;
    const auto packet = [](int sequence) {
        return reportWith({{0, 1}, {1, 0x0E}, {5, 54}, {6, sequence >> 8}, {7, sequence & 0xFF}, {8, 0x5A}});
    };
    std::thread stream([&] {
        int sequence = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int i = 0; i < batch; ++i)
                worker->sendLightHidBuff(raw(packet(sequence++)));
            std::this_thread::sleep_for(std::chrono::microseconds(frame % 3 == 0 ? 300 : 1500));
        }
    });
    stream.join();
    ASSERT_TRUE(waitFor([&] { return worker->lightQueueSize() == 0; }));
    ASSERT_TRUE(waitForSleep());

    const QList<QByteArray> out = lightWritten();
    ASSERT_GE(out.size(), 2 * batch) << "the stream went out";
    EXPECT_EQ(out.size() % batch, 0) << "whole batches only";
    int last = -1;
    for (int n = 0; n < out.size(); ++n) {
        const QByteArray& r = out[n];
        const int sequence = (uchar(r[6]) << 8) | uchar(r[7]);
        ASSERT_EQ(r, packet(sequence)) << "packet " << n << " went out as offered";
        if (n % batch == 0)
            EXPECT_GT(sequence, last) << "packet " << n << ": batches in the order offered";
        else
            EXPECT_EQ(sequence, last + 1) << "packet " << n << ": a batch is packets offered in a row";
        last = sequence;
    }
}

TEST_F(WorkerTest, DisabledLightQueueDropsOffersAndHoldsWhatItHas) {
    open("T41RGB");
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(i))), 0);
    EXPECT_EQ(worker->lightQueueSize(), 0) << "sync off: the packets are dropped";

    worker->setLightQueueEnabled(true);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(worker->sendLightHidBuff(raw(lightPacket(i))), 0);
    worker->setLightQueueEnabled(false);
    worker->start();
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(worker->sendHidBuff(raw(ordinary(i))), 0);
    ASSERT_TRUE(waitFor([&] { return transport.writes().size() >= 4; }));
    ASSERT_TRUE(waitForSleep());
    EXPECT_TRUE(lightWritten().isEmpty()) << "a queued batch waits while sync is off";
    EXPECT_EQ(worker->lightQueueSize(), 10);

    worker->setLightQueueEnabled(true);
    ASSERT_TRUE(waitFor([&] { return lightWritten().size() >= 10; }));
    EXPECT_EQ(lightWritten().first(), lightPacket(0));
    EXPECT_EQ(lightWritten().last(), lightPacket(9));
}

TEST_F(WorkerTest, FailedWritesAreDroppedAndTheLoopGoesOn) {
    transport.writeResult = -1;
    open();
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(worker->sendHidBuff(raw(ordinary(i))), 0);
    transport.pushInbound(deviceReport(0x01, 1));
    ReportLog log(worker.get());
    worker->start();
    ASSERT_TRUE(
        waitFor([&] { return transport.count(TransportEvent::Write) >= 6 && log.arrived.size() >= 1; }));
    ASSERT_TRUE(waitForSleep());
    EXPECT_EQ(transport.count(TransportEvent::Write), 6) << "each report is tried once, never again";
}

// The onboard download waits for an empty queue before its pause: a report the worker has taken
// but not yet written must still count, or the pause could start before the keyboard has it.
TEST_F(WorkerTest, AReportCountsAsQueuedUntilItsWriteHasReturned) {
    open();
    std::atomic<bool> writing{false};
    std::atomic<bool> release{false};
    transport.onWrite = [&](const QByteArray& r) {
        if (r != ordinary(5))
            return;
        writing = true;
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
        while (!release && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    ASSERT_EQ(worker->sendHidBuff(raw(ordinary(5))), 0);
    worker->start();
    ASSERT_TRUE(waitFor([&] { return writing.load(); }));
    EXPECT_GE(worker->sendQueueSize(), 1) << "the report being written is not yet out";
    release = true;
    ASSERT_TRUE(waitFor([&] { return worker->sendQueueSize() == 0; }));
    EXPECT_EQ(transport.writes().count(ordinary(5)), 1) << "written once, not again";
}

TEST_F(WorkerTest, HeartbeatEverySecondFromOpen) {
    const auto opened = Clock::now();
    open();
    worker->start();
    auto heartbeats = [&] {
        std::vector<Clock::time_point> at;
        for (const TransportEvent& e : transport.events()) {
            if (e.kind == TransportEvent::Write && isHeartbeat(e.data))
                at.push_back(e.at);
        }
        return at;
    };
    ASSERT_TRUE(waitFor([&] { return heartbeats().size() >= 3; }));
    const auto at = heartbeats();
    using std::chrono::milliseconds;
    // Qt's coarse timers may fire up to 5 % early; late is allowed (a loaded machine).
    EXPECT_GE(at[0] - opened, milliseconds(900));
    EXPECT_GE(at[2] - at[0], milliseconds(1800));
    EXPECT_LT(at[2] - at[0], milliseconds(12000));
    EXPECT_GE(worker->shakeHandsRunNum(), 3);

    worker->hidApi_Close(0);
    EXPECT_EQ(worker->shakeHandsRunNum(), 0);
    const int written = transport.count(TransportEvent::Write);
    QTest::qWait(1500);
    EXPECT_EQ(transport.count(TransportEvent::Write), written) << "the heartbeat stops with the close";
}

TEST_F(WorkerTest, CloseWaitsForTheLoopThenClosesTheHandle) {
    open();
    // A busy keyboard: reports in both directions up to the close.
    for (int i = 0; i < 2000; ++i) {
        transport.pushInbound(deviceReport(0x01, i & 0x7F));
        worker->sendHidBuff(raw(ordinary(i & 0x7F)));
    }
    worker->start();
    ASSERT_TRUE(waitFor([&] { return transport.count(TransportEvent::Write) >= 50; }));
    EXPECT_EQ(worker->hidApi_Close(1), 0);
    EXPECT_TRUE(worker->isFinished()) << "the loop has ended when the close returns";
    EXPECT_FALSE(worker->isOpen());

    const auto events = transport.events();
    int closes = 0;
    bool stopped = false;
    for (const TransportEvent& e : events) {
        if (e.kind == TransportEvent::Close) {
            ++closes;
            EXPECT_EQ(e.handle, transport.openHandle);
            EXPECT_EQ(e.thread, std::this_thread::get_id());
        }
        if (e.kind == TransportEvent::TimerStop) {
            EXPECT_EQ(closes, 1) << "the pause stops after the handle closed";
            stopped = true;
        }
    }
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(transport.transfersAfterClose(), 0);

    EXPECT_EQ(worker->hidApi_Close(0), 0);
    EXPECT_EQ(transport.count(TransportEvent::Close), 1) << "a second close does nothing";
    EXPECT_EQ(worker->sendHidBuff(raw(ordinary(1))), -1);
}

// An idle keyboard must cost next to nothing: with nothing queued and nothing to read the loop
// sleeps, and every kind of work ends the sleep at once, well before the wait's own time limit.
// No events are processed here, so the heartbeat cannot wake the loop behind the test's back.
TEST_F(WorkerTest, AnIdleWorkerSleepsUntilWorkArrives) {
    open("T41RGB");
    worker->start();
    using std::chrono::milliseconds;
    auto until = [](const std::function<bool()>& done, milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (!done()) {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    };
    auto asleep = [&] {
        const auto events = transport.events();
        return !events.empty() && events.back().kind == TransportEvent::Wait;
    };
    ASSERT_TRUE(until(asleep, milliseconds(kWaitMs)));
    const milliseconds limit(transport.events().back().result);
    ASSERT_GE(limit, milliseconds(200)) << "the wait's own limit";
    // Woken, the loop must get to its work well inside that limit.
    auto promptly = [&](const std::function<bool()>& done) { return until(done, limit / 2); };

    const int reads = transport.count(TransportEvent::Read);
    auto pauseCount = [&] {
        return transport.count(TransportEvent::Pause) + transport.count(TransportEvent::PauseUntilReport);
    };
    const int pauses = pauseCount();
    std::this_thread::sleep_for(milliseconds(100));
    EXPECT_EQ(transport.count(TransportEvent::Read), reads) << "no reads while nothing happens";
    EXPECT_EQ(pauseCount(), pauses);

    worker->sendHidBuff(raw(ordinary(1)));
    EXPECT_TRUE(promptly([&] { return transport.writes().contains(ordinary(1)); })) << "a queued report";

    ASSERT_TRUE(until(asleep, milliseconds(kWaitMs)));
    transport.pushInbound(deviceReport(0x07, 2));
    EXPECT_TRUE(promptly([&] {
        for (const TransportEvent& e : transport.events())
            if (e.kind == TransportEvent::Read && e.result == 64)
                return true;
        return false;
    })) << "a report from the keyboard";

    // A partial batch does not wake the loop; the packet that completes it does.
    worker->setLightQueueEnabled(true);
    ASSERT_TRUE(until(asleep, milliseconds(kWaitMs)));
    const int batch = worker->lightBatchSize();
    for (int i = 0; i < batch - 1; ++i)
        worker->sendLightHidBuff(raw(lightPacket(i)));
    std::this_thread::sleep_for(milliseconds(20));
    EXPECT_TRUE(asleep());
    worker->sendLightHidBuff(raw(lightPacket(batch - 1)));
    EXPECT_TRUE(promptly([&] { return lightWritten().size() == batch; })) << "a completed batch";

    // A whole batch held while sync was off goes when sync comes back. The batch is queued with
    // sync on for a moment; should the loop have taken a packet in that moment, try again.
    bool held = false;
    for (int attempt = 0; attempt < 5 && !held; ++attempt) {
        const int before = lightWritten().size();
        worker->setLightQueueEnabled(true);
        for (int i = 0; i < batch; ++i)
            worker->sendLightHidBuff(raw(lightPacket(50 + i)));
        worker->setLightQueueEnabled(false);
        held = worker->lightQueueSize() == batch;
        if (!held) { // let the rest of that batch go before the next try
            worker->setLightQueueEnabled(true);
            ASSERT_TRUE(
                until([&] { return lightWritten().size() == before + batch; }, milliseconds(kWaitMs)));
            worker->setLightQueueEnabled(false);
        }
    }
    ASSERT_TRUE(held);
    const int before = lightWritten().size();
    ASSERT_TRUE(until(asleep, milliseconds(kWaitMs)));
    worker->setLightQueueEnabled(true);
    EXPECT_TRUE(promptly([&] { return lightWritten().size() == before + batch; })) << "sync switched on";

    ASSERT_TRUE(until(asleep, milliseconds(kWaitMs)));
    const auto closing = Clock::now();
    worker->hidApi_Close(0);
    EXPECT_LT(Clock::now() - closing, limit / 2) << "closing a sleeping worker wakes it";
}

TEST_F(WorkerTest, DeletingARunningWorkerClosesItCleanly) {
    open();
    worker->start();
    ASSERT_TRUE(waitForSleep());
    worker.reset(); // would abort if the thread were still running
    EXPECT_EQ(transport.count(TransportEvent::Close), 1);
    EXPECT_EQ(transport.transfersAfterClose(), 0);
}

} // namespace

TEST_F(WorkerTest, AFloodWhileTheGuiThreadIsBusyWaitsBoundedAndEndsWithTheLatestSetting) {
    open();
    ReportLog log(worker.get());
    constexpr int kFlood = 3000;
    for (int i = 0; i < kFlood; ++i) {
        transport.pushInbound(deviceReport(0x19, i % 100), 64);
        transport.pushInbound(deviceReport(0x07, i % 100), 64);
    }
    worker->start();
    // The GUI thread is busy: no event is handled while the worker reads the whole flood.
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (transport.count(TransportEvent::Read) < 2 * kFlood && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GE(transport.count(TransportEvent::Read), 2 * kFlood);
    EXPECT_LE(worker->inboxSize(), DeviceReportInbox::kMaxEvents + 4);
    EXPECT_EQ(worker->inboxDropped(), kFlood - DeviceReportInbox::kMaxEvents);
    EXPECT_TRUE(log.order.isEmpty()) << "reports reach the GUI thread only through its event loop";

    ASSERT_TRUE(waitFor([&] { return worker->inboxSize() == 0; }));
    QCoreApplication::processEvents();
    ASSERT_EQ(log.order.size(), DeviceReportInbox::kMaxEvents + 1);
    for (int i = 0; i < DeviceReportInbox::kMaxEvents; ++i)
        ASSERT_EQ(log.order[i], QString("data 25 %1 64").arg(i % 100)) << i;
    EXPECT_EQ(log.order.last(), QString("data 7 %1 64").arg((kFlood - 1) % 100));
}

namespace {

// A report handler that turns the event loop, as a wait for the keyboard or a dialog does, until
// the keyboard's last report has arrived: reports that waited with the one handled, or (false)
// reports the keyboard sends only while the handler waits.
class NestedLoop : public WorkerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NestedLoop, AHandlerThatTurnsTheEventLoopGetsTheNextReportsThere) {
    const bool waitedWithIt = GetParam();
    constexpr int kReports = 6;
    open();
    ReportLog log(worker.get());
    QStringList expected;
    for (int i = 1; i <= kReports; ++i)
        expected << QString("data 25 %1 64").arg(i);
    bool lastArrivedInside = false;
    QObject receiver;
    QObject::connect(
        worker.get(), &MainHidInterFace::sigHidDataArrived, &receiver, [&](QByteArray data, int, int) {
            if (data.at(6) != 1)
                return;
            if (!waitedWithIt)
                for (int i = 2; i <= kReports; ++i)
                    transport.pushInbound(deviceReport(0x19, i), 64);
            QEventLoop loop;
            const auto last = QObject::connect(worker.get(), &MainHidInterFace::sigHidDataArrived, &loop,
                                               [&](QByteArray d, int, int) {
                                                   if (d.at(6) == kReports)
                                                       loop.quit();
                                               });
            QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
            QObject::disconnect(last);
            lastArrivedInside = log.order.size() == kReports;
        });
    transport.pushInbound(deviceReport(0x19, 1), 64);
    if (waitedWithIt)
        for (int i = 2; i <= kReports; ++i)
            transport.pushInbound(deviceReport(0x19, i), 64);
    worker->start();
    if (waitedWithIt) {
        // All of them wait before the first is handed out.
        const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
        while (worker->inboxSize() < kReports && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_EQ(worker->inboxSize(), kReports);
    }
    ASSERT_TRUE(waitFor([&] { return log.order.size() >= kReports; }));
    ASSERT_TRUE(waitForSleep());
    QCoreApplication::processEvents();
    EXPECT_TRUE(lastArrivedInside) << "the handler's loop got the keyboard's later reports";
    EXPECT_EQ(log.order.join(", ").toStdString(), expected.join(", ").toStdString()) << "each once, in order";
}

INSTANTIATE_TEST_SUITE_P(Reports, NestedLoop, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WaitingWithTheHandledOne" : "ReadWhileTheHandlerWaits";
                         });

// The calls that hand reports to the GUI thread, as they reach the worker.
class DeliveryCalls : public QObject {
public:
    explicit DeliveryCalls(QObject* worker) { worker->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::MetaCall ? 1 : 0;
        return false;
    }
    int count = 0;
};

// Handing out stays one call per turn: a report read alone costs one call, a backlog one per
// turn of reports and at most one that finds them taken; nothing is called once all are out.
TEST_F(WorkerTest, HandingOutCostsOneCallPerTurnAndNoneWhenIdle) {
    open();
    ReportLog log(worker.get());
    DeliveryCalls calls(worker.get());
    worker->start();
    constexpr int kAlone = 5;
    for (int i = 1; i <= kAlone; ++i) {
        transport.pushInbound(deviceReport(0x19, i), 64);
        ASSERT_TRUE(waitFor([&] { return log.order.size() == i; }));
    }
    EXPECT_EQ(calls.count, kAlone);

    // A backlog read while the GUI thread is busy.
    constexpr int kBacklog = 300;
    const int readsBefore = transport.count(TransportEvent::Read);
    for (int i = 0; i < kBacklog; ++i)
        transport.pushInbound(deviceReport(0x19, i % 100), 64);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kWaitMs);
    while (worker->inboxSize() < kBacklog && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(worker->inboxSize(), kBacklog);
    ASSERT_GE(transport.count(TransportEvent::Read), readsBefore + kBacklog);
    ASSERT_TRUE(waitFor([&] { return log.order.size() == kAlone + kBacklog; }));
    QCoreApplication::processEvents(); // the call that finds them taken
    // Turns of 64 reports; a turn the machine cuts short at its time limit adds one.
    EXPECT_LE(calls.count - kAlone, kBacklog / 16);
    const int afterAll = calls.count;
    QTest::qWait(300);
    EXPECT_EQ(calls.count, afterAll) << "no call once the inbox is empty";
    EXPECT_EQ(log.order.size(), kAlone + kBacklog);
}

} // namespace
