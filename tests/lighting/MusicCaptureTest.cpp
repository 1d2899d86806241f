// The music mode with real sound: a private PulseAudio server with a null output in the test's own
// runtime folder, a 500 Hz tone played into it, and the capture, the analysis and the light engine's
// bars on top. Without a server the capture fails cleanly and the user is told once.
#include "DSoundCardAudioCapture.h"
#include "MusicRhythm.h"
#include "PulseDefaultSink.h"
#include "SpectrumAnalyser.h"
#include "WaitUntil.h"
#include "lightDealMain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

namespace {

// One PulseAudio server of the test's own, reached through PULSE_SERVER. It ends by itself ten
// seconds after its last client, so a test killed midway leaves no server behind for long.
class PulseServer {
public:
    PulseServer() {
        QDir().mkpath(dir.filePath("rt"));
        QFile::setPermissions(dir.filePath("rt"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        socket = dir.filePath("rt/native");
        start();
    }
    ~PulseServer() { stop(); }

    bool start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir.filePath("rt"));
        env.insert("HOME", dir.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(dir.filePath("server.log"));
        process.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=10", "-n", "--use-pid-file=no",
                                     "--log-target=stderr",
                                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                     "--load=module-null-sink sink_name=corvyn_test",
                                     "--load=module-null-sink sink_name=corvyn_other"});
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
        return process.waitForStarted(5000) && waitUntil([&] { return QFile::exists(socket); }, 10000);
    }
    void stop() {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(2000);
    }
    bool running() const { return process.state() == QProcess::Running; }
    int run(const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(10000);
        return p.exitCode();
    }
    // Plays a tone of `hz` at `scale` of full scale into the null output for `seconds`.
    void playTone(double hz, double scale, int seconds, const QString& device = "corvyn_test") {
        const int frames = 44100 * seconds;
        QByteArray pcm(frames * 4, '\0');
        const double pi = std::acos(-1.0);
        for (int i = 0; i < frames; ++i) {
            const qint16 v =
                static_cast<qint16>(std::lround(scale * 32767 * std::sin(2 * pi * hz * i / 44100)));
            for (int c = 0; c < 2; ++c) {
                pcm[4 * i + 2 * c] = static_cast<char>(v & 0xFF);
                pcm[4 * i + 2 * c + 1] = static_cast<char>((v >> 8) & 0xFF);
            }
        }
        QFile f(dir.filePath("tone.raw"));
        f.open(QIODevice::WriteOnly);
        f.write(pcm);
        f.close();
        player.start("pacat", {"--playback", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                               "--latency-msec=20", "--device=" + device, f.fileName()});
        player.waitForStarted(5000);
    }
    void stopTone() {
        player.kill();
        player.waitForFinished(2000);
    }

    static bool available() { return !QStandardPaths::findExecutable("pulseaudio").isEmpty(); }

private:
    QTemporaryDir dir;
    QString socket;
    QProcess process;
    QProcess player;
};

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
    qputenv("PULSE_SERVER", "unix:/nonexistent/corvyn/native");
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
    QTest::qWait(2300);
    EXPECT_EQ(told, 1);
    // Leaving the mode ends the poll even though capture never started.
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
}

TEST(MusicCapture, ATonePlayedOnTheDesktopLightsItsBand) {
    if (!PulseServer::available())
        GTEST_SKIP() << "pulseaudio is not installed";
    PulseServer server;
    ASSERT_TRUE(server.running());
    EXPECT_EQ(PulseDefaultSink::name(), "corvyn_test");
    DSoundCardAudioCapture capture;
    QByteArray audio;
    int wrongSizes = 0;
    // Received on this thread (the capture's own thread emits): queued through the capture object.
    QObject::connect(&capture, &DSoundCardAudioCapture::sigSendCaptureAudioData, &capture,
                     [&](const QByteArray& block) {
                         wrongSizes += block.size() != DSoundCardAudioCapture::kBlockBytes;
                         audio.append(block);
                     });
    ASSERT_EQ(capture.startCapture(), 0) << capture.lastError().toStdString();
    EXPECT_TRUE(capture.isCapturing());
    server.playTone(500.0, 0.5, 4);
    ASSERT_TRUE(waitUntil([&] { return audio.size() > 3 * 16384; }, 10000));
    EXPECT_EQ(wrongSizes, 0);
    // The last 4,096 frames: the tone is there by now.
    SpectrumAnalyser analyser;
    MusicRhythm bands;
    bands.init(104, 11, 30.0, 930.0);
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) {
        for (const auto& e : s)
            bands.addToBar(e.frequency, e.amplitude, e.clipped);
    });
    analyser.calculate(audio.right(16384), format());
    EXPECT_GE(MusicRhythm::levelOf(bands.barValue(5)), 4) << bands.barValue(5);
    for (int b : {0, 1, 2, 8, 9, 10})
        EXPECT_LT(bands.barValue(b), bands.barValue(5) - 0.2) << "band " << b;
    server.stopTone();
    capture.stopCapture();
    EXPECT_FALSE(capture.isCapturing());
}

