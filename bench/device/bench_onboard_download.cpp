// A full onboard download against the software keyboard: both layers of a 132-key layout and ten
// macros of 62 events, acknowledged report by report. Beside it, the floor the acknowledgements set:
// one macro report and its answer, in a row, as many times as the download has macro reports.
#include "BenchSimKeyboard.h"
#include "DOnboardDownload.h"
#include "MainHidInterFace.h"
#include "OnboardMacroEncoder.h"
#include "SdkHidTransport.h"

#include "dravik_sdk.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <string>

namespace {

const QString kModel = "PL215BTRGB";
constexpr int kMacroKeys = 10;

// The software keyboard for the whole run.
BenchSimKeyboard& keyboard() {
    static BenchSimKeyboard k("onboard", kModel);
    return k;
}

keyOrMouseEventInfo keyEvent(int i) {
    keyOrMouseEventInfo e;
    std::memset(&e, 0, sizeof e);
    std::strcpy(e.markNum, "1");
    std::strcpy(e.delay, std::to_string(i * 10).c_str());
    std::strcpy(e.type, "key");
    std::strcpy(e.keyCode, std::to_string(4 + (i / 2) % 26).c_str());
    std::strcpy(e.operateExplain, i % 2 ? "up" : "down");
    return e;
}

// Two layer files: five macro keys per layer, each bound to its own 62-event macro copy.
class Profile {
public:
    Profile() {
        std::list<keyOrMouseEventInfo> events;
        for (int i = 0; i < OnboardMacroEncoder::kMaxEvents; ++i)
            events.push_back(keyEvent(i));
        for (int layer = 0; layer < 2; ++layer) {
            const QByteArray p = QFile::encodeName(
                m_dir.path() + (layer == 0 ? "/appProfile_Default.xml" : "/appProfile_FN.xml"));
            CDravikXML_CreateXMLFile(p.constData());
            CDravikXML_CreateProFileXmlParentNode(p.constData(), "1", "Profile1", 0);
            CDravikXML_ModifyXMLFileProfileIndex(p.constData(), 1);
            for (int m = 0; m < kMacroKeys / 2; ++m) {
                const std::string index = std::to_string(m + 1);
                const std::string key = std::to_string(4 + m);
                CDravikXML_AddProFileBindMacroItem(p.constData(), "1", events, index.c_str(),
                                                   ("Macro" + index).c_str());
                CDravikXML_AddProFileMacroWithKeyInfoItem(p.constData(), "1", key.c_str(), "K", "1", "1", "1",
                                                          index.c_str());
            }
        }
        for (int i = 0; i < 132; ++i)
            keys.append(4 + i);
    }
    QString path() const { return m_dir.path(); }
    QVector<int> keys;

private:
    QTemporaryDir m_dir;
};

// The loop as it was before it slept: the wait returns at once.
class NeverWaitingTransport : public SdkHidTransport {
public:
    int waitForReport(int, int) override { return 0; }
};

// A worker whose answers reach the download on this thread, as the keyboard link delivers them.
struct OpenKeyboard {
    explicit OpenKeyboard(bool sleeping = true)
        : worker(sleeping ? static_cast<HidTransport*>(SdkHidTransport::instance()) : &neverWaiting, 888,
                 kModel) {
        QObject::connect(&worker, &MainHidInterFace::sigHidDataArrived, &download,
                         [this](QByteArray data, int, int) {
                             const int command = uchar(data[1]);
                             if (command == 0x19) {
                                 ++acks;
                                 download.onRuningOnboard0x19Cmd(uchar(data[2]), uchar(data[4]));
                             } else if (command == 0x18) {
                                 download.onRuningOnboard0x18Cmd(uchar(data[2]), uchar(data[4]));
                             } else if (command == 0x01 && data.at(5) != char(0) && data.at(13) != char(0)) {
                                 download.onRuningOnboardDownloadStatus(uchar(data[13]));
                             }
                         });
        opened = worker.openPath(keyboard().path()) == 0;
        if (opened)
            worker.start();
        download.setHidInterface(&worker);
    }
    ~OpenKeyboard() { worker.hidApi_Close(0); }
    NeverWaitingTransport neverWaiting;
    MainHidInterFace worker;
    DOnboardDownload download;
    int acks = 0;
    bool opened = false;
};

void BM_OnboardDownloadFull(benchmark::State& state) {
    if (!keyboard().ready()) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    Profile profile;
    OpenKeyboard open(state.range(0) != 0);
    if (!open.opened) {
        state.SkipWithError("keyboard did not open");
        return;
    }
    int failures = 0;
    for (auto _ : state) {
        if (open.download.onTheKeyboardIntoDownloading(profile.path(), profile.keys) !=
            DOnboardDownload::Result::Successful)
            ++failures;
    }
    state.counters["reports"] = open.download.reportsSent();
    state.counters["resends"] = open.download.resendCount();
    state.counters["failures"] = failures;
}

// The floor: macro reports sent one after another, each only once the previous one was answered.
void BM_OnboardAckFloor(benchmark::State& state) {
    if (!keyboard().ready()) {
        state.SkipWithError("software keyboard not available");
        return;
    }
    OpenKeyboard open;
    if (!open.opened) {
        state.SkipWithError("keyboard did not open");
        return;
    }
    const int reports = int(state.range(0));
    const QList<QByteArray> slot = OnboardMacroEncoder::clearingPackets(0);
    for (auto _ : state) {
        for (int i = 0; i < reports; ++i) {
            const int target = open.acks + 1;
            // The wait is set up before the report goes out: an answer that came before the
            // connection would only be noticed by the 50 ms poll, and the floor would read high.
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (open.acks >= target)
                    loop.quit();
            });
            QObject::connect(
                &open.worker, &MainHidInterFace::sigHidDataArrived, &loop,
                [&] {
                    if (open.acks >= target)
                        loop.quit();
                },
                Qt::QueuedConnection);
            poll.start(50);
            open.worker.sendHidBuff(reinterpret_cast<const unsigned char*>(slot[i % 5].constData()));
            if (open.acks < target)
                loop.exec();
        }
    }
    state.counters["reports"] = reports;
}

// Argument: 1 the worker as it is (sleeping while idle), 0 the loop it replaced.
BENCHMARK(BM_OnboardDownloadFull)
    ->ArgName("sleeping")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_OnboardAckFloor)->Arg(50)->Arg(55)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // the download's waits run local event loops on this thread
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
