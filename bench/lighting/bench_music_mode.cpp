// The light engine in Musical Rhythm for 30 s against a private PulseAudio server playing a chord:
// capture thread, analyses, falling bars and the tick clocks, without the window. Prints the
// process's CPU from /proc. Not a Google Benchmark: one long measurement.
#include "lightDealMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace {

long long ownCpuTicks() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() < 13 ? -1 : fields[11].toLongLong() + fields[12].toLongLong();
}

QString writeChord(const QString& path, int seconds) {
    const int frames = 44100 * seconds;
    QByteArray pcm(frames * 4, '\0');
    const double pi = std::acos(-1.0);
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / 44100;
        const double x = 0.25 * std::sin(2 * pi * 110 * t) + 0.2 * std::sin(2 * pi * 330 * t) +
                         0.15 * std::sin(2 * pi * 660 * t) * (0.5 + 0.5 * std::sin(2 * pi * 2 * t));
        const qint16 v = static_cast<qint16>(x * 32767);
        for (int c = 0; c < 2; ++c) {
            pcm[4 * i + 2 * c] = static_cast<char>(v & 0xFF);
            pcm[4 * i + 2 * c + 1] = static_cast<char>((v >> 8) & 0xFF);
        }
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(pcm);
    return path;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    if (QStandardPaths::findExecutable("pulseaudio").isEmpty()) {
        std::printf("pulseaudio is not installed: nothing measured\n");
        return 0;
    }
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("rt"));
    const QString socket = dir.filePath("rt/native");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir.filePath("rt"));
    env.insert("HOME", dir.path());
    QProcess server;
    server.setProcessEnvironment(env);
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    server.start("pulseaudio", {"--daemonize=no", "--exit-idle-time=10", "-n", "--use-pid-file=no",
                                "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket,
                                "--load=module-null-sink sink_name=bench"});
    for (int i = 0; i < 500 && !QFile::exists(socket); ++i)
        QThread::msleep(10);
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    QProcess player;
    player.start("pacat", {"--playback", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                           "--device=bench", writeChord(dir.filePath("chord.raw"), seconds + 10)});

    lightDealMain engine;
    engine.initMusicalRhythm(104, 11, 30.0, 930.0);
    colorInfoData music{};
    music.ledType = lightDealMain::kMusicMode;
    music.brightness = 4;
    music.speed = 3;
    music.fullColor = 1;
    engine.setKeyboardColorInfoDataStu(music);
    engine.setUpdateUiEnabled(true);
    engine.setLightThreadsRunning(true);
    // Settle: the capture runs and the first bars are up.
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    const long hz = sysconf(_SC_CLK_TCK);
    const long long cpu0 = ownCpuTicks();
    QElapsedTimer clock;
    clock.start();
    int litTicks = 0, ticks = 0;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] {
        ++ticks;
        for (int level : engine.musicColumnLevels())
            if (level > 0) {
                ++litTicks;
                break;
            }
    });
    sample.start(100);
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const long long cpu1 = ownCpuTicks();
    const double elapsed = clock.elapsed() / 1000.0;
    std::printf(
        "light engine in Musical Rhythm for %.1f s (capture, analysis, bars, clocks; no window): CPU %.2f %% "
        "of one core; bars lit in %d of %d samples\n",
        elapsed, 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed, litTicks, ticks);
    engine.setLightThreadsRunning(false);
    engine.setKeyboardColorInfoDataStu(colorInfoData{});
    player.kill();
    player.waitForFinished(2000);
    server.terminate();
    server.waitForFinished(5000);
    return 0;
}
