#include "DSoundCardAudioCapture.h"

#include <pulse/pulseaudio.h>

#include <QDebug>
#include <QMetaMethod>

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>

// What the capture thread and the starting thread share.
struct DSoundCardAudioCapture::Loop {
    pa_mainloop* mainloop = nullptr;
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable quiet; // a stop ends the capture's rest between analyses
    int result = 1;                // 1 still starting, 0 recording, -1 failed
    QString error;
    bool announce = false; // the answer goes to sigCaptureStarted
};

namespace {

// Three pieces make exactly the audio from one analysis to the next, each of whole frames.
static_assert(DSoundCardAudioCapture::kPieceBytes * 3 ==
                      DSoundCardAudioCapture::kBlockBytes * (2 * AudioGatherer::kAnalyseEvery - 1) &&
                  DSoundCardAudioCapture::kPieceBytes % (DSoundCardAudioCapture::kChannels * 2) == 0,
              "a piece is a third of the cadence, in whole frames");

struct Session {
    pa_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
};

} // namespace

// Which output the server has as its default, as last told to the owner.
struct DSoundCardAudioCapture::DefaultWatch {
    DSoundCardAudioCapture* capture = nullptr;
    QByteArray told;
    bool anyTold = false;
};

void DSoundCardAudioCapture::askDefault(pa_context* context, DefaultWatch* watch) {
    pa_operation* op = pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* userdata) {
            auto* w = static_cast<DefaultWatch*>(userdata);
            const QByteArray name =
                info && info->default_sink_name ? QByteArray(info->default_sink_name) : QByteArray();
            // A change of anything else on the server is not news.
            if (w->anyTold && name == w->told)
                return;
            w->told = name;
            w->anyTold = true;
            emit w->capture->sigDefaultOutput(QString::fromUtf8(name));
        },
        watch);
    if (op)
        pa_operation_unref(op);
}

void DSoundCardAudioCapture::onReadable(pa_stream* stream, size_t, void* self) {
    auto* capture = static_cast<DSoundCardAudioCapture*>(self);
    // What came with this wake, as one piece: the server's piece may come in several memory
    // blocks, and an analysis due on one of them reads them all.
    QByteArray& arrived = capture->arrived;
    arrived.resize(0);
    const void* data = nullptr;
    size_t length = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &length) < 0 || length == 0)
            break;
        // A hole (no data) is silence the server skipped: nothing to analyse.
        if (data)
            arrived.append(static_cast<const char*>(data), static_cast<int>(length));
        pa_stream_drop(stream);
    }
    if (arrived.isEmpty())
        return;
    // What the server hands over in one go as it renders; after a rest it is what waited.
    if (!capture->rested)
        capture->renderedPiece = arrived.size();
    capture->rested = false;
    capture->pieceCame = true;
    capture->gather(arrived);
}

void DSoundCardAudioCapture::gather(const QByteArray& piece) {
    static const QMetaMethod watched = QMetaMethod::fromSignal(&DSoundCardAudioCapture::sigCapturedAudio);
    if (isSignalConnected(watched))
        emit sigCapturedAudio(QByteArray(piece.constData(), piece.size()));
    if (gatherer.add(piece.constData(), piece.size(), analysisBlock))
        emit sigSendCaptureAudioData(analysisBlock);
}

QAudioFormat DSoundCardAudioCapture::audioFormat() {
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(kChannels);
    format.setSampleSize(16);
    format.setCodec(QStringLiteral("audio/pcm"));
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    return format;
}

DSoundCardAudioCapture::DSoundCardAudioCapture(QObject* parent) : QObject(parent) {}

DSoundCardAudioCapture::~DSoundCardAudioCapture() {
    stopCapture();
}

QString DSoundCardAudioCapture::recordedSource() const {
    std::lock_guard<std::mutex> lock(errorMutex);
    return capturing.load() ? source : QString();
}

void DSoundCardAudioCapture::noteSource(pa_stream* stream) {
    const char* name = pa_stream_get_device_name(stream);
    std::lock_guard<std::mutex> lock(errorMutex);
    source = name ? QString::fromUtf8(name) : QString();
}

QString DSoundCardAudioCapture::lastError() const {
    std::lock_guard<std::mutex> lock(errorMutex);
    return error;
}

