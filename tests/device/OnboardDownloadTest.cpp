// The download procedure against the software keyboard, judged by what the keyboard's onboard
// memory holds afterwards (decoded by the keyboard itself) and by its trace: the golden profile on
// both layers, lost acknowledgements, a keyboard that never answers, one that goes away, one that
// reports the download as failed, and the refusals that must send nothing.
#include "DDeviceKeyboardLink.h"
#include "DOnboardDownload.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "OnboardFixture.h"
#include "ReportBytes.h"
#include "SimRig.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

using namespace onboardtest;

namespace {

constexpr int kWaitMs = 20000;
const char* kModel = "PL215BTRGB";

// A keyboard answers every key report it takes with a 0x18, which the link hands to the download.
void answerKeyReport(DOnboardDownload& download, const QByteArray& report) {
    if (quint8(report[1]) == 0x17)
        QMetaObject::invokeMethod(&download, "onRuningOnboard0x18Cmd", Qt::QueuedConnection);
}

struct Memory {
    QByteArray layers[2]; // 132 entries of 4 bytes, Default and FN
    struct Slot {
        int playMode, playCount, length, packets;
        QByteArray block;
    } macros[10];
};

// The keyboard, its link and a download wired the way the device page wires them.
class OnboardDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        keyboard = std::make_unique<SimRig>(SimKeyboardRig::Trace::On); // its folder is the SDK's
        ASSERT_TRUE(keyboard->add("kb", kModel));
        hidStructInfoAll record;
        std::strcpy(record.hidPath, SimRig::pathOf("kb").toLatin1().constData());
        std::strcpy(record.hidName, kModel);
        std::strcpy(record.deviceType, "keyboard");
        link = std::make_unique<DDeviceKeyboardLink>();
        link->initHid(record);
        ASSERT_NE(link->getHidInterface(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !link->getSerialNumber().isEmpty(); }, kWaitMs));
        download.setHidInterface(link->getHidInterface());
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &download,
                         &DOnboardDownload::onRuningOnboard0x19Cmd);
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, &download,
                         &DOnboardDownload::onRuningOnboard0x18Cmd);
        QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, &download,
                         &DOnboardDownload::onRuningOnboardDownloadStatus);
    }

    void TearDown() override {
        link.reset();
        keyboard.reset();
    }

    void writeGoldenProfile() {
        std::vector<KeyItem> d, f;
        for (const auto& x : defaultItems)
            d.push_back(x.item);
        for (const auto& x : fnItems)
            f.push_back(x.item);
        folder.writeLayer(0, d, {{"3", fixtureMacroEvents()}});
        folder.writeLayer(1, f, {{"3", fixtureMacroEvents()}});
    }

    void expectGoldenMemory() {
        const Memory m = memory();
        EXPECT_EQ(m.layers[0].toHex(' '), expectedEntries(keys, defaultItems).toHex(' '));
        EXPECT_EQ(m.layers[1].toHex(' '), expectedEntries(keys, fnItems).toHex(' '));
        QByteArray block = fixtureMacroBlock();
        block.append(QByteArray(248 - block.size(), '\0'));
        for (int slot = 0; slot < 10; ++slot) {
            const bool used = slot < 2;
            EXPECT_EQ(m.macros[slot].packets, 0x1F) << "slot " << slot << " got all five packets";
            EXPECT_EQ(m.macros[slot].playMode, used ? 1 : 0) << slot;
            EXPECT_EQ(m.macros[slot].playCount, used ? 5 : 0) << slot;
            EXPECT_EQ(m.macros[slot].length, used ? 36 : 0) << slot;
            EXPECT_EQ(m.macros[slot].block.toHex(), used ? block.toHex() : QByteArray(496, '0')) << slot;
        }
    }

    Memory memory() {
        const QString reply = keyboard->control("kb", "dump");
        EXPECT_TRUE(reply.startsWith("ok ")) << reply.toStdString();
        const QJsonObject state = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
        Memory m;
        const char* names[2] = {"default", "fn"};
        for (int layer = 0; layer < 2; ++layer) {
            for (const QJsonValue& entry : state["layers"].toObject()[names[layer]].toArray()) {
                for (const QJsonValue& b : entry.toArray())
                    m.layers[layer].append(char(b.toInt()));
            }
        }
        const QJsonArray macros = state["macros"].toArray();
        for (int slot = 0; slot < 10 && slot < macros.size(); ++slot) {
            const QJsonObject o = macros[slot].toObject();
            m.macros[slot] = {o["playMode"].toInt(), o["playCount"].toInt(), o["length"].toInt(),
                              o["packets"].toInt(), QByteArray::fromHex(o["block"].toString().toLatin1())};
        }
        return m;
    }

    // Host reports the keyboard received with this command byte, from its trace.
    int receivedCount(int command) {
        QFile trace(keyboard->tracePath("kb"));
        if (!trace.open(QIODevice::ReadOnly))
            return -1;
        int count = 0;
        for (const QByteArray& line : trace.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o["dir"].toString() == "in" &&
                QByteArray::fromHex(o["hex"].toString().toLatin1()).mid(1, 1) == QByteArray(1, char(command)))
                ++count;
        }
        return count;
    }

    // (time in ms, command byte) of every host report the keyboard received, in order.
    QVector<QPair<double, int>> received() {
        QVector<QPair<double, int>> out;
        QFile trace(keyboard->tracePath("kb"));
        if (!trace.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : trace.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            const QByteArray hex = QByteArray::fromHex(o["hex"].toString().toLatin1());
            if (o["dir"].toString() == "in" && hex.size() > 1)
                out.append({o["t"].toDouble(), int(quint8(hex[1]))});
        }
        return out;
    }

    std::unique_ptr<SimRig> keyboard;
    std::unique_ptr<DDeviceKeyboardLink> link;
    DOnboardDownload download;
    ProfileFolder folder;
    QVector<int> keys = layout(kSpecialPositions);
    std::vector<Expected> defaultItems = everyType(0);
    std::vector<Expected> fnItems = [] {
        auto items = everyType(1);
        items[3].item.key = 60; // the FN layer's macro sits on another key
        return items;
    }();
};

