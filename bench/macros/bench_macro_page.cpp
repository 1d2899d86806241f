// The macro editor on a macro file of 1,000 macros of 40 events each: the whole list filled (target
// under 100 ms) and one 40-row macro shown after another is selected (target under 16 ms). Run
// offscreen (QT_QPA_PLATFORM=offscreen) or on a display; the editor is shown, so layout counts.
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "dravik_sdk.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* folder = nullptr;
QByteArray macroFile;

keyOrMouseEventInfo event(int mark, const char* explain, int delay) {
    keyOrMouseEventInfo e{};
    qsnprintf(e.markNum, sizeof e.markNum, "%d", mark);
    qsnprintf(e.delay, sizeof e.delay, "%d", delay);
    qstrncpy(e.type, "key", sizeof e.type);
    qsnprintf(e.keyCode, sizeof e.keyCode, "%d", 4 + mark % 26);
    qsnprintf(e.codeName, sizeof e.codeName, "%c", 'A' + mark % 26);
    qstrncpy(e.operateExplain, explain, sizeof e.operateExplain);
    return e;
}

void makeMacroFile() {
    folder = new QTemporaryDir;
    macroFile = (folder->path() + QStringLiteral("/appMacro.xml")).toLocal8Bit();
    CDravikXML_CreateXMLFile(macroFile.constData());
    // One write per macro would take minutes; the file is written once, whole.
    std::list<keyOrMouseEventInfo> events;
    for (int mark = 1; mark <= 20; ++mark) {
        events.push_back(event(mark, "down", 30));
        events.push_back(event(mark, "up", 45));
    }
    for (int index = 1; index <= 1000; ++index) {
        const QByteArray i = QByteArray::number(index);
        CDravikXML_ReplaceMacro(macroFile.constData(), i.constData(), ("Macro" + i).constData(), events);
    }
}

// Posted events (layout requests, deferred deletions), not timers: what the window does before it
// next paints.
void settle() {
    QCoreApplication::sendPostedEvents();
}

void flush() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The list as the user first sees it: the rows of the first screen built and laid out, the
// scroll bar sized for all 1,000. The rest follows in slices (next benchmark).
void BM_FillListOf1000Macros(benchmark::State& state) {
    DMacroPage page;
    page.setAttribute(Qt::WA_DeleteOnClose, false);
    page.setMacroFilePath(macroFile.constData());
    page.show();
    flush();
    for (auto _ : state) {
        page.loadMacroList();
        settle();
        state.PauseTiming();
        state.counters["rows"] = page.macroItems().size();
        flush();
        state.ResumeTiming();
    }
}

// Every row built, slice by slice, with the event loop turning between slices (the window stays
// responsive: the longest slice is reported as well).
void BM_BuildWholeListInSlices(benchmark::State& state) {
    DMacroPage page;
    page.setAttribute(Qt::WA_DeleteOnClose, false);
    page.setMacroFilePath(macroFile.constData());
    page.show();
    flush();
    qint64 longest = 0;
    for (auto _ : state) {
        page.loadMacroList();
        settle();
        while (page.macroItems().size() < 1000) {
            QElapsedTimer slice;
            slice.start();
            QCoreApplication::processEvents();
            longest = qMax(longest, slice.elapsed());
        }
        state.PauseTiming();
        flush();
        state.ResumeTiming();
    }
    state.counters["longest_slice_ms"] = double(longest);
}

// A press on another macro's row, with all 1,000 rows built: its 40 event rows built and laid out.
void BM_Show40RowMacro(benchmark::State& state) {
    DMacroPage page;
    page.setAttribute(Qt::WA_DeleteOnClose, false);
    page.setMacroFilePath(macroFile.constData());
    page.show();
    page.loadMacroList();
    while (page.macroItems().size() < 1000)
        QCoreApplication::processEvents();
    flush();
    int next = 1;
    for (auto _ : state) {
        DMacroListItem* row = page.macroItems().at(next);
        next = next % 999 + 1;
        // What a press on the row does.
        QMetaObject::invokeMethod(row, "sigMacroItemMouseClicked", Q_ARG(QString, row->macroIndexText()),
                                  Q_ARG(QString, row->macroNameText()));
        settle();
        state.PauseTiming();
        flush();
        state.ResumeTiming();
    }
    state.counters["rows"] = page.eventRows().size();
}

BENCHMARK(BM_FillListOf1000Macros)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_BuildWholeListInSlices)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_Show40RowMacro)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    makeMacroFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete folder;
    return 0;
}
