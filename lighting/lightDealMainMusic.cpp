// The music mode: the sound capture started and watched, and its spectrum turned into the key frame.
#include "lightDealMain.h"

#include "DSoundCardAudioCapture.h"
#include "PulseDefaultSink.h"
#include "SpectrumAnalyser.h"
#include "keyboardButCustom.h"

#include <QDebug>
#include <QTimer>

void lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll() {
    for (auto& row : frame)
        for (QColor& c : row)
            c = QColor(0, 0, 0, 128);
    qDebug() << "----------------------- ************ lightDealMain::clearLed_WaveFullColor_TabSaveUpdateAll "
                "[End] "
                "************ -----------------------";
}

void lightDealMain::fillMusicalRhythmBase() {
    music.fillBase(keyEffect, keyFrame);
    for (int key = 0; key < kKeys; ++key) {
        const QColor base(keyFrame[key].r, keyFrame[key].g, keyFrame[key].b);
        frame[key / kColumns][key % kColumns] = base;
        if (keyboardButCustom* button = grid[key / kColumns][key % kColumns]) {
            QColor shown = base;
            shown.setAlpha(180);
            button->setLightColor(shown);
        }
    }
}

void lightDealMain::startMusicCapture(const QString& sinkName) {
    captureSink = sinkName;
    analyser->cancelPending();
    // The server answers on the capture's thread: one that hangs must not hold up the window.
    capture->beginCapture(sinkName);
}

void lightDealMain::onMusicCaptureStarted(bool ok) {
    if (!musicRunning)
        return;
    if (ok) {
        setMusicUnavailable(false);
        musicRecorded = true;
        // The recording capture tells of the default output's changes itself: no question a
        // second on a connection of its own.
        if (capture->isCapturing())
            outputDevicePoll->stop();
        return;
    }
    outputDevicePoll->start();
    // Told once per failing spell; the poll keeps trying and a success resets it. After a recording
    // a start fails because the server went: a default output changed as the server ended (as
    // PipeWire's may on its way down) moves the capture before its end is seen.
    if (setMusicUnavailable(true)) {
        if (musicRecorded)
            emit sigMusicCaptureLost();
        else
            emit sigMusicCaptureFailed();
    }
}

void lightDealMain::onMusicCaptureEnded() {
    // Queued from the capture's thread: a stop or a new start since then has the last word.
    if (!musicRunning || capture->isCapturing() || capture->isStarting())
        return;
    outputDevicePoll->start();
    // Told once per spell, like a failed start; the poll starts the capture again once a server
    // answers, and a success resets it.
    if (setMusicUnavailable(true))
        emit sigMusicCaptureLost();
}

bool lightDealMain::setMusicUnavailable(bool unavailable) {
    if (musicUnavailable == unavailable)
        return false;
    musicUnavailable = unavailable;
    emit sigMusicUnavailableChanged(unavailable);
    return true;
}

void lightDealMain::setMusicCaptureRunning(bool on) {
    musicRunning = on;
    if (on) {
        if (capture->isCapturing() || capture->isStarting())
            return;
        outputDeviceName.clear();
        musicRecorded = false;
        outputDevicePoll->start();
        clearLed_WaveFullColor_TabSaveUpdateAll();
        startMusicCapture();
        return;
    }
    // The poll goes with the mode, also when the capture never started.
    outputDevicePoll->stop();
    if (capture->isStarting()) {
        // Cut short: no stream is left behind and no late start follows.
        capture->stopCapture();
        return;
    }
    if (!capture->isCapturing())
        return;
    capture->stopCapture();
    analyser->cancelPending();
    clearLed_WaveFullColor_TabSaveUpdateAll();
}

void lightDealMain::onSendCaptureAudioData(QByteArray data) {
    // The capture gathers on its own thread and hands over the newest 4,096 frames only when an
    // analysis is due (AudioGatherer), so the window's thread is not woken for every 10 ms block.
    if (!musicRunning)
        return;
    analyser->calculate(data, audioFormat);
    qDebug() << "-------------------------*** onSendCaptureAudioData [Runing Deal] "
                "***-------------------------";
}

void lightDealMain::onSpectrumChanged(FrequencySpectrum spectrum) {
    if (!musicRunning)
        return;
    music.clearBars();
    for (const FrequencySpectrum::Element& e : spectrum)
        music.addToBar(e.frequency, e.amplitude, e.clipped);
    music.updateBandLevels(keyFrame);
    // Shown at once, not a keyboard tick later: the next preview and send ticks carry the new
    // bars, which start to fall at the tick as before.
    showMusicalRhythmFrame();
}

void lightDealMain::dealMusicalRhythmFrame() {
    MusicRhythm::fall(keyFrame);
    showMusicalRhythmFrame();
}

void lightDealMain::showMusicalRhythmFrame() {
    QColor out[kKeys];
    MusicRhythm::show(keyFrame, keyEffect, keyBrightness, out, columnLevels, columnValues);
    for (int key = 0; key < kKeys; ++key)
        frame[key / kColumns][key % kColumns] = out[key];
}

void lightDealMain::onAudioOutputDevListChanging() {
    if (!musicRunning || capture->isCapturing()) {
        outputDevicePoll->stop();
        return;
    }
    // The server answers on the asker's thread: one that hangs must not hold up the window.
    defaultOutput->ask();
}

void lightDealMain::onDefaultOutputAnswered(const QString& name) {
    if (!musicRunning)
        return;
    // A start still out answers first; the poll after it compares with the output it records.
    if (capture->isStarting())
        return;
    // The capture records the named output's monitor, so it stays on the output the poll saw even
    // when the default changes again in between.
    if (!capture->isCapturing()) {
        // The capture never started or its loop ended (server gone): try again once a server
        // answers.
        if (!name.isEmpty())
            startMusicCapture(name);
    } else if (!name.isEmpty()) {
        const bool newDefault = !outputDeviceName.isEmpty() && name != outputDeviceName;
        // A capture started on the default output that records another one: pipewire-pulse may
        // resolve the default monitor to an output that was the default before. Started again by
        // name, once (a server whose monitors are named otherwise is not asked again and again).
        const bool elsewhere = captureSink != name && capture->recordedSource() != name + ".monitor";
        if (newDefault || elsewhere) {
            capture->stopCapture();
            analyser->cancelPending();
            startMusicCapture(name);
        }
    }
    if (!name.isEmpty())
        outputDeviceName = name;
}