TEST_F(OnboardDownloadTest, EveryItemTypeOnBothLayersLandsInTheKeyboardMemory) {
    writeGoldenProfile();
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 1);
    EXPECT_FALSE(DOnboardDownload::isRunning());
    expectGoldenMemory();
    EXPECT_EQ(receivedCount(0x17), 20);
    EXPECT_EQ(receivedCount(0x18), 50 + download.resendCount());
}

TEST_F(OnboardDownloadTest, TheSlotClearingWaitsFourHundredMillisecondsAfterBothLayers) {
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    ASSERT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    const auto reports = received();
    int lastKeyReport = -1;
    int firstMacroReport = -1;
    for (int i = 0; i < reports.size(); ++i) {
        if (reports[i].second == 0x17)
            lastKeyReport = i;
        if (reports[i].second == 0x18 && firstMacroReport < 0)
            firstMacroReport = i;
    }
    ASSERT_GE(lastKeyReport, 0);
    ASSERT_GT(firstMacroReport, lastKeyReport) << "the clearing follows both layers";
    // A lower bound only: a slow machine makes the gap longer, never shorter.
    EXPECT_GE(reports[firstMacroReport].first - reports[lastKeyReport].first, 380.0);
}

// A worker slowed down by a busy machine: the keyboard still gets its whole pause, counted from
// the write of the last key report rather than from its queueing. Times are the worker's own
// writes, so the bound holds however late the worker runs.
// A worker on a recording transport that takes about 200 ms to write the 20 key reports, and a
// keyboard that acknowledges every macro report once written and never reports a status.
class OnboardDownloadSlowWorker : public ::testing::Test {
protected:
    void SetUp() override {
        transport.pause = std::chrono::milliseconds(5);
        ASSERT_EQ(worker.openPath("sim:slow"), 0);
        download.setHidInterface(&worker);
        download.setStatusTimeout(50);
        transport.onWrite = [this](const QByteArray& r) {
            answerKeyReport(download, r);
            if (quint8(r[1]) == 0x18)
                QMetaObject::invokeMethod(&download, "onRuningOnboard0x19Cmd", Qt::QueuedConnection);
        };
        worker.start();
        folder.writeLayer(0, {});
        folder.writeLayer(1, {});
    }
    DOnboardDownload::Result run() {
        return download.onTheKeyboardIntoDownloading(folder.path(), layout(kSpecialPositions));
    }

    FakeHidTransport transport;
    MainHidInterFace worker{&transport, 1, kModel};
    DOnboardDownload download;
    ProfileFolder folder;
};

TEST_F(OnboardDownloadSlowWorker, ThePauseCountsFromTheLastKeyReportsWrite) {
    EXPECT_EQ(run(), DOnboardDownload::Result::Successful);

    std::chrono::steady_clock::time_point lastKeyWrite, firstMacroWrite;
    int keyWrites = 0;
    for (const TransportEvent& e : transport.events()) {
        if (e.kind != TransportEvent::Write)
            continue;
        if (quint8(e.data[1]) == 0x17) {
            lastKeyWrite = e.at;
            ++keyWrites;
        }
        if (quint8(e.data[1]) == 0x18) {
            firstMacroWrite = e.at;
            break;
        }
    }
    ASSERT_EQ(keyWrites, 20) << "both layers precede the clearing";
    ASSERT_NE(firstMacroWrite, std::chrono::steady_clock::time_point{});
    EXPECT_GE(firstMacroWrite - lastKeyWrite, std::chrono::milliseconds(400));
}

