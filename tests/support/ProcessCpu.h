#pragma once
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <fstream>

#include <unistd.h>

// CPU time from /proc, in clock ticks (utime + stime), for the benchmarks that measure a whole
// process or its threads over a stretch of wall time; and the memory this process holds.
namespace processcpu {

// Ticks of one stat file; the name between its parentheses (the thread's or program's) in *name.
// -1 when the file is gone, as it is for a thread that ended.
inline long long statTicks(const QString& path, QString* name = nullptr) {
    QFile stat(path);
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const int open = line.indexOf('(');
    const int close = line.lastIndexOf(')');
    if (name && open >= 0 && close > open)
        *name = QString::fromLatin1(line.mid(open + 1, close - open - 1));
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    return fields.size() < 13 ? -1 : fields[11].toLongLong() + fields[12].toLongLong();
}

inline long long processTicks(qint64 pid) {
    return statTicks(QStringLiteral("/proc/%1/stat").arg(pid));
}

// Memory this process holds in RAM now (resident set), in MB.
inline double residentMB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline long long ownTicks() {
    return statTicks(QStringLiteral("/proc/self/stat"));
}

// Ticks per thread name, threads of one name added up: where the process's time goes.
inline QMap<QString, long long> threadTicks(qint64 pid) {
    QMap<QString, long long> ticks;
    const QString task = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString name;
        const long long t = statTicks(task + '/' + tid + "/stat", &name);
        if (t >= 0)
            ticks[name] += t;
    }
    return ticks;
}

// Times the process's threads went to sleep so far (voluntary context switches): each is a sleep and
// a wake-up, which on some virtual machines costs more than the work it wakes for.
inline long long sleeps(qint64 pid) {
    long long count = 0;
    const QString task = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(task + '/' + tid + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return count;
}

// Times each thread went off the processor so far, voluntary and not (context switches), threads of
// one name added up: how often each kind of thread wakes.
inline QMap<QString, long long> threadSwitches(qint64 pid) {
    QMap<QString, long long> switches;
    const QString task = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(task).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(task + '/' + tid + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        long long count = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromLatin1(line.mid(5).trimmed());
            else if (line.startsWith("voluntary_ctxt_switches:") ||
                     line.startsWith("nonvoluntary_ctxt_switches:"))
                count += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        switches[name] += count;
    }
    return switches;
}

} // namespace processcpu