TEST(MusicCapture, ServerGoneEndsTheCaptureAndItStartsAgainWithTheServer) {
    if (!PulseServer::available())
        GTEST_SKIP() << "pulseaudio is not installed";
    PulseServer server;
    DSoundCardAudioCapture capture;
    int ended = 0;
    QObject::connect(&capture, &DSoundCardAudioCapture::sigCaptureEnded, &capture, [&] { ++ended; });
    ASSERT_EQ(capture.startCapture(), 0);
    server.stop();
    EXPECT_TRUE(waitUntil([&] { return !capture.isCapturing() && ended == 1; }, 10000));
    ASSERT_TRUE(server.start());
    EXPECT_EQ(capture.startCapture(), 0);
    EXPECT_TRUE(capture.isCapturing());
    // The default output switched: the name follows.
    EXPECT_EQ(server.run("pactl", {"set-default-sink", "corvyn_other"}), 0);
    EXPECT_EQ(PulseDefaultSink::name(), "corvyn_other");
}

TEST(MusicCapture, TheEngineShowsTheToneAsBarsOfBandFive) {
    if (!PulseServer::available())
        GTEST_SKIP() << "pulseaudio is not installed";
    PulseServer server;
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    engine.setKeyboardColorInfoDataStu(music(false));
    ASSERT_TRUE(engine.isMusicRunning());
    QElapsedTimer clock;
    clock.start();
    server.playTone(500.0, 0.5, 5);
    // Band 5 holds columns 10 and 11; a bar there reaches at least level 4 (five cells).
    bool lit = false;
    qint64 firstLit = -1;
    ASSERT_TRUE(waitUntil(
        [&] {
            engine.stepKeyboard();
            const QVector<int> levels = engine.musicColumnLevels();
            lit = levels.size() == 22 && levels[10] >= 4 && levels[11] >= 4;
            if (lit && firstLit < 0)
                firstLit = clock.elapsed();
            return lit;
        },
        10000, 10));
    std::printf("first lit bar %lld ms after the tone started\n", static_cast<long long>(firstLit));
    const QVector<int> levels = engine.musicColumnLevels();
    EXPECT_LE(levels[0], 1);
    EXPECT_LE(levels[21], 1);
    EXPECT_GT(engine.frameColor(2, 10).alpha(), 0);
    EXPECT_EQ(engine.frameColor(2, 0).alpha(), 0) << "quiet bands stay dark";
    server.stopTone();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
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
} // namespace

TEST(MusicCapture, AnOutputSwitchedEveryTenthOfASecondLeaksNoThread) {
    if (!PulseServer::available())
        GTEST_SKIP() << "pulseaudio is not installed";
    PulseServer server;
    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    const int before = threadCount();
    engine.setKeyboardColorInfoDataStu(music(true));
    ASSERT_TRUE(engine.isMusicRunning());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 3000; ++i) {
        QProcess::execute("pactl", {"set-default-sink", i % 2 ? "corvyn_test" : "corvyn_other"});
        QTest::qWait(100);
    }
    // The switching ends on the second output; the poll moves the capture there within a second.
    QProcess::execute("pactl", {"set-default-sink", "corvyn_other"});
    QTest::qWait(1500);
    server.playTone(500.0, 0.5, 4, "corvyn_other");
    EXPECT_TRUE(waitUntil(
        [&] {
            engine.stepKeyboard();
            const QVector<int> levels = engine.musicColumnLevels();
            return levels.size() == 22 && levels[10] >= 3;
        },
        10000, 10))
        << "the bars follow the sound on whichever output is the default";
    server.stopTone();
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    EXPECT_FALSE(engine.isMusicRunning());
    EXPECT_TRUE(waitUntil([&] { return threadCount() <= before; }, 3000)) << threadCount() << " > " << before;
}