// The window is not frozen while the worker writes both layers: an event posted to the GUI thread
// before the download is handled while the key reports are still being written, not after.
TEST_F(OnboardDownloadSlowWorker, EventsFlowWhileTheLayersAreWritten) {
    int keyReportsWrittenWhenHandled = -1;
    std::atomic<bool> handled{false};
    QTimer::singleShot(0, [&] {
        keyReportsWrittenWhenHandled = 0;
        for (const TransportEvent& e : transport.events())
            if (e.kind == TransportEvent::Write && quint8(e.data[1]) == 0x17)
                ++keyReportsWrittenWhenHandled;
        handled = true;
    });
    // However late a busy machine runs the GUI thread, the worker waits for it after its first key
    // report: a window frozen until both layers are written lets it go on only after a long while.
    const auto acknowledge = transport.onWrite.function();
    transport.onWrite = [&handled, acknowledge](const QByteArray& r) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (quint8(r[1]) == 0x17 && !handled && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        acknowledge(r);
    };
    EXPECT_EQ(run(), DOnboardDownload::Result::Successful);
    ASSERT_GE(keyReportsWrittenWhenHandled, 0) << "the event was handled during the download";
    EXPECT_LT(keyReportsWrittenWhenHandled, 20) << "and before the worker had written both layers";
}

// The wait for the keyboard's verdict (a keyboard that never reports one) does not freeze the
// window either: a timer due during that wait fires while the download still runs.
TEST_F(OnboardDownloadSlowWorker, EventsFlowWhileTheVerdictIsAwaited) {
    // Long beside the timer below, however late a busy machine starts it.
    download.setStatusTimeout(3000);
    int macroReports = 0;
    bool handledWhileRunning = false;
    transport.onWrite = [&](const QByteArray& r) {
        answerKeyReport(download, r);
        if (quint8(r[1]) != 0x18)
            return;
        QMetaObject::invokeMethod(&download, "onRuningOnboard0x19Cmd", Qt::QueuedConnection);
        if (++macroReports == 50)
            QMetaObject::invokeMethod(
                &download,
                [&] {
                    QTimer::singleShot(150, [&] { handledWhileRunning = DOnboardDownload::isRunning(); });
                },
                Qt::QueuedConnection);
    };
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(run(), DOnboardDownload::Result::Successful) << "judged by its acknowledgements";
    EXPECT_TRUE(handledWhileRunning);
    EXPECT_GE(took.elapsed(), 3000) << "the limit is kept";
}

// A keyboard that goes away while the download waits for its verdict ends that wait at once, not
// when the wait is up. The wait is made long here, so that "at once" holds on a busy machine with
// room to spare and a wait that ran its course is plain.
TEST(OnboardDownloadStatus, AWorkerGoneDuringTheStatusWaitEndsItAtOnce) {
    FakeHidTransport transport;
    auto worker = std::make_unique<MainHidInterFace>(&transport, 1, kModel);
    ASSERT_EQ(worker->openPath("sim:gone"), 0);
    DOnboardDownload download;
    download.setHidInterface(worker.get());
    download.setStatusTimeout(20000);
    QElapsedTimer sinceGone;
    int macroReports = 0;
    // Every macro report is acknowledged; the keyboard never reports a status. Shortly after the
    // last one the worker is deleted, as the page does with an unplugged keyboard's.
    transport.onWrite = [&](const QByteArray& r) {
        answerKeyReport(download, r);
        if (quint8(r[1]) != 0x18)
            return;
        QMetaObject::invokeMethod(&download, "onRuningOnboard0x19Cmd", Qt::QueuedConnection);
        if (++macroReports == 50)
            QMetaObject::invokeMethod(
                &download,
                [&] {
                    QTimer::singleShot(200, [&] {
                        worker.reset();
                        sinceGone.start();
                    });
                },
                Qt::QueuedConnection);
    };
    worker->start();
    ProfileFolder folder;
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), layout()),
              DOnboardDownload::Result::Failed);
    ASSERT_TRUE(sinceGone.isValid()) << "the worker went during the download";
    EXPECT_LT(sinceGone.elapsed(), 5000);
    EXPECT_EQ(download.attemptCount(), 1) << "no repeat once the keyboard is gone";
}

TEST_F(OnboardDownloadTest, ALostAcknowledgementIsRecoveredByResending) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault drop 0x18 3").startsWith("ok"));
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 1);
    EXPECT_GE(download.resendCount(), 1);
    expectGoldenMemory();
}

TEST_F(OnboardDownloadTest, TheAnswerToTheLastMacroReportIsAwaitedToo) {
    writeGoldenProfile();
    // Two macros and eight cleared slots: the 50th macro report is the attempt's last.
    ASSERT_TRUE(keyboard->control("kb", "fault drop 0x18 50").startsWith("ok"));
    // Only the dropped answer may count: on a busy machine an answer can take longer than the
    // ordinary 100 ms, and its report would be sent again too.
    download.setAckTimeout(2000);
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 1);
    EXPECT_EQ(download.resendCount(), 1) << "the unanswered last report is sent again";
    EXPECT_EQ(receivedCount(0x18), 51);
    expectGoldenMemory();
}

