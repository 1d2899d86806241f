// Records what the desktop plays: the default output's monitor on the sound server (PulseAudio, or
// PipeWire through pipewire-pulse), asked for exactly s16le, 44,100 Hz, stereo, so the server
// resamples and the analyser's fixed format is true. A thread of its own runs the server's loop,
// gathers the audio there in 10 ms blocks and hands over only what an analysis reads, at the
// analysis' cadence (AudioGatherer), so the owner's thread wakes five times a second, not a hundred.
// The server is asked for up to a third of that cadence at a time, not 10 ms: it then hands over
// what its output renders as it comes, and an analysis reads all that came with the wake on which
// it fell due. Between analyses the thread sleeps until the audio still to come before the next
// one is a rendered piece and a margin, and lets the server keep what comes meanwhile, so it wakes
// a few times an analysis, not with every piece the output renders. It also
// connects there, so a window need not wait for a server that is slow to answer (or never does). A loop that
// ends by itself (server gone, stream error) clears the capturing flag and says so, so the owner can start it
// again. While it records, the same connection tells the owner which output is the default, when the
// stream starts and each time the server changes it, so nobody has to ask the server again and again
// on connections of their own.
#pragma once

#include "AudioGatherer.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

struct pa_context;
struct pa_stream;

class DSoundCardAudioCapture : public QObject {
    Q_OBJECT
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kBlockBytes = kSampleRate / 100 * kChannels * 2; // 10 ms
    // The most the server is asked to hand over at a time: a third of the 19 blocks from one
    // analysis to the next (63 ms, 2,793 whole frames).
    static constexpr int kPieceBytes = kBlockBytes * (2 * AudioGatherer::kAnalyseEvery - 1) / 3;
    // How long a start waits for a server that accepts the connection but does not answer.
    static constexpr int kAnswerWaitMs = 5000;

    // What every block holds: 16-bit signed little-endian PCM, 44,100 Hz, stereo.
    static QAudioFormat audioFormat();

    explicit DSoundCardAudioCapture(QObject* parent = nullptr);
    ~DSoundCardAudioCapture() override;

    // Waits for the server's answer, at most kAnswerWaitMs: 0 when the stream records, -1 when
    // there is no server or no monitor to record from. Starting while capturing does nothing. With
    // a sink name the capture records that output's monitor, else the default output's.
    int startCapture(const QString& sinkName = QString());
    // Returns at once; sigCaptureStarted tells how it went. Nothing while capturing or starting.
    void beginCapture(const QString& sinkName = QString());
    // Always 0; joins the capture thread, also one still waiting for the server, whose start then
    // is never reported.
    int stopCapture();
    bool isCapturing() const { return capturing.load(); }
    // A start is out and the server has not answered yet.
    bool isStarting() const;
    QString lastError() const;
    // The source the stream records, as the server named it ("<output>.monitor"); empty while not
    // capturing. A start without a name asks for the default output's monitor, which a server
    // may resolve otherwise (pipewire-pulse can keep an older default there).
    QString recordedSource() const;

signals:
    // The newest AudioGatherer::kAnalysisBytes, each time an analysis falls due.
    void sigSendCaptureAudioData(QByteArray data);
    // All that the server handed over, a piece per wake as it came (for a look at the sound
    // itself); only made while something is connected.
    void sigCapturedAudio(QByteArray data);
    // The capture ended without stopCapture (server gone, stream failed).
    void sigCaptureEnded();
    // The server's default output by name: once the stream records, then on each change of it while
    // the stream records. From the capture's thread.
    void sigDefaultOutput(QString name);
    // How a beginCapture went, on the thread that owns this object; true when the stream records.
    // Not for a start that stopCapture cut short or a later start replaced.
    void sigCaptureStarted(bool ok);

private:
    struct Loop;
    void launch(const QString& sinkName, bool announce);
    void run(std::shared_ptr<Loop> loop, QByteArray source);
    void answered(const std::shared_ptr<Loop>& from, bool ok);
    static void onReadable(pa_stream* stream, size_t bytes, void* self);
    void gather(const QByteArray& piece);
    void restUntilAnalysisNear(Loop& shared);
    void noteSource(pa_stream* stream);
    struct DefaultWatch;
    static void askDefault(pa_context* context, DefaultWatch* watch);

    std::thread thread;
    std::shared_ptr<Loop> loop;
    std::atomic<bool> capturing{false};
    // Only the capture's thread touches it while one runs; a start clears it before the thread.
    AudioGatherer gatherer{kBlockBytes};
    QByteArray analysisBlock;
    QByteArray arrived;
    int renderedPiece = kPieceBytes; // the last piece that came as the server rendered it
    bool rested = false;             // the thread slept past the server's pieces
    bool pieceCame = false;
    mutable std::mutex errorMutex; // also guards source
    QString error;
    QString source;
};
