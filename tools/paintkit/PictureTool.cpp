#include "PictureTool.h"

#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int PictureTool::run(int argc, char** argv, const char* toolName,
                     const std::function<QList<PaintKit::Picture>()>& draw) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", toolName);
        return 2;
    }
    const QDir out(args.at(1));
    int failures = 0;
    for (const PaintKit::Picture& picture : draw()) {
        const QString target = out.filePath(picture.file);
        QDir().mkpath(QFileInfo(target).path());
        if (picture.file.endsWith(QLatin1String(".gif"))) {
            QFile file(target);
            if (!file.open(QIODevice::WriteOnly) ||
                file.write(GifWriter::encode(picture.frames, picture.frameDelayMs)) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
                ++failures;
            }
            continue;
        }
        QImageWriter writer(target, picture.file.endsWith(QLatin1String(".ico")) ? "ico" : "png");
        if (!writer.write(picture.image)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(target),
                         qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