// The acknowledgement of a macro report's first copy, late, comes after its resend was acknowledged
// and the next report went out, and that next report never reached the keyboard: the late answer
// names the earlier report and acknowledges nothing, so the lost one is sent again.
TEST_F(OnboardDownloadTest, ALateAcknowledgementDoesNotAcknowledgeTheNextMacroReport) {
    writeGoldenProfile();
    // Long beside a busy machine's answers: the late one comes well inside the next report's wait.
    download.setAckTimeout(1000);
    ASSERT_TRUE(keyboard->control("kb", "fault delay 0x18 3 1500").startsWith("ok")); // slot 0, packet 2
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x18 5").startsWith("ok"));     // packet 3
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 1);
    EXPECT_EQ(download.resendCount(), 2) << "packet 2 once, and the lost packet 3";
    expectGoldenMemory();
}

TEST_F(OnboardDownloadTest, AKeyboardThatNeverAcknowledgesFailsAfterOneRepeat) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault drop 0x18 0").startsWith("ok"));
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(download.resendCount(), 6) << "three resends per attempt";
    // Each attempt: the first macro report, then three resends of it; nothing after it.
    EXPECT_EQ(receivedCount(0x18), 8);
    EXPECT_EQ(DOnboardDownload::resultText(DOnboardDownload::Result::Failed),
              QString("Download config failed, Please try again"));
}

TEST_F(OnboardDownloadTest, AKeyboardThatReportsAFailedDownloadIsNotASuccess) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault download-fail").startsWith("ok"));
    // The keyboard fails the first download only, so the repeat succeeds.
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 2);
    expectGoldenMemory();
}

TEST_F(OnboardDownloadTest, AKeyboardThatReportsEveryDownloadAsFailedFailsAfterOneRepeat) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault download-fail").startsWith("ok"));
    // The keyboard's switch fails one download; set it again each time it has fired.
    int failedReports = 0;
    QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, [&](int status) {
        if (status == 2 && ++failedReports < 2)
            keyboard->control("kb", "fault download-fail");
    });
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(failedReports, 2);
    EXPECT_EQ(receivedCount(0x17), 40) << "the repeat sends both layers again";
}

// The keyboard fails the first attempt, which the program repeats for a key report left unanswered
// as well; the keyboard's word on that first attempt reaches the program only while the repeat is
// sending (status inquiries do not get into the keyboard until then, so its verdict waits there).
// That failure is no word on the repeat, which the keyboard reports successful afterwards.
TEST_F(OnboardDownloadTest, TheFirstAttemptsFailureArrivingDuringTheRepeatDoesNotFailIt) {
    writeGoldenProfile();
    // Long beside a busy machine's answers: only the lost answer may fail an attempt.
    download.setKeyAnswerTimeout(2000);
    ASSERT_TRUE(keyboard->control("kb", "fault download-fail").startsWith("ok"));
    ASSERT_TRUE(keyboard->control("kb", "fault drop 0x17 3").startsWith("ok"));
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x00 0").startsWith("ok"));
    // The first attempt has 19 answered key reports: the 20th answer is the repeat's.
    int keyAnswers = 0;
    QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, [&] {
        if (++keyAnswers != 20)
            return;
        EXPECT_TRUE(keyboard->control("kb", "status").startsWith("ok"));
        EXPECT_TRUE(keyboard->control("kb", "fault clear").startsWith("ok"));
    });
    QVector<int> statuses;
    QObject::connect(link.get(), &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus,
                     [&](int status) { statuses.append(status); });
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(statuses, (QVector<int>{2, 1})) << "the first attempt's failure, then the repeat's success";
    expectGoldenMemory();
}

// A key report the keyboard neither stores nor answers leaves a row of nothing in its layer: the
// attempt has failed, and its repeat puts the row in place. When the repeat loses one as well,
// the download is a failure, never a success over a keyboard missing keys.
TEST_F(OnboardDownloadTest, AKeyReportTheKeyboardDidNotTakeFailsTheAttempt) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x17 1").startsWith("ok"));
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_EQ(download.attemptCount(), 2) << "the attempt that lost its first key report is repeated";
    expectGoldenMemory();

    // A keyboard that loses the first key report of each attempt: the first of the 20 of the
    // first attempt, and the first of the 20 of the repeat.
    ASSERT_TRUE(keyboard->control("kb", "fault clear").startsWith("ok"));
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x17 1").startsWith("ok"));
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x17 21").startsWith("ok"));
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
}

// The keyboard names the report each answer is for, and the link hands the names on: the first
// attempt's answer to its last key report, late, does not stand in for a key report the repeat lost.
// The first attempt fails whenever the late answer comes (it lost another key report for good);
// only a late answer that arrives during the repeat can tell the rule, and on an ordinary machine
// it does.
TEST_F(OnboardDownloadTest, AnAnswerOfTheFirstAttemptNeverCountsForTheRepeat) {
    writeGoldenProfile();
    download.setKeyAnswerTimeout(1000);
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x17 5").startsWith("ok"));
    ASSERT_TRUE(keyboard->control("kb", "fault delay 0x17 19 2500").startsWith("ok")); // report 19's
    ASSERT_TRUE(keyboard->control("kb", "fault refuse 0x17 26").startsWith("ok"));     // the repeat's 25
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(receivedCount(0x17), 40);
}

