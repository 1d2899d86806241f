#include "TonePlayer.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kRate = 44100;
constexpr int kFrameBytes = 4;
} // namespace

TonePlayer::Signal TonePlayer::sine(double hz, double scale) {
    const double pi = std::acos(-1.0);
    return [=](double t) { return scale * std::sin(2 * pi * hz * t); };
}

TonePlayer::Signal TonePlayer::chord() {
    // It repeats every half second: made once, so playing it costs a benchmark next to nothing.
    const double pi = std::acos(-1.0);
    auto table = std::make_shared<std::vector<double>>(kRate / 2);
    for (size_t i = 0; i < table->size(); ++i) {
        const double t = double(i) / kRate;
        (*table)[i] = 0.25 * std::sin(2 * pi * 110 * t) + 0.2 * std::sin(2 * pi * 330 * t) +
                      0.15 * std::sin(2 * pi * 660 * t) * (0.5 + 0.5 * std::sin(2 * pi * 2 * t));
    }
    return [table](double t) { return (*table)[size_t(std::llround(t * kRate)) % table->size()]; };
}

double TonePlayer::steadyMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TonePlayer::~TonePlayer() {
    stop();
}

void TonePlayer::onStateChange(pa_context*, void* self) {
    pa_threaded_mainloop_signal(static_cast<TonePlayer*>(self)->mainloop, 0);
}

void TonePlayer::onStreamState(pa_stream*, void* self) {
    pa_threaded_mainloop_signal(static_cast<TonePlayer*>(self)->mainloop, 0);
}

void TonePlayer::onWrite(pa_stream* s, size_t bytes, void* self) {
    auto* player = static_cast<TonePlayer*>(self);
    const size_t frames = bytes / kFrameBytes;
    std::vector<int16_t> pcm(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const double x = player->signal(double(player->frame++) / kRate);
        const auto v = static_cast<int16_t>(std::lround(std::max(-1.0, std::min(1.0, x)) * 32767));
        pcm[2 * i] = pcm[2 * i + 1] = v;
    }
    pa_stream_write(s, pcm.data(), frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
}

void TonePlayer::onStarted(pa_stream*, void* self) {
    auto* player = static_cast<TonePlayer*>(self);
    double expected = -1.0;
    player->started.compare_exchange_strong(expected, steadyMs());
}

void TonePlayer::onUnderflow(pa_stream*, void* self) {
    ++static_cast<TonePlayer*>(self)->underflows;
}

bool TonePlayer::play(Signal s, const QString& sink, int bufferMs) {
    stop();
    signal = std::move(s);
    frame = 0;
    started = -1.0;
    underflows = 0;
    mainloop = pa_threaded_mainloop_new();
    if (!mainloop)
        return false;
    context = pa_context_new(pa_threaded_mainloop_get_api(mainloop), "corvyn tone");
    pa_context_set_state_callback(context, onStateChange, this);
    pa_threaded_mainloop_lock(mainloop);
    bool ok = pa_threaded_mainloop_start(mainloop) >= 0 &&
              pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    while (ok) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            break;
        if (!PA_CONTEXT_IS_GOOD(state))
            ok = false;
        else
            pa_threaded_mainloop_wait(mainloop);
    }
    const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 2};
    if (ok) {
        stream = pa_stream_new(context, "tone", &spec, nullptr);
        ok = stream != nullptr;
    }
    if (ok) {
        pa_stream_set_state_callback(stream, onStreamState, this);
        pa_stream_set_write_callback(stream, onWrite, this);
        pa_stream_set_started_callback(stream, onStarted, this);
        pa_stream_set_underflow_callback(stream, onUnderflow, this);
        const pa_usec_t buffer = pa_usec_t(bufferMs) * 1000;
        pa_buffer_attr attr;
        attr.maxlength = static_cast<uint32_t>(-1);
        attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(buffer, &spec));
        attr.prebuf = static_cast<uint32_t>(-1);
        attr.minreq = static_cast<uint32_t>(-1);
        attr.fragsize = static_cast<uint32_t>(-1);
        const QByteArray device = sink.toUtf8();
        ok = pa_stream_connect_playback(stream, device.constData(), &attr, PA_STREAM_ADJUST_LATENCY, nullptr,
                                        nullptr) >= 0;
    }
    while (ok) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            break;
        if (!PA_STREAM_IS_GOOD(state))
            ok = false;
        else
            pa_threaded_mainloop_wait(mainloop);
    }
    if (!ok)
        std::fprintf(stderr, "tone player: %s\n", pa_strerror(pa_context_errno(context)));
    pa_threaded_mainloop_unlock(mainloop);
    if (!ok)
        release();
    return ok;
}

void TonePlayer::stop() {
    release();
}

void TonePlayer::release() {
    if (!mainloop)
        return;
    pa_threaded_mainloop_lock(mainloop);
    if (stream) {
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_started_callback(stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
    if (context) {
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
    pa_threaded_mainloop_unlock(mainloop);
    pa_threaded_mainloop_stop(mainloop);
    pa_threaded_mainloop_free(mainloop);
    mainloop = nullptr;
}
