// The light engine in Musical Rhythm for 30 s against a private PulseAudio server playing a chord:
// capture thread, analyses, falling bars and the tick clocks, without the window. Prints the
// process's CPU from /proc. Not a Google Benchmark: one long measurement.
#include "ProcessCpu.h"
#include "PulseTestServer.h"
#include "TonePlayer.h"
#include "lightDealMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <unistd.h>

#include <cstdio>

namespace {} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (!PulseTestServer::available()) {
        std::printf("pulseaudio is not installed: nothing measured\n");
        return 0;
    }
    PulseTestServer server({"bench"});
    TonePlayer player;
    if (!server.start() || !player.play(TonePlayer::chord(), "bench"))
        return 1;

    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    colorInfoData music{};
    music.ledType = lightDealMain::kMusicMode;
    music.brightness = 4;
    music.speed = 3;
    music.fullColor = 1;
    engine.setKeyboardColorInfoDataStu(music);
    engine.setUpdateUiEnabled(true);
    engine.setLightThreadsRunning(true);
    // Settle: the capture runs and the first bars are up.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    const long hz = sysconf(_SC_CLK_TCK);
    const long long cpu0 = processcpu::ownTicks();
    QElapsedTimer clock;
    clock.start();
    int litTicks = 0, ticks = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        ++ticks;
        for (int level : engine.musicColumnLevels())
            if (level > 0) {
                ++litTicks;
                break;
            }
    });
    sample.start(100);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const long long cpu1 = processcpu::ownTicks();
    const double elapsed = clock.elapsed() / 1000.0;
    std::printf(
        "light engine in Musical Rhythm for %.1f s (capture, analysis, bars, clocks; no window): CPU %.2f %% "
        "of one core; bars lit in %d of %d samples\n",
        elapsed, 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed, litTicks, ticks);
    engine.setLightThreadsRunning(false);
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    return 0;
}