TEST_F(OnboardDownloadTest, AKeyboardUnpluggedMidDownloadEndsItAsFailed) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault vanish 0x18 12").startsWith("ok"));
    // Stands for the hot-plug watcher: the keyboard's descriptor going away is the removal.
    QTimer watcher;
    bool gone = false;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!gone && !keyboard->plugged("kb")) {
            gone = true;
            download.onKeyboardGone();
        }
    });
    watcher.start(5);
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_TRUE(gone) << "the watcher ran inside the download's waits";
    EXPECT_EQ(download.attemptCount(), 1) << "no repeat once the keyboard is gone";
    EXPECT_FALSE(DOnboardDownload::isRunning());
}

TEST_F(OnboardDownloadTest, AnUnpluggedKeyboardWithoutRemovalNoticeStillFails) {
    writeGoldenProfile();
    ASSERT_TRUE(keyboard->control("kb", "fault vanish 0x18 12").startsWith("ok"));
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
}

TEST_F(OnboardDownloadTest, ElevenMacroKeysAreRefusedBeforeAnythingIsSent) {
    std::vector<KeyItem> six, five;
    for (int i = 0; i < 6; ++i)
        six.push_back({10 + i, "1", "1", "1", "2"});
    for (int i = 0; i < 5; ++i)
        five.push_back({30 + i, "1", "1", "1", "2"});
    folder.writeLayer(0, six, {{"2", keyEvents(4)}});
    folder.writeLayer(1, five, {{"2", keyEvents(4)}});
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::TooManyMacroKeys);
    EXPECT_EQ(download.reportsSent(), 0);
    QTest::qWait(200);
    EXPECT_EQ(receivedCount(0x17), 0);
    EXPECT_EQ(receivedCount(0x18), 0);
    EXPECT_FALSE(DOnboardDownload::resultText(DOnboardDownload::Result::TooManyMacroKeys).isEmpty());
}

TEST_F(OnboardDownloadTest, SeventyEventMacroArrivesAsItsFirstSixtyTwo) {
    folder.writeLayer(0, {{10, "1", "1", "4", "6"}}, {{"6", keyEvents(70)}});
    folder.writeLayer(1, {});
    ASSERT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    QByteArray expected;
    for (int i = 0; i < 62; ++i)
        expected.append(bytes({4 + (i / 2) % 20, i % 2 ? 0 : 0x10, 0, i}));
    const Memory m = memory();
    EXPECT_EQ(m.macros[0].length, 248);
    EXPECT_EQ(m.macros[0].playMode, 3) << "play while held";
    EXPECT_EQ(m.macros[0].block.toHex(), expected.toHex());
    EXPECT_EQ(m.layers[0].mid(4 * 6, 4), bytes({16, 10, 0, 0}));
}

TEST_F(OnboardDownloadTest, ASecondDownloadAndALayerWithoutProfileAreRefusedOrFailed) {
    writeGoldenProfile();
    // A second Download while the first runs (its waits process events) is turned away.
    DOnboardDownload second;
    second.setHidInterface(link->getHidInterface());
    DOnboardDownload::Result secondResult = DOnboardDownload::Result::Successful;
    bool sawRunning = false;
    QTimer::singleShot(0, [&] {
        sawRunning = DOnboardDownload::isRunning();
        secondResult = second.onTheKeyboardIntoDownloading(folder.path(), keys);
    });
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys),
              DOnboardDownload::Result::Successful);
    EXPECT_TRUE(sawRunning);
    EXPECT_EQ(secondResult, DOnboardDownload::Result::Busy);
    EXPECT_EQ(second.reportsSent(), 0);

    // A layer file without a current profile: both attempts fail, nothing is sent.
    QFile::remove(folder.layerPath(1));
    const int before = receivedCount(0x17);
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), keys), DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(download.reportsSent(), 0);
    QTest::qWait(200);
    EXPECT_EQ(receivedCount(0x17), before);
}

// A failure the keyboard reports for an attempt (after answering its last macro report) stands,
// even when a success report follows it before the attempt ends.
TEST(OnboardDownloadStatus, AFailedStatusIsNotUndoneByALaterSuccess) {
    FakeHidTransport transport;
    MainHidInterFace worker(&transport, 1, kModel);
    ASSERT_EQ(worker.openPath("sim:status"), 0);
    DOnboardDownload download;
    download.setHidInterface(&worker);
    download.setStatusTimeout(50);
    int macroReports = 0;
    transport.onWrite = [&](const QByteArray& r) {
        answerKeyReport(download, r);
        if (quint8(r[1]) != 0x18)
            return;
        ++macroReports;
        QMetaObject::invokeMethod(&download, "onRuningOnboard0x19Cmd", Qt::QueuedConnection);
        // Behind the answer to each attempt's last report: failed, then successful.
        if (macroReports % 50 != 0)
            return;
        for (const int status : {2, 1})
            QMetaObject::invokeMethod(&download, "onRuningOnboardDownloadStatus", Qt::QueuedConnection,
                                      Q_ARG(int, status));
    };
    worker.start();
    ProfileFolder folder;
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), layout()),
              DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.attemptCount(), 2);
    EXPECT_EQ(macroReports, 100) << "both attempts ran to their end";
}

