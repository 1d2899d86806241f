// The macro editor opened on a macro file of 1,000, 100,000 macros and on a file at the size the
// store reads (some 400,000 macros without events): the time from the list's load to the first
// paint of the editor, and the memory the process holds then and after two more seconds of the
// event loop (when rows that are built later have had their turn), each against the same editor on
// a file of one macro; and apart, the store's share: the file read and listed without an editor.
// The store keeps the files it read, so run one benchmark and size per process
// (--benchmark_filter=FirstPaint/100000/ and so on) for figures that do not carry the one before.
// Run offscreen (QT_QPA_PLATFORM=offscreen) or on a display.
#include "DMacroOperations.h"
#include "DMacroPage.h"
#include "FullMacroFile.h"
#include "ProcessCpu.h"
#include "dravik_sdk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* folder = nullptr;

// A compact macro file of count macros (0: as many as fit under the read limit), written once.
QByteArray macroFile(int count) {
    const QString path = folder->path() + QStringLiteral("/macros_%1.xml").arg(count);
    if (QFile::exists(path))
        return QFile::encodeName(path);
    const QByteArray written = writeCompactMacroFile(path, count);
    if (written.isEmpty())
        qFatal("macro file not written");
    return written;
}

void turnLoopFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The memory the process holds with an editor on a file of one macro, painted once and given time
// to settle (what an editor needs with almost no list), and once that editor is gone again (what the
// process holds without one, everything an editor loads once loaded).
struct Baseline {
    double withEditorMB = 0;
    double withoutEditorMB = 0;
};

Baseline editorOnOneMacro() {
    Baseline base;
    auto* page = new DMacroPage;
    page->setMacroFilePath(macroFile(1).constData());
    page->show();
    page->loadMacroList();
    page->repaint();
    turnLoopFor(300);
    base.withEditorMB = processcpu::residentMB();
    delete page;
    turnLoopFor(100);
    base.withoutEditorMB = processcpu::residentMB();
    return base;
}

// One editor on a file not read before: shown, its list loaded (the store parses the file), laid
// out and painted once.
void BM_OpenEditorToFirstPaint(benchmark::State& state) {
    const QByteArray file = macroFile(int(state.range(0)));
    int macros = 0;
    double baseMB = 0, paintedMB = 0, laterMB = 0, rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        baseMB = editorOnOneMacro().withEditorMB;
        auto* page = new DMacroPage;
        page->setMacroFilePath(file.constData());
        page->show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        page->loadMacroList();
        QCoreApplication::sendPostedEvents();
        page->repaint();
        state.PauseTiming();
        paintedMB = processcpu::residentMB();
        turnLoopFor(2000);
        laterMB = processcpu::residentMB();
        rows = page->findChildren<QWidget*>(QStringLiteral("DMacroListItem")).size();
        delete page;
        macros = DMacroOperations(file, QString()).macros().size();
        state.ResumeTiming();
    }
    state.counters["macros"] = macros;
    state.counters["rows_alive"] = rows;
    state.counters["MB_at_paint"] = paintedMB - baseMB;
    state.counters["MB_after_2s"] = laterMB - baseMB;
}

// The store's part of the above: the file read (parsed and kept) and listed, no editor.
void BM_StoreReadOnly(benchmark::State& state) {
    const QByteArray file = macroFile(int(state.range(0)));
    double baseMB = 0, readMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // No editor is alive while the store reads: the baseline is taken without one too.
        baseMB = editorOnOneMacro().withoutEditorMB;
        state.ResumeTiming();
        benchmark::DoNotOptimize(DMacroOperations(file, QString()).macros().size());
        state.PauseTiming();
        readMB = processcpu::residentMB();
        state.ResumeTiming();
    }
    state.counters["MB_store"] = readMB - baseMB;
}

// 1,000 and 100,000 macros, and 0: a file at the read limit; one run each, by the clock.
void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(100000)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}
BENCHMARK(BM_OpenEditorToFirstPaint)->Apply(sizes);
BENCHMARK(BM_StoreReadOnly)->Apply(sizes);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    folder = new QTemporaryDir;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete folder;
    return 0;
}
