// A drag of the brightness slider on the lighting page: 100 mouse moves, each landing on a tick, so
// each one stores the light item in a layer file of ten full profiles and queues a light-setting
// report with the keyboard's worker, as the page does for every tick. Reported per move event: the
// whole event, and apart from it the store write and the report queueing (build and hand-over).
// A drag feels immediate when every event is handled within one 60 Hz frame (16 ms).
// BM_PacedDrag drags as a hand does, with the event loop running between the moves, and reports the
// slowest of everything the GUI thread handled meanwhile and the profile writes the drag caused; beside
// the slowest event's time, the GUI thread's own CPU time in it and the most any event took, so a
// slowest event that is the machine giving the CPU to others (a loaded machine) reads as such.
#include "DLightsConfigPage.h"
#include "HidTransport.h"
#include "LightItemStore.h"
#include "LightSettingReport.h"
#include "MainHidInterFace.h"
#include "sliderCustomWidget.h"

#include "dravik_sdk.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kProfiles = 10;
constexpr int kMoves = 100;
constexpr int kShownProfile = 5;

// An open keyboard that takes every report and answers nothing; the worker's pause between turns
// is a real sleep, so its thread competes with the GUI thread as it does in the program.
class QuietTransport : public HidTransport {
public:
    int openPath(const char*) override { return 1; }
    int setNonblocking(int, int) override { return 0; }
    int readReport(int, unsigned char*) override { return 0; }
    int writeReport(int, const unsigned char*, const char*) override {
        ++written;
        return 0;
    }
    int close(int) override { return 0; }
    // Nothing ever arrives: the worker sleeps until it is woken to write or the time is up.
    int waitForReport(int, int timeoutMs) override {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_woken.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_wake; });
        m_wake = false;
        return 0;
    }
    int wakeWaiter(int) override {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_wake = true;
        }
        m_woken.notify_all();
        return 0;
    }
    int timerInit(highPrecisionTimerStu* timer) override {
        timer->unitMicroseconds = 1;
        return 0;
    }
    int timerStart(highPrecisionTimerStu) override { return 0; }
    int timerRun(int units, highPrecisionTimerStu) override {
        std::this_thread::sleep_for(std::chrono::microseconds(units));
        return 0;
    }
    int timerRunUntilReport(int, int units, highPrecisionTimerStu timer, int*) override {
        return timerRun(units, timer);
    }
    int timerStop(highPrecisionTimerStu) override { return 0; }

    std::atomic<int> written{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_wake = false;
};

// A layer file as the program keeps it: ten profiles, each with an item for every keyboard and side
// mode and five custom lights, two of them with all 132 key colours.
class TenProfiles {
public:
    TenProfiles() : m_path(QFile::encodeName(m_dir.filePath("appProfile_Default.xml"))) {
        CDravikXML_CreateXMLFile(m_path.constData());
        for (int p = 1; p <= kProfiles; ++p) {
            const std::string index = std::to_string(p);
            const char* I = index.c_str();
            CDravikXML_CreateProFileXmlParentNode(m_path.constData(), I, ("Profile" + index).c_str(), 0);
            for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100})
                CDravikXML_AddProFileLightInfoItem(m_path.constData(), I, item(0, mode));
            for (int mode = 0; mode <= 5; ++mode)
                CDravikXML_AddProFileLightInfoItem(m_path.constData(), I, item(1, mode));
            CDravikXML_ModifyProFileMouseLightUsingIndex(m_path.constData(), I, 0, 2);
            for (int c = 0; c < 5; ++c) {
                const std::string ci = std::to_string(c);
                CDravikXML_AddProFileCustomLightNode(m_path.constData(), I, ci.c_str(),
                                                     ("CustomLight" + ci).c_str(),
                                                     c < 2 ? "Using" : "UnUsing", c < 2 ? c : -1);
                if (c >= 2)
                    continue;
                for (int key = 0; key < 132; ++key) {
                    customLightDataInfo k{};
                    std::snprintf(k.keyCode, sizeof k.keyCode, "%d", 4 + key);
                    std::snprintf(k.keyName, sizeof k.keyName, "K%d", key);
                    k.row = key / 22;
                    k.column = key % 22;
                    k.R = key;
                    k.G = 255 - key;
                    k.B = 40;
                    CDravikXML_AddProFileCustomLightDataInfo(m_path.constData(), I, ci.c_str(), k);
                }
            }
        }
    }
    const QByteArray& path() const { return m_path; }

