// The music mode with real sound: a private PulseAudio server with a null output in the test's own
// runtime folder, a 500 Hz tone played into it, and the capture, the analysis and the light engine's
// bars on top. Without a server the capture fails cleanly and the user is told once; a server that
// goes away is told once too. The engine analyses the newest audio it gathered.
#include "AudioGatherer.h"
#include "DSoundCardAudioCapture.h"
#include "MusicRhythm.h"
#include "PulseDefaultSink.h"
#include "PulseTestServer.h"
#include "ScopedEnv.h"
#include "SpectrumAnalyser.h"
#include "TonePlayer.h"
#include "WaitUntil.h"
#include "lightDealMain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBlock = DSoundCardAudioCapture::kBlockBytes;
constexpr int kAnalysisBytes = AudioGatherer::kAnalysisBytes;

// Where the first sound is in captured audio (the test server plays nothing else), -1 before any.
int firstSoundAt(const QByteArray& audio) {
    const auto* samples = reinterpret_cast<const qint16*>(audio.constData());
    for (int i = 0; i < audio.size() / 2; ++i)
        if (std::abs(samples[i]) > 1000)
            return i * 2 / 4 * 4;
    return -1;
}

// The tone is a 500 Hz sine at half scale: every stretch of one period of it (2 ms, 89 frames)
// peaks near 16,000. A stretch without that is silence before the tone or a gap where the player
// was starved on a loaded machine; both splash over every band, so the bands are judged only on
// audio that holds the tone throughout.
bool toneThroughout(const QByteArray& audio, int offset, int bytes) {
    constexpr int kPeriodFrames = 89;
    const auto* samples = reinterpret_cast<const qint16*>(audio.constData() + offset);
    const int frames = bytes / 4;
    for (int next = 0; next < frames; next += kPeriodFrames) {
        // The last stretch ends with the audio: a shorter one could fall between two peaks.
        const int start = std::max(0, std::min(next, frames - kPeriodFrames));
        int peak = 0;
        for (int i = start; i < std::min(frames, start + kPeriodFrames); ++i)
            peak = std::max(peak, std::abs(int(samples[2 * i])));
        if (peak < 8000)
            return false;
    }
    return true;
}

// For a failure's message: the stretches of one period without the tone after its first sound.
int quietStretches(const QByteArray& audio) {
    const int first = firstSoundAt(audio);
    int quiet = 0;
    for (int at = first; first >= 0 && at + 89 * 4 <= audio.size(); at += 89 * 4)
        quiet += !toneThroughout(audio, at, 89 * 4);
    return quiet;
}

QAudioFormat format() {
    return DSoundCardAudioCapture::audioFormat();
}

colorInfoData music(bool full) {
    colorInfoData c{};
    c.ledType = 100;
    c.brightness = 6;
    c.speed = 3;
    c.topR = 255;
    c.fullColor = full ? 1 : 0;
    return c;
}

} // namespace

TEST(MusicCapture, WithoutASoundServerTheStartFailsCleanly) {
    const ScopedEnv noServer("PULSE_SERVER", "unix:/nonexistent/corvyn/native");
    DSoundCardAudioCapture capture;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(capture.startCapture(), -1);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(capture.isCapturing());
    EXPECT_FALSE(capture.lastError().isEmpty());
    EXPECT_EQ(capture.stopCapture(), 0);
    EXPECT_TRUE(PulseDefaultSink::name(200).isEmpty());

    // The light engine in music mode tells the user once, however often its poll tries again.
    lightDealMain engine;
    int told = 0;
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureFailed, [&] { ++told; });
    engine.setKeyboardColorInfoDataStu(music(true));
    EXPECT_TRUE(engine.isMusicRunning());
    EXPECT_TRUE(waitUntil([&] { return told > 0; }));
    QTest::qWait(2300); // two more polls on an idle machine
    EXPECT_EQ(told, 1);
    // Leaving the mode ends the poll even though capture never started.
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
}