void DSoundCardAudioCapture::launch(const QString& sinkName, bool announce) {
    if (thread.joinable())
        stopCapture(); // a loop that ended by itself: collect it first
    gatherer.clear();
    arrived.reserve(2 * kPieceBytes);
    renderedPiece = kPieceBytes;
    rested = false;
    pieceCame = false;
    loop = std::make_shared<Loop>();
    loop->announce = announce;
    loop->mainloop = pa_mainloop_new();
    if (!loop->mainloop) {
        loop->result = -1;
        loop->error = QStringLiteral("no sound server loop");
        return;
    }
    const QByteArray source =
        sinkName.isEmpty() ? QByteArray("@DEFAULT_MONITOR@") : (sinkName + ".monitor").toUtf8();
    thread = std::thread(&DSoundCardAudioCapture::run, this, loop, source);
}

int DSoundCardAudioCapture::startCapture(const QString& sinkName) {
    if (capturing.load())
        return 0;
    launch(sinkName, false);
    std::unique_lock<std::mutex> lock(loop->mutex);
    // The thread gives up by itself after kAnswerWaitMs; the margin only guards against a loop that
    // never reports at all.
    loop->started.wait_for(lock, std::chrono::milliseconds(kAnswerWaitMs + 1000),
                           [this] { return loop->result != 1; });
    const int result = loop->result;
    const QString why = loop->error;
    lock.unlock();
    if (result == 0)
        return 0;
    {
        std::lock_guard<std::mutex> errorLock(errorMutex);
        error = result == 1 ? QStringLiteral("the sound server did not answer") : why;
    }
    stopCapture();
    qDebug().noquote() << "---------- *** [Audio capture] start Failed *** ----------" << lastError();
    return -1;
}

void DSoundCardAudioCapture::beginCapture(const QString& sinkName) {
    if (capturing.load() || isStarting())
        return;
    launch(sinkName, true);
    if (!thread.joinable()) {
        // Not even a loop to connect with: told the same way, after the caller's own work.
        QMetaObject::invokeMethod(
            this, [this, from = loop] { answered(from, false); }, Qt::QueuedConnection);
    }
}

bool DSoundCardAudioCapture::isStarting() const {
    if (!loop)
        return false;
    std::lock_guard<std::mutex> lock(loop->mutex);
    return loop->result == 1;
}

void DSoundCardAudioCapture::answered(const std::shared_ptr<Loop>& from, bool ok) {
    // A start cut short or replaced while its answer was on the way is nobody's business now.
    if (from != loop)
        return;
    if (!ok) {
        {
            std::lock_guard<std::mutex> errorLock(errorMutex);
            std::lock_guard<std::mutex> lock(from->mutex);
            error = from->error;
        }
        stopCapture();
        qDebug().noquote() << "---------- *** [Audio capture] start Failed *** ----------" << lastError();
    }
    emit sigCaptureStarted(ok);
}

int DSoundCardAudioCapture::stopCapture() {
    if (loop) {
        loop->stop.store(true);
        if (loop->mainloop)
            pa_mainloop_wakeup(loop->mainloop);
        { std::lock_guard<std::mutex> lock(loop->mutex); }
        loop->quiet.notify_all();
    }
    if (thread.joinable())
        thread.join();
    // Cleared after the join: the thread sets it when its stream starts recording.
    capturing.store(false);
    if (loop) {
        if (loop->mainloop)
            pa_mainloop_free(loop->mainloop);
        loop.reset();
    }
    return 0;
}

void DSoundCardAudioCapture::restUntilAnalysisNear(Loop& shared) {
    // The audio that comes before the next analysis falls due waits at the server (in its shared
    // memory) while the thread sleeps; it wakes a rendered piece and a margin ahead of the block
    // the analysis falls due on, and from then on takes each piece as it comes, so the analysis
    // still reads the newest audio the moment it is due.
    constexpr qint64 bytesPerSecond = qint64(kSampleRate) * kChannels * 2;
    const int margin = std::min(kPieceBytes, renderedPiece + 2 * kBlockBytes);
    const int restBytes = gatherer.bytesToNextAnalysis() - margin;
    if (restBytes <= 0)
        return;
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(qint64(restBytes) * 1000000 / bytesPerSecond);
    std::unique_lock<std::mutex> lock(shared.mutex);
    shared.quiet.wait_until(lock, until, [&shared] { return shared.stop.load(); });
    rested = true;
}

