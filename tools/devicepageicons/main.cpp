// corvyn-devicepage-icons <outDir>: draws the device page's pictures into <outDir>.
#include "DevicePageIcons.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: corvyn-devicepage-icons <output folder>\n");
        return 2;
    }
    const QDir out(args.at(1));
    int failures = 0;
    for (const DevicePageIcons::Picture& picture : DevicePageIcons::all()) {
        const QString target = out.filePath(picture.file);
        QDir().mkpath(QFileInfo(target).path());
        QImageWriter writer(target, "png");
        if (!writer.write(picture.image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(target),
                         qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
