#include "SpectrumAnalyserThread.h"

#include <cmath>

SpectrumAnalyserThread::SpectrumAnalyserThread(QObject* parent)
    : QObject(parent), fft(new FFTRealWrapper), window(kSamples, 0.0f), input(kSamples, 0.0f),
      output(kSamples, 0.0f), spectrum(kSamples) {
    calculateWindow();
}

SpectrumAnalyserThread::~SpectrumAnalyserThread() = default;

void SpectrumAnalyserThread::setWindowFunction(WindowFunction type) {
    windowFunction = type;
    calculateWindow();
}

void SpectrumAnalyserThread::calculateWindow() {
    const double pi = std::acos(-1.0);
    for (int i = 0; i < kSamples; ++i) {
        double x = 0.0;
        if (windowFunction == HannWindow)
            x = 0.5 * (1.0 - std::cos(2.0 * pi * i / (kSamples - 1)));
        else if (windowFunction == NoWindow)
            x = 1.0;
        window[i] = static_cast<float>(x);
    }
}

void SpectrumAnalyserThread::calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample) {
    const int stride = bytesPerSample > 0 ? bytesPerSample : 2;
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.constData());
    for (int i = 0; i < kSamples; ++i) {
        const int at = i * stride;
        float sample = 0.0f;
        if (at + 1 < buffer.size()) {
            const int16_t s = static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
            sample = static_cast<float>(s / 32768.0);
        }
        input[i] = sample * window[i];
    }
    fft->calculateFFT(output.data(), input.data());
    spectrum.reset();
    constexpr int half = kSamples / 2;
    for (int i = 2; i <= half; ++i) {
        FrequencySpectrum::Element& e = spectrum[i];
        e.frequency = double(i) * inputFrequency / kSamples;
        const double re = output[i];
        const double im = i < half ? output[half + i] : 0.0;
        const double magnitude = std::sqrt(re * re + im * im);
        double amplitude = magnitude > 0.0 ? 0.15 * std::log(magnitude) : 0.0;
        e.clipped = amplitude > 1.0;
        amplitude = amplitude < 0.0 ? 0.0 : (amplitude > 1.0 ? 1.0 : amplitude);
        e.amplitude = amplitude;
    }
    emit calculationComplete(spectrum);
}