void DSoundCardAudioCapture::run(std::shared_ptr<Loop> shared, QByteArray source) {
    // Named so that a look at the program's threads (top -H, /proc) tells the capture apart.
    pthread_setname_np(pthread_self(), "music capture");
    Session session;
    session.mainloop = shared->mainloop;
    // Outlives the context: answers still out when it goes are dropped with it.
    DefaultWatch watch;
    watch.capture = this;
    auto report = [&](int result, const QString& why) {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->result != 1)
            return;
        shared->result = result;
        shared->error = why;
        if (result == 0 && !shared->stop.load())
            capturing.store(true);
        shared->started.notify_all();
        if (shared->announce)
            QMetaObject::invokeMethod(
                this, [this, shared, ok = result == 0] { answered(shared, ok); }, Qt::QueuedConnection);
    };
    pa_mainloop_api* api = pa_mainloop_get_api(session.mainloop);
    session.context = pa_context_new(api, "corvyn");
    // Never start a sound server of our own: no server means no music, not a stray daemon.
    if (!session.context ||
        pa_context_connect(session.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        report(-1, QStringLiteral("no sound server"));
        if (session.context)
            pa_context_unref(session.context);
        return;
    }
    bool recording = false;
    bool failed = false;
    // A server that takes the connection but never answers (stopped, hung) is given up on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
    while (!shared->stop.load() && !failed) {
        int timeoutUs = -1;
        if (!recording) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                report(-1, QStringLiteral("the sound server did not answer"));
                break;
            }
            timeoutUs = int(left.count());
        }
        if (pa_mainloop_prepare(session.mainloop, timeoutUs) < 0 || pa_mainloop_poll(session.mainloop) < 0 ||
            pa_mainloop_dispatch(session.mainloop) < 0)
            break;
        if (pieceCame) {
            pieceCame = false;
            restUntilAnalysisNear(*shared);
        }
        const pa_context_state_t cs = pa_context_get_state(session.context);
        if (!PA_CONTEXT_IS_GOOD(cs)) {
            report(-1, QString::fromUtf8(pa_strerror(pa_context_errno(session.context))));
            failed = true;
            break;
        }
        if (cs == PA_CONTEXT_READY && !session.stream) {
            // The default output's changes come over this connection as they happen.
            pa_context_set_subscribe_callback(
                session.context,
                [](pa_context* context, pa_subscription_event_type_t event, uint32_t, void* userdata) {
                    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SERVER)
                        askDefault(context, static_cast<DefaultWatch*>(userdata));
                },
                &watch);
            if (pa_operation* op =
                    pa_context_subscribe(session.context, PA_SUBSCRIPTION_MASK_SERVER, nullptr, nullptr))
                pa_operation_unref(op);
            const pa_sample_spec spec{PA_SAMPLE_S16LE, kSampleRate, kChannels};
            session.stream = pa_stream_new(session.context, "Musical Rhythm", &spec, nullptr);
            if (!session.stream) {
                report(-1, QString::fromUtf8(pa_strerror(pa_context_errno(session.context))));
                failed = true;
                break;
            }
            pa_stream_set_read_callback(session.stream, &DSoundCardAudioCapture::onReadable, this);
            // The server may move the stream to another source (a user's choice, an output gone).
            pa_stream_set_moved_callback(
                session.stream,
                [](pa_stream* stream, void* self) {
                    static_cast<DSoundCardAudioCapture*>(self)->noteSource(stream);
                },
                this);
            pa_buffer_attr attr;
            attr.maxlength = static_cast<uint32_t>(-1);
            attr.fragsize = kPieceBytes;
            attr.tlength = attr.prebuf = attr.minreq = static_cast<uint32_t>(-1);
            if (pa_stream_connect_record(session.stream, source.constData(), &attr,
                                         PA_STREAM_ADJUST_LATENCY) < 0) {
                report(-1, QString::fromUtf8(pa_strerror(pa_context_errno(session.context))));
                failed = true;
                break;
            }
        }
        if (session.stream) {
            const pa_stream_state_t ss = pa_stream_get_state(session.stream);
            if (ss == PA_STREAM_READY && !recording) {
                recording = true;
                noteSource(session.stream);
                report(0, QString());
                // Asked after the start is told, so the owner hears of the start first; a change
                // before the subscription took is in this answer.
                askDefault(session.context, &watch);
            } else if (!PA_STREAM_IS_GOOD(ss)) {
                report(-1, QString::fromUtf8(pa_strerror(pa_context_errno(session.context))));
                failed = true;
            }
        }
    }
    if (session.stream) {
        pa_stream_set_read_callback(session.stream, nullptr, nullptr);
        pa_stream_set_moved_callback(session.stream, nullptr, nullptr);
        pa_stream_disconnect(session.stream);
        pa_stream_unref(session.stream);
    }
    pa_context_set_subscribe_callback(session.context, nullptr, nullptr);
    pa_context_disconnect(session.context);
    pa_context_unref(session.context);
    // A loop that broke off before the stream recorded has failed its start.
    report(-1, QStringLiteral("the sound server did not answer"));
    if (!shared->stop.load()) {
        // Ended by itself: the owner may start again.
        capturing.store(false);
        if (recording)
            emit sigCaptureEnded();
    }
}
