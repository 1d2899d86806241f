// One analysis of the music mode: 4,096 stereo frames of 16-bit PCM windowed, through the FFT
// (planned once, at construction) and turned into amplitudes, then folded into the 11 bands.
#include "DSoundCardAudioCapture.h"
#include "MusicRhythm.h"
#include "SpectrumAnalyser.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

QByteArray music() {
    QByteArray pcm(16384, '\0');
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 4096; ++i) {
        const double x = 0.3 * std::sin(2 * pi * 110 * i / 44100) + 0.2 * std::sin(2 * pi * 440 * i / 44100) +
                         0.1 * std::sin(2 * pi * 3000 * i / 44100);
        const int v = static_cast<int>(x * 32767);
        pcm[4 * i] = static_cast<char>(v & 0xFF);
        pcm[4 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
    }
    return pcm;
}

void BM_MusicAnalysis(benchmark::State& state) {
    const QAudioFormat format = DSoundCardAudioCapture::audioFormat();
    SpectrumAnalyser analyser;
    MusicRhythm bands;
    bands.init(104, 11, 30.0, 930.0);
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) {
        bands.clearBars();
        for (const auto& e : s)
            bands.addToBar(e.frequency, e.amplitude, e.clipped);
    });
    const QByteArray pcm = music();
    for (auto _ : state) {
        analyser.calculate(pcm, format);
        benchmark::DoNotOptimize(bands.barValue(3));
    }
}
BENCHMARK(BM_MusicAnalysis)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