namespace {

// One captured block (10 ms, 441 stereo frames): silence, or the 500 Hz tone at half scale going on
// from where the last block of it ended.
QByteArray captureBlock(bool tone, int& frame) {
    QByteArray block(kBlock, '\0');
    auto* samples = reinterpret_cast<qint16*>(block.data());
    for (int i = 0; i < kBlock / 4; ++i, ++frame) {
        const qint16 s = tone ? qint16(16000 * std::sin(2.0 * M_PI * 500.0 * frame / 44100.0)) : 0;
        samples[2 * i] = samples[2 * i + 1] = s;
    }
    return block;
}

// A block whose every byte tells its number, so a handed-over stretch shows which blocks it holds.
QByteArray numberedBlock(int number) {
    return QByteArray(kBlock, char(number % 251));
}

} // namespace

TEST(MusicGatherer, AnAnalysisFallsDueEvery19BlocksWithTheNewestAudio) {
    QByteArray stream;
    for (int b = 0; b < 10 + 19 * 3; ++b)
        stream += numberedBlock(b);
    // The server hands audio over in pieces of any size: whole blocks, pieces that split them,
    // pieces of several. Each analysis falls due on the piece that completes its block and reads
    // the newest 16,384 bytes received up to the end of that piece.
    for (const int piece : {kBlock, 1000, kBlock - 1, 3 * kBlock + 7, 5 * kBlock}) {
        SCOPED_TRACE(piece);
        AudioGatherer gatherer(kBlock);
        QVector<int> dueBlocks;
        QVector<int> untilDue; // at the end of each piece, the bytes still to come
        QByteArray block;
        for (int at = 0; at < stream.size(); at += piece) {
            const int end = qMin(at + piece, stream.size());
            const bool due = gatherer.add(stream.constData() + at, end - at, block);
            untilDue.append(gatherer.bytesToNextAnalysis());
            if (!due)
                continue;
            EXPECT_EQ(block, stream.mid(end - kAnalysisBytes, kAnalysisBytes)) << "piece ending at " << end;
            // The block whose completion made it due: the last one the piece completed.
            dueBlocks.append(end / kBlock);
        }
        // The 10th block is the first to find more than 16,384 bytes gathered; then every 19
        // (9 to fill the buffer again, 10 counted over it), whatever the pieces.
        QVector<int> expected;
        for (const int due : {10, 29, 48, 67})
            expected.append(piece <= kBlock
                                ? due
                                : qMin((due * kBlock + piece - 1) / piece * piece, int(stream.size())) /
                                      kBlock);
        EXPECT_EQ(dueBlocks, expected);
        // The capture sleeps on what is still to come: it names the end of the block the next
        // analysis falls due on, counted from the end of the piece (10, 29, 48, 67, 86).
        for (int i = 0; i < untilDue.size(); ++i) {
            const int end = qMin((i + 1) * piece, int(stream.size()));
            int next = 10;
            while (next * kBlock <= end)
                next += 19;
            EXPECT_EQ(untilDue[i], next * kBlock - end) << "piece ending at " << end;
        }
    }

    // A new capture gathers from nothing.
    AudioGatherer gatherer(kBlock);
    QByteArray block;
    for (int n = 0; n < 5; ++n)
        gatherer.add(numberedBlock(n).constData(), kBlock, block);
    gatherer.clear();
    EXPECT_EQ(gatherer.bytesToNextAnalysis(), 10 * kBlock);
    int firstDue = -1;
    for (int n = 0; n < 12 && firstDue < 0; ++n)
        if (gatherer.add(numberedBlock(n).constData(), kBlock, block))
            firstDue = n + 1;
    EXPECT_EQ(firstDue, 10);
}