// The keyboard's verdict arrives behind a backlog that fills the worker's inbox, and a plain status
// follows it before the window gets to the backlog: the verdict (failed) must still reach the
// download, not be dropped to make room, which would leave a failed download shown as a success.
TEST(OnboardDownloadStatus, AVerdictBehindAFullInboxStillArrives) {
    FakeHidTransport transport;
    DDeviceKeyboardLink link(&transport);
    hidStructInfoAll record;
    std::strcpy(record.hidPath, "sim:backlog");
    std::strcpy(record.hidName, kModel);
    std::strcpy(record.deviceType, "keyboard");
    link.initHid(record);
    MainHidInterFace* worker = link.getHidInterface();
    ASSERT_NE(worker, nullptr);
    DOnboardDownload download;
    download.setHidInterface(worker);
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x19Cmd, &download,
                     &DOnboardDownload::onRuningOnboard0x19Cmd);
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboardDownloadStatus, &download,
                     &DOnboardDownload::onRuningOnboardDownloadStatus);
    QObject::connect(&link, &DDeviceKeyboardLink::sigRuningOnboard0x18Cmd, &download,
                     &DOnboardDownload::onRuningOnboard0x18Cmd);
    // Only the verdict may decide: a busy machine must not make an answer late.
    download.setAckTimeout(5000);
    download.setStatusTimeout(10000);
    const QByteArray plainStatus = reportWith({{0, 1}, {1, 0x01}, {5, 8}, {10, 77}});
    std::atomic<int> lastMacroReports{0};
    std::atomic<bool> backlogRead{false};
    transport.onWrite = [&](const QByteArray& r) {
        if (quint8(r[1]) == 0x17)
            transport.pushInbound(reportWith({{0, 1}, {1, 0x18}, {2, r[2]}, {4, r[4]}}));
        if (quint8(r[1]) != 0x18)
            return;
        transport.pushInbound(reportWith({{0, 1}, {1, 0x19}, {5, 1}}));
        if (r[2] != 9 || r[4] != 4) // the attempt's last macro report: slot 9, packet 4
            return;
        if (++lastMacroReports > 1) {
            transport.pushInbound(reportWith({{0, 1}, {1, 0x01}, {5, 8}, {13, 1}})); // successful
            return;
        }
        for (int i = 0; i < 1000; ++i)
            transport.pushInbound(reportWith({{0, 1}, {1, 0x06}, {6, i % 100}}));
        transport.pushInbound(reportWith({{0, 1}, {1, 0x01}, {5, 8}, {13, 2}})); // failed
        transport.pushInbound(plainStatus);
        // The window is busy until the worker has read all of it.
        QMetaObject::invokeMethod(
            &download,
            [&] {
                const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                while (!backlogRead && std::chrono::steady_clock::now() < giveUp) {
                    for (const TransportEvent& e : transport.events())
                        backlogRead =
                            backlogRead || (e.kind == TransportEvent::Read && e.data == plainStatus);
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            },
            Qt::QueuedConnection);
    };
    ProfileFolder folder;
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), layout()),
              DOnboardDownload::Result::Successful);
    ASSERT_TRUE(backlogRead);
    EXPECT_GT(worker->inboxDropped(), 0) << "the backlog filled the inbox";
    EXPECT_EQ(download.attemptCount(), 2) << "the first attempt was reported as failed";
}

