// One preview frame of the keyboard view, as the light engine hands it over 33 times a second: every
// key of the keyboard gets a new light colour and the view repaints what changed (offscreen platform,
// so what is measured is the program's own painting, not an X server's, unless a platform is named).
// Zoom 1.0 and 2.0.
#include "hidDeviceJoinFrame.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// The view finds the keyboard pictures beside the program.
void linkPictures() {
    const QString images = QCoreApplication::applicationDirPath() + QStringLiteral("/images");
    if (QFileInfo::exists(images + QStringLiteral("/hidImages")))
        return;
    QDir().mkpath(images);
    QFile::link(QStringLiteral(CORVYN_PICTURE_DIR), images + QStringLiteral("/hidImages"));
}

void BM_PreviewFrame(benchmark::State& state) {
    const float zoom = state.range(0) / 10.0f;
    linkPictures();
    hidStu record{};
    std::strncpy(record.hidName, "T41RGB", sizeof(record.hidName) - 1);
    hidDeviceJoinFrame view;
    view.setHidInfo(record);
    view.resize(1600, 700);
    view.show();
    view.setScale(zoom);
    view.setLightView(true);
    view.getKeyLayer()->setSideLightsVisible(true);
    QCoreApplication::processEvents();
    const QList<keyboardButCustom*> keys = view.getKeyLayer()->getKeyButtonList();
    const QList<sideLightButtonCustom*> segments = view.getKeyLayer()->getSideLightButtonList();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // A moving rainbow at the preview's transparency: every key and segment changes.
        for (int i = 0; i < keys.size(); ++i) {
            QColor c = QColor::fromHsv((i * 7 + frame * 5) % 360, 255, 255);
            c.setAlpha(180);
            keys[i]->setLightColor(c);
        }
        for (int i = 0; i < segments.size(); ++i)
            segments[i]->setLightColor(QColor::fromHsv((i * 20 + frame * 5) % 360, 255, 255));
        // The update the colours asked for, as the event loop delivers it: the layer asks for its
        // repaint once all colours of the frame are in, so the paint comes with the next pass.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_PreviewFrame)->ArgName("zoom_x10")->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless a platform is named: QT_QPA_PLATFORM=xcb on an X server measures the frame as
    // it goes to the server, through Qt's shared memory or without it (QT_XCB_NO_MITSHM=1).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