TEST(MusicEngine, TheBarsShowTheNewestAudioAtTheSameCadence) {
    const ScopedEnv noServer("PULSE_SERVER", "unix:/nonexistent/corvyn/native");
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setKeyboardColorInfoDataStu(music(true));
    ASSERT_TRUE(engine.isMusicRunning());
    auto* analyser = engine.findChild<SpectrumAnalyser*>();
    ASSERT_TRUE(analyser);
    int analyses = 0;
    QObject::connect(analyser, &SpectrumAnalyser::spectrumChanged, [&] { ++analyses; });
    // What the capture's thread does with each block, the hand-over made direct.
    AudioGatherer gatherer(kBlock);
    int frame = 0;
    auto feed = [&](bool tone, int blocks) {
        QByteArray handed;
        for (int i = 0; i < blocks; ++i) {
            const QByteArray block = captureBlock(tone, frame);
            if (gatherer.add(block.constData(), block.size(), handed))
                engine.onSendCaptureAudioData(handed);
        }
    };
    feed(false, 10);
    ASSERT_EQ(analyses, 1);
    struct Cycle {
        const char* what;
        bool earlierTone; // the first 9 blocks of the 19
        bool newerTone;   // the last 10, which hold the newest 16,384 bytes
        bool bandFiveLit;
    } cycles[] = {
        {"the tone starts within the last 190 ms", false, true, true},
        {"the tone stopped 100 ms ago", true, false, false},
        {"the tone plays on", true, true, true},
    };
    for (const Cycle& c : cycles) {
        SCOPED_TRACE(c.what);
        const int before = analyses;
        feed(c.earlierTone, 9);
        feed(c.newerTone, 9);
        EXPECT_EQ(analyses, before) << "no analysis before the 19th block";
        feed(c.newerTone, 1);
        ASSERT_EQ(analyses, before + 1);
        // The bars stand in the frame at once, without waiting for a keyboard tick (none runs).
        const QVector<int> levels = engine.musicColumnLevels();
        ASSERT_EQ(levels.size(), 22);
        if (c.bandFiveLit) {
            EXPECT_GE(engine.musicRhythm().barValue(5), 0.7);
            EXPECT_EQ(levels[10], 5);
            EXPECT_EQ(engine.frameColor(0, 10).alpha(), 200) << "the whole column lit, the top still full";
        } else {
            EXPECT_LT(engine.musicRhythm().barValue(5), 0.1);
            EXPECT_EQ(levels[10], 0);
            EXPECT_EQ(engine.frameColor(5, 10).alpha(), 0);
        }
    }
    // The next tick lets the top cell fall, as before.
    const int full = engine.frameColor(0, 10).green();
    engine.stepKeyboard();
    EXPECT_LT(engine.frameColor(0, 10).green(), full);
    EXPECT_EQ(engine.musicColumnLevels()[10], 5);
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
}

// Each test with a sound server of its own: two null outputs, the first the default.
class MusicWithSound : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PulseTestServer::available())
            GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_TRUE(server.start());
    }
    PulseTestServer server{{"corvyn_test", "corvyn_other"}};
};

void enterMusicMode(lightDealMain& engine, bool fullColour) {
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setKeyboardColorInfoDataStu(music(fullColour));
}

// Steps the keyboard tick until band 5 (columns 10 and 11) stands at `level` or more.
bool bandFiveReaches(lightDealMain& engine, int level) {
    return stepUntil([&] { engine.stepKeyboard(); },
                     [&] {
                         const QVector<int> levels = engine.musicColumnLevels();
                         return levels.size() == 22 && levels[10] >= level;
                     },
                     20000, 10);
}