private:
    static colorInfoData item(int target, int mode) {
        return {target, mode, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0};
    }
    QTemporaryDir m_dir;
    QByteArray m_path;
};

struct Rig {
    Rig() : worker(&transport, 0, QStringLiteral("T41RGB")) {
        worker.openPath(QStringLiteral("bench"));
        worker.start();
        lightTypeInfo keyboard;
        keyboard.lightTypeList = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 15, 16};
        keyboard.SpeedMax = 4;
        keyboard.BrightnessMax = 4;
        lightTypeInfo side;
        side.lightTypeList = {0, 1, 2, 3, 4, 5};
        side.SpeedMax = side.BrightnessMax = 4;
        page.resize(1098, 272);
        page.setProfileIndex(kShownProfile);
        page.setProfilePath(file.path().constData());
        page.setHidInterface(&worker);
        page.setLightTypeInfo(keyboard, side);
        page.loadKeyboardLightMode();
        page.show();
        // The page's first paint (fonts, pictures) is the showing's cost, not a drag's: it is done
        // before anything is timed, as it is long before a hand reaches the slider.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until) {
            QApplication::processEvents(QEventLoop::AllEvents);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    ~Rig() { worker.hidApi_Close(0); }

    TenProfiles file;
    QuietTransport transport;
    MainHidInterFace worker;
    DLightsConfigPage page;
};

Rig& rig() {
    static Rig r;
    return r;
}

// The x of each move: back and forth over the ticks, every move on one of them.
std::vector<int> dragPath(const sliderCustomWidget& slider) {
    const QVector<int>& ticks = slider.ticks().tickPositions();
    std::vector<int> xs;
    int i = 0;
    int step = 1;
    while (int(xs.size()) < kMoves) {
        xs.push_back(ticks[i] + (xs.size() % 3) - 1); // within the tick's snap zone
        if (i + step < 0 || i + step >= ticks.size())
            step = -step;
        i += step;
    }
    return xs;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The calling thread's CPU time: what an event cost the GUI thread itself, apart from the time the
// machine gave to others meanwhile.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void reportTimes(benchmark::State& state, const std::vector<double>& times) {
    state.counters["median_ms"] = median(times) * 1e3;
    state.counters["max_ms"] = (times.empty() ? 0 : *std::max_element(times.begin(), times.end())) * 1e3;
    state.counters["events"] = double(times.size());
}

