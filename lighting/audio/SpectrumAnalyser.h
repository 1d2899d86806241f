// Front of the spectrum analysis: one analysis at a time (Idle, Busy, Cancelled); the result comes
// as spectrumChanged before calculate returns, unless the analysis was cancelled meanwhile.
#pragma once

#include "FrequencySpectrum.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>

class SpectrumAnalyserThread;

class SpectrumAnalyser : public QObject {
    Q_OBJECT
public:
    enum State { Idle = 0, Busy = 1, Cancelled = 2 };

    explicit SpectrumAnalyser(QObject* parent = nullptr);
    ~SpectrumAnalyser() override;

    // Ignored unless idle (a call from a receiver of spectrumChanged finds it busy).
    void calculate(const QByteArray& buffer, const QAudioFormat& format);
    bool isIdle() const { return state == Idle; }
    void cancelPending();

signals:
    void spectrumChanged(FrequencySpectrum spectrum);

private slots:
    void calculationComplete(FrequencySpectrum spectrum);

private:
    SpectrumAnalyserThread* worker = nullptr;
    State state = Idle;
};