TEST_F(MusicWithSound, ATonePlayedOnTheDesktopLightsItsBand) {
    EXPECT_EQ(PulseDefaultSink::name(20000), "corvyn_test");
    DSoundCardAudioCapture capture;
    QByteArray audio;
    // Received on this thread (the capture's own thread emits): queued through the capture object.
    QObject::connect(&capture, &DSoundCardAudioCapture::sigCapturedAudio, &capture,
                     [&](const QByteArray& data) { audio.append(data); });
    ASSERT_EQ(capture.startCapture(), 0) << capture.lastError().toStdString();
    EXPECT_TRUE(capture.isCapturing());
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    // One analysis' worth of the tone itself, block-aligned from the first sound on.
    int steadyAt = -1;
    ASSERT_TRUE(waitUntil(
        [&] {
            const int first = firstSoundAt(audio);
            for (int at = first; first >= 0 && at + kAnalysisBytes <= audio.size() && steadyAt < 0;
                 at += kBlock)
                if (toneThroughout(audio, at, kAnalysisBytes))
                    steadyAt = at;
            return steadyAt >= 0;
        },
        20000))
        << "captured " << audio.size() << " bytes, the first sound at " << firstSoundAt(audio) << ", "
        << tone.underruns() << " underruns of the player, " << quietStretches(audio) << " quiet stretches";
    SpectrumAnalyser analyser;
    MusicRhythm bands;
    bands.init(104, 11, 30.0, 930.0);
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) {
        for (const auto& e : s)
            bands.addToBar(e.frequency, e.amplitude, e.clipped);
    });
    analyser.calculate(audio.mid(steadyAt, kAnalysisBytes), format());
    EXPECT_GE(MusicRhythm::levelOf(bands.barValue(5)), 4) << bands.barValue(5);
    for (int b : {0, 1, 2, 8, 9, 10})
        EXPECT_LT(bands.barValue(b), bands.barValue(5) - 0.2) << "band " << b;
    tone.stop();
    capture.stopCapture();
    EXPECT_FALSE(capture.isCapturing());
}

TEST_F(MusicWithSound, ServerGoneEndsTheCaptureAndItStartsAgainWithTheServer) {
    DSoundCardAudioCapture capture;
    int ended = 0;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigCaptureEnded, &capture, [&] { ++ended; });
    ASSERT_EQ(capture.startCapture(), 0);
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return !capture.isCapturing() && ended == 1; }, 20000));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(capture.startCapture(), 0) << capture.lastError().toStdString();
    EXPECT_TRUE(capture.isCapturing());
    // The default output switched: the name follows.
    EXPECT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    EXPECT_EQ(PulseDefaultSink::name(20000), "corvyn_other");
}

// The server stops while the mode records: told once as lost, none as a failed start, while the
// 1 s poll keeps looking for a server.
void serverGoneIsToldOnce(PulseTestServer& server, const int& lost, const int& failed) {
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return lost == 1; }));
    QTest::qWait(2500);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(MusicWithSound, ASoundServerThatGoesAwayIsToldOnceAndTheCaptureComesBackWithIt) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture && waitUntil([&] { return capture->isCapturing(); }));
    int lost = 0, failed = 0;
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureLost, [&] { ++lost; });
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureFailed, [&] { ++failed; });
    serverGoneIsToldOnce(server, lost, failed);
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(waitUntil([&] { return capture->isCapturing(); }));
    EXPECT_EQ(lost, 1);
    // A new spell without a server is told anew.
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return lost == 2; }));
    // Leaving the mode while the server is away tells nothing more.
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    QTest::qWait(300);
    EXPECT_EQ(lost, 2);
    EXPECT_EQ(failed, 0);
}

TEST_F(MusicWithSound, AServerThatChangesItsDefaultOutputAsItGoesIsToldAsLost) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture && waitUntil([&] { return capture->isCapturing(); }));
    QTest::qWait(300);
    int lost = 0, failed = 0;
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureLost, [&] { ++lost; });
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureFailed, [&] { ++failed; });
    // The change reaches the engine only after the server is gone: the move to the new default
    // finds no server.
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    QThread::msleep(200);
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return lost + failed > 0; }));
    QTest::qWait(1500);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(failed, 0);
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
}