// The whole move event, as the slider receives it from the window system.
void BM_DragEvent(benchmark::State& state) {
    Rig& r = rig();
    sliderCustomWidget* slider = r.page.brightnessSlider();
    const std::vector<int> xs = dragPath(*slider);
    const QPoint y(0, slider->height() / 2);
    std::vector<double> times;
    for (auto _ : state) {
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(xs[0], y.y()), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        for (int x : xs) {
            QMouseEvent move(QEvent::MouseMove, QPoint(x, y.y()), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            const auto start = std::chrono::steady_clock::now();
            QApplication::sendEvent(slider, &move);
            times.push_back(seconds(std::chrono::steady_clock::now() - start));
        }
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(xs.back(), y.y()), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
        QApplication::processEvents(); // the repaints the moves scheduled
    }
    reportTimes(state, times);
}
BENCHMARK(BM_DragEvent)->Unit(benchmark::kMillisecond)->Iterations(10);

// The layer file's identity: every atomic write leaves a new file (inode) under the name.
std::pair<unsigned long, long> fileVersion(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {0, 0};
    return {static_cast<unsigned long>(st.st_ino), static_cast<long>(st.st_mtim.tv_nsec)};
}

// A drag of 1.5 s, a move every 8 ms (a 125 Hz mouse), the event loop turning between the moves as
// in the program; after the release the loop runs 600 ms more for what the drag left to do. The
// slowest event is reported apart for the press, which is a click and stores at once, and for
// everything after it (moves, loop turns, release, the turns after it).
void BM_PacedDrag(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kMoveEvery = std::chrono::milliseconds(8);
    constexpr auto kDrag = std::chrono::milliseconds(1500);
    constexpr auto kAfter = std::chrono::milliseconds(600);
    Rig& r = rig();
    sliderCustomWidget* slider = r.page.brightnessSlider();
    const std::vector<int> xs = dragPath(*slider);
    const int y = slider->height() / 2;
    std::vector<double> moves;
    double slowestPress = 0;
    double slowest = 0;
    double slowestCpu = 0;       // the GUI thread's own time in the slowest event
    double slowestCpuOfAll = 0; // the most GUI-thread time any event took
    int writes = 0;
    int drags = 0;
    for (auto _ : state) {
        auto version = fileVersion(r.file.path());
        const auto timed = [&](double& worst, const std::function<void()>& f) {
            const auto start = Clock::now();
            const double cpuStart = threadCpuSeconds();
            f();
            const double s = seconds(Clock::now() - start);
            const double cpu = threadCpuSeconds() - cpuStart;
            if (&worst == &slowest) {
                if (s > slowest)
                    slowestCpu = cpu;
                slowestCpuOfAll = std::max(slowestCpuOfAll, cpu);
            }
            worst = std::max(worst, s);
            const auto now = fileVersion(r.file.path());
            if (now != version)
                ++writes;
            version = now;
            return s;
        };
        // The loop between two moves: every turn timed, a short sleep when nothing is waiting.
        const auto runLoopUntil = [&](Clock::time_point until) {
            while (Clock::now() < until) {
                timed(slowest, [] { QApplication::processEvents(QEventLoop::AllEvents); });
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        };
        timed(slowestPress, [&] {
            QMouseEvent press(QEvent::MouseButtonPress, QPoint(xs[0], y), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(slider, &press);
        });
        const auto start = Clock::now();
        auto next = start;
        size_t i = 0;
        while (Clock::now() - start < kDrag) {
            const int x = xs[i++ % xs.size()];
            moves.push_back(timed(slowest, [&] {
                QMouseEvent move(QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(slider, &move);
            }));
            next += kMoveEvery;
            runLoopUntil(next);
        }
        timed(slowest, [&] {
            QMouseEvent release(QEvent::MouseButtonRelease, QPoint(xs[(i - 1) % xs.size()], y),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &release);
        });
        runLoopUntil(Clock::now() + kAfter);
        ++drags;
    }
    state.counters["move_median_ms"] = median(moves) * 1e3;
    state.counters["slowest_event_ms"] = slowest * 1e3;
    state.counters["slowest_event_cpu_ms"] = slowestCpu * 1e3;
    state.counters["most_cpu_ms"] = slowestCpuOfAll * 1e3;
    state.counters["press_ms"] = slowestPress * 1e3;
    state.counters["writes_per_drag"] = drags ? double(writes) / drags : 0;
}
BENCHMARK(BM_PacedDrag)->Unit(benchmark::kMillisecond)->Iterations(5);

// Times one part of a move on its own, 100 moves an iteration, the brightness stepping as in a drag.
void timeMoves(benchmark::State& state, const std::function<void(const colorInfoData&)>& part) {
    colorInfoData record = rig().page.currentColorInfo();
    std::vector<double> times;
    for (auto _ : state) {
        for (int i = 0; i < kMoves; ++i) {
            record.brightness = 1 + i % 5;
            const auto start = std::chrono::steady_clock::now();
            part(record);
            times.push_back(seconds(std::chrono::steady_clock::now() - start));
        }
    }
    reportTimes(state, times);
}

// The store write of one move: the item of the shown profile, checked and replaced in the file.
void BM_StoreWrite(benchmark::State& state) {
    const LightItemStore store(rig().file.path(), kShownProfile);
    timeMoves(state, [&](const colorInfoData& record) { store.store(record); });
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMillisecond)->Iterations(10);

// The report of one move: built with its stamp and handed to the worker's queue.
void BM_ReportQueueing(benchmark::State& state) {
    Rig& r = rig();
    timeMoves(state, [&](const colorInfoData& record) {
        lightreport::Report report;
        lightreport::build(record, r.page.keyboardLightTypes(), QDateTime::currentMSecsSinceEpoch(), report);
        r.worker.sendHidBuff(report.data());
    });
}
BENCHMARK(BM_ReportQueueing)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.filePath("home").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
