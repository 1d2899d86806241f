// Records what the desktop plays: the default output's monitor on the sound server (PulseAudio, or
// PipeWire through pipewire-pulse), asked for exactly s16le, 44,100 Hz, stereo, so the server
// resamples and the analyser's fixed format is true. A thread of its own runs the server's loop and
// hands each ~10 ms block over as a QByteArray copy. A loop that ends by itself (server gone, stream
// error) clears the capturing flag and says so, so the owner can start it again.
#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

class DSoundCardAudioCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBlockBytes = kSampleRate / 100 * kChannels * 2; // 10 ms

    // What every block holds: 16-bit signed little-endian PCM, 44,100 Hz, stereo.
    static QAudioFormat audioFormat();

    explicit DSoundCardAudioCapture(QObject* parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // 0 when the stream records, -1 when there is no server or no monitor to record from (waits at
    // most a few seconds for the server's answer). Starting while capturing does nothing. With a
    // sink name the capture records that output's monitor, else the default output's.
    int startCapture(const QString& sinkName = QString());
    // Always 0; joins the capture thread.
    int stopCapture();
    bool isCapturing() const { return capturing.load(); }
    QString lastError() const;

signals:
    void sigSendCaptureAudioData(QByteArray data);
    // The capture ended without stopCapture (server gone, stream failed).
    void sigCaptureEnded();

private:
    struct Loop;
    void run(std::shared_ptr<Loop> loop, QByteArray source);

    std::thread thread;
    std::shared_ptr<Loop> loop;
    std::atomic<bool> capturing{false};
    mutable std::mutex errorMutex;
    QString error;
};