TEST_F(MusicWithSound, TheEngineShowsTheToneAsBarsOfBandFive) {
    lightDealMain engine;
    enterMusicMode(engine, false);
    ASSERT_TRUE(engine.isMusicRunning());
    // Where the time goes between the tone and the bars: the engine's own capture and analyser.
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    auto* analyser = engine.findChild<SpectrumAnalyser*>();
    ASSERT_TRUE(capture && analyser);
    double heardAt = -1, analysedAt = -1;
    // Whether the latest analysis read the tone throughout.
    bool steadyAnalysis = false;
    QObject::connect(capture, &DSoundCardAudioCapture::sigCapturedAudio, &engine,
                     [&](const QByteArray& data) {
                         if (heardAt < 0 && firstSoundAt(data) >= 0)
                             heardAt = TonePlayer::steadyMs();
                     });
    QObject::connect(analyser, &SpectrumAnalyser::spectrumChanged, &engine, [&] {
        if (heardAt >= 0 && analysedAt < 0)
            analysedAt = TonePlayer::steadyMs();
    });
    // The engine connected first: by now it has analysed this audio.
    QObject::connect(
        capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &engine,
        [&](const QByteArray& analysed) { steadyAnalysis = toneThroughout(analysed, 0, analysed.size()); });
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    double firstLit = -1;
    ASSERT_TRUE(stepUntil(
        [&] {
            engine.stepKeyboard();
            const QVector<int> levels = engine.musicColumnLevels();
            if (firstLit < 0 && levels.size() == 22 && levels[10] > 0 && tone.startedAt() >= 0)
                firstLit = TonePlayer::steadyMs();
        },
        [&] { return steadyAnalysis; }, 20000, 10));
    // The bars of an analysis of the steady tone: band 5 (columns 10 and 11) at level 4 or more
    // (five cells), the far bands low.
    engine.stepKeyboard();
    const QVector<int> levels = engine.musicColumnLevels();
    ASSERT_EQ(levels.size(), 22);
    EXPECT_GE(levels[10], 4);
    EXPECT_GE(levels[11], 4);
    EXPECT_LE(levels[0], 1);
    EXPECT_LE(levels[21], 1);
    EXPECT_GT(engine.frameColor(2, 10).alpha(), 0);
    EXPECT_EQ(engine.frameColor(2, 0).alpha(), 0) << "quiet bands stay dark";
    const double start = tone.startedAt();
    std::printf("tone played by the server -> captured block %.0f ms -> analysis %.0f ms -> first lit bar "
                "%.0f ms (ticks every 10 ms; %d underruns of the player)\n",
                heardAt - start, analysedAt - start, firstLit - start, tone.underruns());
    tone.stop();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
}

namespace {
// Counts the queued deliveries an object receives: each one wakes the thread it lives on.
class DeliveryCounter : public QObject {
public:
    int deliveries = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        deliveries += event->type() == QEvent::MetaCall;
        return false;
    }
};
} // namespace

TEST_F(MusicWithSound, TheEngineIsHandedAudioOnlyAtTheAnalysisCadence) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    auto* analyser = engine.findChild<SpectrumAnalyser*>();
    ASSERT_TRUE(capture && analyser && waitUntil([&] { return capture->isCapturing(); }));
    int analyses = 0;
    QObject::connect(analyser, &SpectrumAnalyser::spectrumChanged, [&] { ++analyses; });
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    ASSERT_TRUE(waitUntil([&] { return analyses >= 2; }));
    // What the server hands over at a time.
    QVector<int> pieces;
    int captured = 0;
    const QMetaObject::Connection watch = QObject::connect(capture, &DSoundCardAudioCapture::sigCapturedAudio,
                                                           capture, [&](const QByteArray& data) {
                                                               pieces.append(data.size());
                                                               captured += data.size();
                                                           });
    DeliveryCounter counter;
    engine.installEventFilter(&counter);
    const int analysesBefore = analyses;
    // Two seconds of audio, however long a busy machine takes to capture them: the hand-overs are
    // counted against the audio they came with, not against the clock.
    constexpr int kBytesPerSecond =
        DSoundCardAudioCapture::kSampleRate * DSoundCardAudioCapture::kChannels * 2;
    EXPECT_TRUE(waitUntil([&] { return captured >= 2 * kBytesPerSecond; }));
    const double seconds = double(captured) / kBytesPerSecond;
    engine.removeEventFilter(&counter);
    QObject::disconnect(watch);
    // An analysis every 190 ms of audio (5.3 a second); a hand-over of every 10 ms block would be
    // over 100 a second. Fewer is no fault: an analysis still running, or a capture that woke late
    // and found several due at once, lets the engine skip to the newest audio.
    EXPECT_LE(counter.deliveries / seconds, 8.0) << counter.deliveries << " in " << seconds << " s of audio";
    EXPECT_GE(analyses - analysesBefore, 2)
        << "the analyses went on, " << analyses - analysesBefore << " in " << seconds << " s of audio";
    // The bars show the tone. A player starved on a busy machine leaves gaps in it, so the
    // newest analysis may be of one: the next of the tone shows.
    EXPECT_TRUE(bandFiveReaches(engine, 3));
    // The server hands over what its output rendered, up to the piece asked for: more than a 10 ms
    // block at a time (a test server renders every 20 to 50 ms), so the capture's thread wakes less.
    ASSERT_FALSE(pieces.isEmpty());
    std::sort(pieces.begin(), pieces.end());
    EXPECT_GT(pieces[pieces.size() / 2], DSoundCardAudioCapture::kBlockBytes) << pieces.size() << " pieces";
    tone.stop();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
}

