// The program's resident memory over its first minute, as a user starts it: its window shown on a
// private X server, 2 software keyboards plugged. Prints the resident size (Rss and Pss from
// /proc/<pid>/smaps_rollup) at 5, 30 and 60 s, what grew between 5 and 60 s, and the biggest resident
// pieces at 60 s from /proc/<pid>/smaps: each mapped file (fonts, libraries, pictures), the heap and
// the other anonymous memory. Arguments: seconds (60), the program to run (this build's), so two
// builds can be measured side by side. Not a Google Benchmark: one long measurement.
#include "ProgramSession.h"
#include "SimKeyboardRig.h"
#include "X11WindowProbe.h"
#include "XvfbServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Kilobytes of the fields named, from smaps_rollup.
QMap<QByteArray, long> rollup(qint64 pid) {
    QMap<QByteArray, long> kb;
    QFile f(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return kb;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.endsWith(" kB"))
            kb[line.left(colon)] = line.mid(colon + 1, line.size() - colon - 4).trimmed().toLong();
    }
    return kb;
}

// Resident kilobytes per mapping name: a file's path, "[heap]", "[anon]" for the rest.
QMap<QByteArray, long> residentByMapping(qint64 pid) {
    QMap<QByteArray, long> kb;
    QFile f(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return kb;
    QByteArray name;
    for (const QByteArray& line : f.readAll().split('\n')) {
        // A mapping's header: "start-end perms offset dev inode [path]".
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (!fields.isEmpty() && fields[0].contains('-') && !line.endsWith(':') && fields.size() >= 5 &&
            !fields[0].endsWith(':')) {
            name = fields.size() >= 6 ? fields.mid(5).join(' ') : QByteArray("[anon]");
            continue;
        }
        if (line.startsWith("Rss:"))
            kb[name] += line.mid(4, line.size() - 7).trimmed().toLong();
    }
    return kb;
}

void printTop(const QMap<QByteArray, long>& byMapping, int count) {
    std::vector<std::pair<long, QByteArray>> sorted;
    for (auto it = byMapping.cbegin(); it != byMapping.cend(); ++it)
        sorted.emplace_back(it.value(), it.key());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < count && i < int(sorted.size()); ++i)
        std::printf("    %8.2f MiB  %s\n", double(sorted[size_t(i)].first) / 1024.0,
                    sorted[size_t(i)].second.constData());
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QThread::msleep(50);
    return done();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(30, QByteArray(argv[1]).toInt()) : 60;
    XvfbServer xvfb;
    if (!xvfb.start("1920x1080x24")) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    SimKeyboardRig rig;
    if (!rig.add("kb0", "T41RGB") || !rig.add("kb1", "T41RGB")) {
        std::fprintf(stderr, "software keyboards not available\n");
        return 1;
    }
    ProgramSession session;
    QProcess program;
    program.setProcessEnvironment(
        session.environment(xvfb.displayName(), QString::fromStdString(rig.folder())));
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    // Another build of the program may be named, to measure old and new side by side.
    program.start(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(CORVYN_EXE), QStringList());
    if (!program.waitForStarted(10000)) {
        std::fprintf(stderr, "corvyn did not start\n");
        return 1;
    }
    const qint64 pid = program.processId();
    QElapsedTimer clock;
    clock.start();
    X11WindowProbe probe(xvfb.displayName());
    if (!waitFor([&] { return probe.isOpen() && probe.hasViewableWindow(pid_t(pid)); }, 60000)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    const double windowMs = double(clock.elapsed());
    QMap<QByteArray, long> first;
    QMap<QByteArray, long> mappingsFirst;
    std::printf("corvyn, window shown after %.0f ms, 2 software keyboards:\n", windowMs);
    for (const int at : {5, 30, seconds}) {
        waitFor([&] { return clock.elapsed() >= at * 1000; }, at * 1000 + 1000);
        const QMap<QByteArray, long> now = rollup(pid);
        std::printf(
            "  at %3d s: Rss %6.2f MiB  Pss %6.2f MiB  (anonymous %6.2f MiB, file-backed %6.2f MiB)\n", at,
            double(now.value("Rss")) / 1024.0, double(now.value("Pss")) / 1024.0,
            double(now.value("Anonymous")) / 1024.0,
            double(now.value("Rss") - now.value("Anonymous")) / 1024.0);
        if (at == 5) {
            first = now;
            mappingsFirst = residentByMapping(pid);
        }
    }
    const QMap<QByteArray, long> last = residentByMapping(pid);
    std::printf("  grew from 5 to %d s: %+.2f MiB; by mapping:\n", seconds,
                double(rollup(pid).value("Rss") - first.value("Rss")) / 1024.0);
    QMap<QByteArray, long> growth;
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        if (it.value() - mappingsFirst.value(it.key()) >= 64)
            growth[it.key()] = it.value() - mappingsFirst.value(it.key());
    printTop(growth, 10);
    std::printf("  biggest resident pieces at %d s:\n", seconds);
    printTop(last, 20);
    program.terminate();
    if (!program.waitForFinished(5000))
        program.kill();
    return 0;
}
