// How long a tone takes to light its bar in Musical Rhythm, stage by stage, against a private
// PulseAudio server: the tone starts when the server begins to play it; then the first captured
// block holding it reaches the light engine, the first analysis that sees it, the first moment
// the engine's frame shows band 5 lit, and the first send tick whose colour stream carries it. Many tones at
// random moments, so the figures cover every phase of the analysis cadence. Not a Google Benchmark:
// one long measurement.
#include "DSoundCardAudioCapture.h"
#include "PulseTestServer.h"
#include "SpectrumAnalyser.h"
#include "TonePlayer.h"
#include "lightDealMain.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

bool hasSound(const QByteArray& block) {
    const auto* samples = reinterpret_cast<const qint16*>(block.constData());
    for (int i = 0; i < block.size() / 2; ++i)
        if (std::abs(samples[i]) > 1000)
            return true;
    return false;
}

void report(const char* stage, std::vector<double> v) {
    if (v.empty()) {
        std::printf("  %-38s no samples\n", stage);
        return;
    }
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    std::printf("  %-38s min %4.0f  median %4.0f  90%% %4.0f  max %4.0f ms\n", stage, v.front(), at(0.5),
                at(0.9), v.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tones = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (!PulseTestServer::available()) {
        std::printf("pulseaudio is not installed: nothing measured\n");
        return 0;
    }
    PulseTestServer server({"bench"});
    if (!server.start())
        return 1;
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    colorInfoData music{};
    music.ledType = lightDealMain::kMusicMode;
    music.brightness = 4;
    music.speed = 3;
    music.fullColor = 1;
    engine.setKeyboardColorInfoDataStu(music);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    auto* analyser = engine.findChild<SpectrumAnalyser*>();
    if (!capture || !analyser || !engine.isMusicRunning())
        return 1;

    // The keyboard tick as the engine's clock drives it, without the thread in between.
    const int tickMs = engine.keyboardTickPeriod();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, &engine, &lightDealMain::stepKeyboard);
    tick.start(tickMs);
    // The send tick: the colour stream is built from the preview frame as it stands then.
    constexpr int kSendTickMs = 30;
    QTimer send;
    send.setTimerType(Qt::PreciseTimer);
    send.start(kSendTickMs);
    // A guard so the waits below look again even when nothing else happens.
    QTimer guard;
    guard.start(20);

    bool toneOn = false;
    double heard = -1, analysed = -1, lit = -1, streamed = -1;
    std::vector<double> analyses;
    QObject::connect(capture, &DSoundCardAudioCapture::sigCapturedAudio, &engine,
                     [&](const QByteArray& block) {
                         if (toneOn && heard < 0 && hasSound(block))
                             heard = TonePlayer::steadyMs();
                     });
    // Band 5's bar in the engine's frame, wherever it first shows: at the analysis itself or at
    // the keyboard tick after it (each runs after the engine's own slot).
    auto seeLit = [&] {
        const QVector<int> levels = engine.musicColumnLevels();
        if (toneOn && lit < 0 && levels.size() == 22 && levels[10] > 0)
            lit = TonePlayer::steadyMs();
    };
    QObject::connect(analyser, &SpectrumAnalyser::spectrumChanged, &engine, [&] {
        analyses.push_back(TonePlayer::steadyMs());
        if (toneOn && analysed < 0 && engine.musicRhythm().barValue(5) >= 0.1)
            analysed = analyses.back();
        seeLit();
    });
    QObject::connect(&tick, &QTimer::timeout, &engine, seeLit);

    QObject::connect(&send, &QTimer::timeout, &engine, [&] {
        // Band 5's bottom key: dark (level 0 over a black bottom colour) until the bar is lit.
        const QColor key = engine.frameColor(5, 10);
        if (toneOn && lit >= 0 && streamed < 0 && key.alpha() > 0 && (key.red() | key.green() | key.blue()))
            streamed = TonePlayer::steadyMs();
        engine.sendAllColorStream();
    });

    // Sound flows once the server's null output has woken up for the capture.
    TonePlayer tone;
    runUntil([&] { return analyses.size() >= 3; }, 10000);
    std::vector<double> toHeard, toAnalysed, toLit, toStreamed;
    int underruns = 0, missed = 0;
    for (int i = 0; i < tones; ++i) {
        // Silence long enough for the bars to go out, ending at a random moment of the cadence.
        const double quietUntil = TonePlayer::steadyMs() + 500 + QRandomGenerator::global()->bounded(400);
        runUntil([&] { return TonePlayer::steadyMs() >= quietUntil; }, 2000);
        heard = analysed = lit = streamed = -1;
        toneOn = true;
        if (!tone.play(TonePlayer::sine(500.0, 0.5), "bench", 50))
            return 1;
        if (!runUntil([&] { return streamed >= 0; }, 3000))
            ++missed;
        const double start = tone.startedAt();
        if (start >= 0 && lit >= 0) {
            toHeard.push_back(heard - start);
            toAnalysed.push_back(analysed - start);
            toLit.push_back(lit - start);
        }
        if (start >= 0 && streamed >= 0)
            toStreamed.push_back(streamed - start);
        underruns += tone.underruns();
        toneOn = false;
        tone.stop();
    }
    std::vector<double> cadence;
    for (size_t i = 1; i < analyses.size(); ++i)
        cadence.push_back(analyses[i] - analyses[i - 1]);
    std::sort(cadence.begin(), cadence.end());
    const double typical = cadence.empty() ? 0 : cadence[cadence.size() / 2];
    std::printf(
        "music mode latency over %d tones (keyboard tick %d ms, send tick 30 ms, analysis every %.0f ms by "
        "median; "
        "%d tones never lit, %d player underruns):\n",
        tones, tickMs, typical, missed, underruns);
    report("tone played -> block at the engine", toHeard);
    report("tone played -> analysis seeing it", toAnalysed);
    report("tone played -> first lit bar", toLit);
    report("tone played -> colour stream shows it", toStreamed);
    const auto within =
        std::count_if(toLit.begin(), toLit.end(), [&](double v) { return v <= typical + tickMs; });
    std::printf("  first lit bar within one cadence and one tick (%.0f ms): %ld of %zu tones\n",
                typical + tickMs, static_cast<long>(within), toLit.size());
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    return 0;
}