namespace {
// The number the server gave its newest client: it counts every connection made to it so far, this
// question's own included.
int newestClient(const PulseTestServer& server) {
    QString clients;
    if (server.pactl({"list", "short", "clients"}, &clients) != 0)
        return -1;
    int newest = -1;
    for (const QString& line : clients.split('\n', Qt::SkipEmptyParts))
        newest = std::max(newest, line.section('\t', 0, 0).toInt());
    return newest;
}
} // namespace

TEST_F(MusicWithSound, TheRecordingCaptureTellsEachChangeOfTheDefaultOutput) {
    DSoundCardAudioCapture capture;
    QStringList told;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigDefaultOutput, &capture,
                     [&](const QString& name) { told << name; });
    ASSERT_EQ(capture.startCapture(), 0) << capture.lastError().toStdString();
    EXPECT_TRUE(waitUntil([&] { return told == QStringList{"corvyn_test"}; }))
        << told.join(' ').toStdString();
    // Each switch, as it happens; a change of something else on the server is no news.
    const struct {
        QStringList command;
        QStringList expected;
    } steps[] = {
        {{"set-default-sink", "corvyn_other"}, {"corvyn_test", "corvyn_other"}},
        {{"set-default-source", "corvyn_test.monitor"}, {"corvyn_test", "corvyn_other"}},
        {{"set-default-sink", "corvyn_test"}, {"corvyn_test", "corvyn_other", "corvyn_test"}},
    };
    for (const auto& step : steps) {
        ASSERT_EQ(server.pactl(step.command), 0);
        EXPECT_TRUE(waitUntil([&] { return told == step.expected; }))
            << step.command.join(' ').toStdString() << ": " << told.join(' ').toStdString();
        QTest::qWait(300);
        EXPECT_EQ(told, step.expected) << step.command.join(' ').toStdString();
    }
    capture.stopCapture();
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    QTest::qWait(500);
    EXPECT_EQ(told.size(), 3) << "nothing told once stopped";
}

TEST_F(MusicWithSound, WhileTheModeRecordsTheServerIsAskedNothingOnConnectionsOfItsOwn) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture && waitUntil([&] { return capture->isCapturing(); }));
    // The start's own connections are over once half a second passes with no client but the
    // question's own.
    // Each look is itself a client of the server, so the looks are the step and the question only
    // compares the two a step made.
    int first = -1;
    int before = -1;
    ASSERT_TRUE(stepUntil(
        [&] {
            first = newestClient(server);
            QTest::qWait(500);
            before = newestClient(server);
        },
        [&] { return first >= 0 && before == first + 1; }));
    QTest::qWait(3500);
    // This question's own connection is the one made since the last.
    EXPECT_EQ(newestClient(server), before + 1);
    // The default output's change still moves the capture, without a question a second.
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    EXPECT_TRUE(waitUntil([&] { return server.recordedMonitors() == QStringList{"corvyn_other.monitor"}; }))
        << server.recordedMonitors().join(' ').toStdString();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
}

