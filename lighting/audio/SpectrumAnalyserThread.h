// The analysis itself: the first channel of 4,096 frames of 16-bit PCM, windowed (Hann), through the
// real FFT, as 0.15 x ln|X| per bin bounded to 0..1. Despite its name it runs on its caller's
// thread; all storage is made once.
#pragma once

#include "FFTRealWrapper.h"
#include "FrequencySpectrum.h"

#include <QByteArray>
#include <QObject>
#include <QVector>

#include <memory>

enum WindowFunction { NoWindow = 0, HannWindow = 1 };
Q_DECLARE_METATYPE(WindowFunction)

class SpectrumAnalyserThread : public QObject {
    Q_OBJECT
public:
    static constexpr int kSamples = FFTRealWrapper::kPoints;

    explicit SpectrumAnalyserThread(QObject* parent);
    ~SpectrumAnalyserThread() override;

public slots:
    // A buffer shorter than 4,096 frames is read as far as it goes, the rest as silence.
    void calculateSpectrum(QByteArray buffer, int inputFrequency, int bytesPerSample);
    void setWindowFunction(WindowFunction type);

signals:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    void calculateWindow();

    std::unique_ptr<FFTRealWrapper> fft;
    WindowFunction windowFunction = HannWindow;
    QVector<float> window;
    QVector<float> input;
    QVector<float> output;
    FrequencySpectrum spectrum;
};
