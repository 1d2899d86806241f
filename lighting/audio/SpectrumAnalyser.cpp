#include "SpectrumAnalyser.h"

#include "SpectrumAnalyserThread.h"

#include <QMetaObject>

SpectrumAnalyser::SpectrumAnalyser(QObject* parent)
    : QObject(parent), worker(new SpectrumAnalyserThread(this)) {
    qRegisterMetaType<FrequencySpectrum>("FrequencySpectrum");
    qRegisterMetaType<WindowFunction>("WindowFunction");
    const bool connected = connect(worker, SIGNAL(calculationComplete(FrequencySpectrum)), this,
                                   SLOT(calculationComplete(FrequencySpectrum)));
    Q_ASSERT_X(connected, "SpectrumAnalyser", "CHECKED_CONNECT failed");
    Q_UNUSED(connected)
}

SpectrumAnalyser::~SpectrumAnalyser() = default;

void SpectrumAnalyser::calculate(const QByteArray& buffer, const QAudioFormat& format) {
    if (state != Idle)
        return;
    const int bytesPerSample = format.sampleSize() * format.channelCount() / 8;
    state = Busy;
    QMetaObject::invokeMethod(worker, "calculateSpectrum", Qt::AutoConnection, Q_ARG(QByteArray, buffer),
                              Q_ARG(int, format.sampleRate()), Q_ARG(int, bytesPerSample));
}

void SpectrumAnalyser::cancelPending() {
    if (state == Busy)
        state = Cancelled;
}

void SpectrumAnalyser::calculationComplete(FrequencySpectrum spectrum) {
    // Still busy while the report runs: a receiver asking for the next analysis from inside it is
    // ignored rather than nested.
    if (state == Busy)
        emit spectrumChanged(spectrum);
    state = Idle;
}