TEST_F(MusicWithSound, TheBarsComeBackWhenTheSoundServerReturns) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture && waitUntil([&] { return capture->isCapturing(); }));
    const QStringList recording{"corvyn_test.monitor"};
    ASSERT_TRUE(waitUntil([&] { return server.recordedMonitors() == recording; }));
    // The server goes (a restart of the user's sound system) and comes back: the 1 s poll finds the
    // capture ended and starts it again, once.
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return !capture->isCapturing(); }));
    ASSERT_TRUE(server.start());
    EXPECT_TRUE(waitUntil([&] { return capture->isCapturing() && server.recordedMonitors() == recording; }))
        << server.recordedMonitors().join(' ').toStdString();
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    EXPECT_TRUE(bandFiveReaches(engine, 3));
    EXPECT_EQ(server.recordedMonitors(), recording) << "one capture stream, none left behind";
    tone.stop();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(capture->isCapturing());
}

namespace {
int threadCount() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    return -1;
}

// The capture names its thread; one still there is a start that was not cut short.
int captureThreads() {
    int found = 0;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + "/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "music capture")
            ++found;
    }
    return found;
}

// A call that asked the paused server itself would wait for its answer, for as long as the server
// stays paused or for the limit of its own wait; one that leaves the question to another thread
// returns well within this, even on a busy machine.
constexpr int kAtOnceMs = 1000;
} // namespace

TEST_F(MusicWithSound, ASoundServerThatHangsDoesNotHoldUpTheEngine) {
    lightDealMain engine;
    enterMusicMode(engine, true);
    ASSERT_TRUE(waitUntil([&] { return server.recordedMonitors().size() == 1; }));
    server.pause(true);
    // The poll's question waits for a server that never answers; the engine's thread does not.
    for (int poll = 0; poll < 3; ++poll) {
        QElapsedTimer clock;
        clock.start();
        engine.onAudioOutputDevListChanging();
        EXPECT_LT(clock.elapsed(), kAtOnceMs) << "poll " << poll;
        QTest::qWait(700);
    }
    server.pause(false);
    // The server goes on where it stopped, and so do the bars.
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    EXPECT_TRUE(bandFiveReaches(engine, 3));
    tone.stop();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
}

TEST_F(MusicWithSound, EnteringTheModeWithAHungServerKeepsTheWindowGoing) {
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture);
    int told = 0;
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureFailed, [&] { ++told; });
    // The window's own clock: it stands still for as long as anything holds up the event loop.
    int ticks = 0;
    qint64 longestStill = 0;
    QElapsedTimer sinceTick;
    QTimer window;
    QObject::connect(&window, &QTimer::timeout, [&] {
        ++ticks;
        longestStill = std::max(longestStill, sinceTick.restart());
    });
    window.start(50);
    sinceTick.start();

    server.pause(true);
    QElapsedTimer clock;
    clock.start();
    engine.setKeyboardColorInfoDataStu(music(true));
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_TRUE(engine.isMusicRunning());
    // A second of the window's ticks, however late a busy machine runs them: none stood still as
    // long as a wait for the server would.
    const int ticksBefore = ticks;
    EXPECT_TRUE(waitUntil([&] { return ticks >= ticksBefore + 20; }));
    EXPECT_LT(longestStill, kAtOnceMs) << "the event loop stood still while the server did not answer";
    EXPECT_FALSE(capture->isCapturing());
    server.pause(false);
    // The server goes on where it stopped and answers the start still out; the bars come.
    EXPECT_TRUE(waitUntil([&] { return capture->isCapturing(); }));
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    EXPECT_TRUE(bandFiveReaches(engine, 3));
    tone.stop();
    EXPECT_EQ(told, 0);
    EXPECT_EQ(server.recordedMonitors().size(), 1) << "one capture stream";

    // Left while the start is still out: nothing of it is left, and no stream comes later.
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    ASSERT_TRUE(waitUntil([&] { return server.recordedMonitors().isEmpty(); }));
    server.pause(true);
    engine.setKeyboardColorInfoDataStu(music(true));
    QTest::qWait(300);
    clock.restart();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_LT(clock.elapsed(), kAtOnceMs);
    EXPECT_FALSE(engine.isMusicRunning());
    EXPECT_FALSE(capture->isStarting());
    EXPECT_EQ(captureThreads(), 0);
    server.pause(false);
    QTest::qWait(1500);
    EXPECT_TRUE(server.recordedMonitors().isEmpty()) << server.recordedMonitors().join(' ').toStdString();
    EXPECT_FALSE(capture->isCapturing());
    EXPECT_EQ(told, 0);
}