// The answers to the key reports decide with the rest, on a keyboard that acknowledges every
// macro report and reports a status only where a case says so. Key reports are numbered over the
// whole download: 0-19 are the first attempt's, 20-39 its repeat's; macro reports too, resends
// included: 0-49 are a first attempt's that needs no resend. Every case runs against a keyboard
// whose answers name the report they answer (bytes 2 and 4 echoed) and one whose answers name
// nothing. An answer of the first attempt never counts for the repeat.
TEST(OnboardDownloadKeyAnswers, AnAttemptIsGoodOnlyWhenEveryKeyReportWasAnswered) {
    using Result = DOnboardDownload::Result;
    struct Case {
        const char* name;
        QVector<int> unanswered;
        int heldBackToTheEnd; // answered only after the attempt's last macro report; -1 none
        Result result;
        int attempts;
        // A key report whose answer comes late: when key report lateWithKey or macro report
        // lateWithMacro is written, lateAfterMs later.
        int late = -1;
        int lateWithKey = -1;
        int lateWithMacro = -1;
        int lateAfterMs = 0;
        QVector<int> macroUnanswered = {};
        int ackTimeoutMs = 5000;
        bool macroFirst = false; // a macro key in the first report: each attempt begins with its macro
        // The keyboard's word on the first attempt (1 successful, 2 failed; 0 none) reaches the
        // program when key report staleWithKey or macro report staleWithMacro is written, or with
        // the last macro report (slot 9, packet 4) of attempt staleWithLastOf, ahead of its answer.
        int staleStatus = 0;
        int staleWithKey = -1;
        int staleWithMacro = -1;
        int staleWithLastOf = 0;
        // The answer to the first copy of the first attempt's last macro report is lost.
        bool firstLastUnanswered = false;
        // The keyboard's answer to the first status inquiry after the repeat's last macro report
        // (0: none, the inquiry goes unanswered).
        int repeatVerdict = 0;
        bool needsNames = false; // only answers that name their report can tell this case
    };
    const auto with = [](Case c, const std::function<void(Case&)>& change) {
        change(c);
        return c;
    };
    const Case cases[] = {
        {"every key report answered", {}, -1, Result::Successful, 1},
        {"the first one lost, then all answered", {0}, -1, Result::Successful, 2},
        {"one lost in each attempt", {19, 25}, -1, Result::Failed, 2},
        {"an answer after the last macro report, within the wait", {}, 19, Result::Successful, 1},
        with({"the first attempt's answer to 19 comes during the repeat, which loses 25",
              {25},
              -1,
              Result::Failed,
              2},
             [](Case& c) {
                 c.late = 19;
                 c.lateWithKey = 26;
                 c.needsNames = true;
             }),
        with({"the first attempt's answer to 19 comes before the repeat's first key report, which loses 25",
              {25},
              -1,
              Result::Failed,
              2},
             [](Case& c) {
                 c.late = 19;
                 c.lateWithMacro = 50; // the repeat's first: its macro key's
                 c.macroFirst = true;
             }),
        with({"the first attempt ends at a macro report never acknowledged, its answer to 19 late; the "
              "repeat loses 25",
              {25},
              -1,
              Result::Failed,
              2},
             [](Case& c) {
                 c.late = 19;
                 c.macroUnanswered = {49, 50, 51, 52}; // the last one and its three resends
                 c.lateWithMacro = 52;
                 c.lateAfterMs = 600; // the first attempt has ended; well within its key wait
                 c.ackTimeoutMs = 200;
             }),
        with({"the first attempt's verdict of success comes during the repeat, which the keyboard fails",
              {0},
              -1,
              Result::Failed,
              2},
             [](Case& c) {
                 c.staleStatus = 1;
                 c.staleWithKey = 20;
                 c.repeatVerdict = 2;
             }),
        // The keyboard's failure of the first attempt is no word on the repeat, wherever in the
        // repeat it arrives; the repeat is judged by what the keyboard says after its last report.
        with({"the first attempt's verdict of failure comes with the repeat's first key report, which the "
              "keyboard reports successful",
              {0},
              -1,
              Result::Successful,
              2},
             [](Case& c) {
                 c.staleStatus = 2;
                 c.staleWithKey = 20;
                 c.repeatVerdict = 1;
             }),
        with({"the first attempt's verdict of failure comes before the repeat's first key report, which the "
              "keyboard reports successful",
              {0},
              -1,
              Result::Successful,
              2},
             [](Case& c) {
                 c.staleStatus = 2;
                 c.staleWithMacro = 50; // the repeat's first: its macro key's
                 c.macroFirst = true;
                 c.repeatVerdict = 1;
             }),
        with({"the first attempt's verdict of failure comes during the repeat's macro reports, which the "
              "keyboard reports successful",
              {0},
              -1,
              Result::Successful,
              2},
             [](Case& c) {
                 c.staleStatus = 2;
                 c.staleWithMacro = 75;
                 c.repeatVerdict = 1;
             }),
        with(
            {"the first attempt's verdict of failure comes after the repeat's last report went out, ahead of "
             "its answer; the keyboard reports the repeat successful",
             {0},
             -1,
             Result::Successful,
             2},
            [](Case& c) {
                c.staleStatus = 2;
                c.staleWithLastOf = 2;
                c.repeatVerdict = 1;
            }),
        // The keyboard took the last report and failed the attempt, but its answer was lost: the
        // failure came ahead of the resend's answer and nothing follows, so it stands.
        with({"the answer to the first attempt's last macro report is lost and its verdict of failure comes "
              "in its place",
              {},
              -1,
              Result::Successful,
              2},
             [](Case& c) {
                 c.staleStatus = 2;
                 c.staleWithLastOf = 1;
                 c.firstLastUnanswered = true;
                 c.ackTimeoutMs = 1000;
             }),
    };
    for (const bool named : {true, false}) {
        for (const Case& c : cases) {
            if (c.needsNames && !named)
                continue;
            SCOPED_TRACE(std::string(c.name) + (named ? ", answers named" : ", answers nameless"));
            FakeHidTransport transport;
            MainHidInterFace worker(&transport, 1, kModel);
            ASSERT_EQ(worker.openPath("sim:keyanswers"), 0);
            DOnboardDownload download;
            download.setHidInterface(&worker);
            download.setStatusTimeout(c.repeatVerdict != 0 ? 5000 : 50);
            // Long beside the time an answer takes on a busy machine: only a lost answer may count
            // (a lost key answer costs the whole wait, so that one is kept shorter).
            download.setAckTimeout(c.ackTimeoutMs);
            download.setKeyAnswerTimeout(2000);
            // An answer (0x18 or 0x19) to a report, naming it or not, as the link hands it over.
            const auto answer = [&download, named](const QByteArray& r, int delayMs = 0) {
                const char* slot = quint8(r[1]) == 0x17 ? "onRuningOnboard0x18Cmd" : "onRuningOnboard0x19Cmd";
                const int select = named ? quint8(r[2]) : 0;
                const int packet = named ? quint8(r[4]) : 0;
                if (delayMs == 0) {
                    QMetaObject::invokeMethod(&download, slot, Qt::QueuedConnection, Q_ARG(int, select),
                                              Q_ARG(int, packet));
                    return;
                }
                QMetaObject::invokeMethod(
                    &download,
                    [&download, slot, select, packet, delayMs] {
                        QTimer::singleShot(delayMs, &download, [&download, slot, select, packet] {
                            QMetaObject::invokeMethod(&download, slot, Q_ARG(int, select),
                                                      Q_ARG(int, packet));
                        });
                    },
                    Qt::QueuedConnection);
            };
            const auto status = [&download](int value) {
                QMetaObject::invokeMethod(&download, "onRuningOnboardDownloadStatus", Qt::QueuedConnection,
                                          Q_ARG(int, value));
            };
            int keyReports = 0;
            int macroReports = 0;
            QMap<int, QByteArray> keyReportsWritten;
            int lastMacroCopies[3] = {}; // per attempt, copies of its last macro report written
            bool repeatEnded = false;
            transport.onWrite = [&](const QByteArray& r) {
                const int command = quint8(r[1]);
                if (command == 0x17) {
                    const int n = keyReports++;
                    keyReportsWritten[n] = r;
                    if (!c.unanswered.contains(n) && n != c.heldBackToTheEnd && n != c.late)
                        answer(r);
                    if (n == c.lateWithKey)
                        answer(keyReportsWritten[c.late], c.lateAfterMs);
                    if (n == c.staleWithKey)
                        status(c.staleStatus);
                    return;
                }
                if (command == 0x00 && repeatEnded && c.repeatVerdict != 0) {
                    repeatEnded = false;
                    status(c.repeatVerdict);
                    return;
                }
                if (command != 0x18)
                    return;
                const int n = macroReports++;
                // Both layers of an attempt precede its last macro report: 20 key reports before the
                // first attempt's, 40 before the repeat's.
                const int lastOf = quint8(r[2]) == 9 && quint8(r[4]) == 4 ? keyReports / 20 : 0;
                const bool firstCopyOfLast = lastOf != 0 && ++lastMacroCopies[lastOf] == 1;
                if (firstCopyOfLast && lastOf == c.staleWithLastOf)
                    status(c.staleStatus);
                if (n == c.staleWithMacro)
                    status(c.staleStatus);
                if (lastOf == 2)
                    repeatEnded = true;
                if (!c.macroUnanswered.contains(n) &&
                    !(firstCopyOfLast && lastOf == 1 && c.firstLastUnanswered))
                    answer(r);
                if (n == c.lateWithMacro)
                    answer(keyReportsWritten[c.late], c.lateAfterMs);
                if (n == 49 && c.heldBackToTheEnd >= 0)
                    answer(keyReportsWritten[c.heldBackToTheEnd], 100);
            };
            worker.start();
            ProfileFolder folder;
            if (c.macroFirst)
                folder.writeLayer(0, {{10, "1", "1", "1", "6"}}, {{"6", keyEvents(4)}});
            else
                folder.writeLayer(0, {});
            folder.writeLayer(1, {});
            EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), layout()), c.result);
            transport.onWrite = nullptr; // nothing of this case is used once it ends
            EXPECT_EQ(download.attemptCount(), c.attempts);
            EXPECT_EQ(keyReports, 20 * c.attempts) << "each attempt sends both layers whole";
        }
    }
}

TEST(OnboardDownloadNoKeyboard, WithoutAKeyboardTheDownloadFailsAtOnce) {
    ProfileFolder folder;
    folder.writeLayer(0, {});
    folder.writeLayer(1, {});
    DOnboardDownload download;
    EXPECT_EQ(download.onTheKeyboardIntoDownloading(folder.path(), layout()),
              DOnboardDownload::Result::Failed);
    EXPECT_EQ(download.reportsSent(), 0);
    EXPECT_EQ(download.attemptCount(), 1);
}

} // namespace
