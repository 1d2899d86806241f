// The whole program streaming its light to a wired software keyboard, its window shown (offscreen
// platform): the program's CPU over 30 s read from /proc, and the colour-stream batches the keyboard
// received against the send ticks of that time. Not a Google Benchmark: one long measurement.
#include "SimKeyboardRig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <unistd.h>

#include <cstdio>

namespace {

const char* kModel = "T41RGB"; // 8 key packets and 2 side packets a batch
constexpr int kPacketsPerBatch = 10;
constexpr int kSendTickMs = 30;

// utime + stime of a process, in clock ticks.
long long cpuTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

int streamPackets(SimKeyboardRig& rig) {
    const QString reply = QString::fromStdString(rig.control("bench", "dump"));
    return QJsonDocument::fromJson(reply.mid(3).toUtf8())
        .object()["runtime"]
        .toObject()["streamPackets"]
        .toInt();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QByteArray(argv[1]).toInt() : 30;
    SimKeyboardRig rig;
    qputenv("CORVYN_SIM_DIR", QByteArray::fromStdString(rig.folder()));
    if (!rig.add("bench", kModel)) {
        std::fprintf(stderr, "software keyboard not available\n");
        return 1;
    }
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.start(QStringLiteral(CORVYN_PROGRAM_PATH), QStringList());
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "corvyn did not start\n");
        return 1;
    }
    // Warm up: the keyboard is found, shown and its stream runs.
    QElapsedTimer warm;
    warm.start();
    while (streamPackets(rig) < 100 && warm.elapsed() < 20000)
        QThread::msleep(100);
    const long hz = sysconf(_SC_CLK_TCK);
    const long long cpu0 = cpuTicks(program.processId());
    const int packets0 = streamPackets(rig);
    QElapsedTimer clock;
    clock.start();
    QThread::sleep(static_cast<unsigned long>(seconds));
    const long long cpu1 = cpuTicks(program.processId());
    const int packets1 = streamPackets(rig);
    const double elapsed = clock.elapsed() / 1000.0;
    const double cpuPercent = 100.0 * double(cpu1 - cpu0) / double(hz) / elapsed;
    const int packets = packets1 - packets0;
    const double ticks = elapsed * 1000.0 / kSendTickMs;
    std::printf("corvyn streaming to a wired %s for %.1f s: CPU %.2f %% of one core\n", kModel, elapsed,
                cpuPercent);
    std::printf("colour-stream packets received: %d (%.1f batches of %d; %.0f send ticks of %d ms)\n",
                packets, double(packets) / kPacketsPerBatch, kPacketsPerBatch, ticks, kSendTickMs);
    std::printf("batches missing against the send ticks: %.0f; packets not making a whole batch: %d\n",
                ticks - double(packets) / kPacketsPerBatch, packets % kPacketsPerBatch);
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    return 0;
}