TEST_F(MusicWithSound, AnOutputSwitchedEveryTenthOfASecondLeaksNoThread) {
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    const int before = threadCount();
    engine.setKeyboardColorInfoDataStu(music(true));
    ASSERT_TRUE(engine.isMusicRunning());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 3000; ++i) {
        server.pactl({"set-default-sink", i % 2 ? "corvyn_test" : "corvyn_other"});
        QTest::qWait(100);
    }
    // The switching ends on the second output; the poll moves the capture there.
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    EXPECT_TRUE(waitUntil([&] { return server.recordedMonitors() == QStringList{"corvyn_other.monitor"}; }))
        << server.recordedMonitors().join(' ').toStdString();
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_other"));
    EXPECT_TRUE(bandFiveReaches(engine, 3)) << "the bars follow the sound on whichever output is the default";
    tone.stop();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= before; })) << threadCount() << " > " << before;
}

// The same against PipeWire as desktops run it (pipewire-pulse with wireplumber), whose PulseAudio
// server differs in the details: how the default output's monitor is resolved, how the server
// ends.
class MusicWithPipeWire : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PulseTestServer::available(PulseTestServer::PipeWire))
            GTEST_SKIP() << "pipewire, wireplumber, pipewire-pulse or dbus-daemon is not installed";
        ASSERT_TRUE(server.start());
    }
    PulseTestServer server{{"corvyn_test", "corvyn_other"}, PulseTestServer::PipeWire};
};

TEST_F(MusicWithPipeWire, TheBarsFollowTheDefaultOutputAndComeBackWithTheServer) {
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    int lost = 0, failed = 0;
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureLost, [&] { ++lost; });
    QObject::connect(&engine, &lightDealMain::sigMusicCaptureFailed, [&] { ++failed; });
    // The default output changed before the mode is entered: pipewire-pulse may still resolve the
    // default monitor to the output that was the default before.
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_other"}), 0);
    engine.setKeyboardColorInfoDataStu(music(true));
    const QStringList other{"corvyn_other.monitor"};
    EXPECT_TRUE(waitUntil([&] { return server.recordedMonitors() == other; }))
        << server.recordedMonitors().join(' ').toStdString();
    TonePlayer tone;
    ASSERT_TRUE(tone.play(TonePlayer::sine(500.0, 0.5), "corvyn_other"));
    EXPECT_TRUE(bandFiveReaches(engine, 3)) << "the sound on the default output lights its band";
    tone.stop();

    // The default switched while the mode is on: the capture follows.
    ASSERT_EQ(server.pactl({"set-default-sink", "corvyn_test"}), 0);
    const QStringList first{"corvyn_test.monitor"};
    EXPECT_TRUE(waitUntil([&] { return server.recordedMonitors() == first; }))
        << server.recordedMonitors().join(' ').toStdString();

    // The server goes away: told once, as a failed start is; back, the bars come back by themselves.
    serverGoneIsToldOnce(server, lost, failed);
    ASSERT_TRUE(server.start());
    auto* capture = engine.findChild<DSoundCardAudioCapture*>();
    ASSERT_TRUE(capture);
    EXPECT_TRUE(waitUntil([&] { return capture->isCapturing() && server.recordedMonitors() == first; }))
        << server.recordedMonitors().join(' ').toStdString();
    TonePlayer again;
    ASSERT_TRUE(again.play(TonePlayer::sine(500.0, 0.5), "corvyn_test"));
    EXPECT_TRUE(bandFiveReaches(engine, 3));
    again.stop();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(failed, 0);
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_TRUE(waitUntil([&] { return server.recordedMonitors().isEmpty(); }));
}
