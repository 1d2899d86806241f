#pragma once

#include <QString>

#include <atomic>
#include <functional>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// Plays a signal into one output of the sound server through a playback stream of its own and
// tells when the server began to play it: a tone's honest start, free of the player's start-up and
// of the server's first wake-up. The signal is made as the server asks for it (s16le, 44,100 Hz,
// stereo), so it plays as long as it is wanted.
class TonePlayer {
public:
    // A sample in -1..1 at `seconds` from the signal's start.
    using Signal = std::function<double(double seconds)>;
    static Signal sine(double hz, double scale);
    // Three tones with a slow swell: something like music, from the bass to the upper mids.
    static Signal chord();

    TonePlayer() = default;
    ~TonePlayer();
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    // Connects to the server of PULSE_SERVER and starts playing; false (and nothing held) when the
    // server refused. bufferMs is what the server keeps queued: the margin against a starved player.
    bool play(Signal signal, const QString& sink, int bufferMs = 100);
    void stop();
    bool playing() const { return stream != nullptr; }

    // Monotonic milliseconds (steadyMs' clock) when the server began to play; -1 before.
    double startedAt() const { return started.load(); }
    // Times the server ran out of the signal while playing.
    int underruns() const { return underflows.load(); }
    static double steadyMs();

private:
    static void onWrite(pa_stream* stream, size_t bytes, void* self);
    static void onStarted(pa_stream* stream, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    static void onStateChange(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    void release();

    pa_threaded_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    Signal signal;
    long long frame = 0;
    std::atomic<double> started{-1.0};
    std::atomic<int> underflows{0};
};
