#include "PictureTool.h"

#include "GifWriter.h"
#include "ResourceList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <vector>

const char* const PictureTool::resourcePrefix = "/images";

namespace {

bool writePicture(const PaintKit::Picture& picture, const QString& target) {
    QDir().mkpath(QFileInfo(target).path());
    if (picture.file.endsWith(QLatin1String(".gif"))) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(GifWriter::encode(picture.frames, picture.frameDelayMs)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            return false;
        }
        return true;
    }
    QImageWriter writer(target, picture.file.endsWith(QLatin1String(".ico")) ? "ico" : "png");
    if (!writer.write(picture.image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(target), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

} // namespace

bool PictureTool::write(const QList<PaintKit::Picture>& pictures, const QString& out,
                        const QString& listPath) {
    const QDir outDir(out);
    const QDir listDir = QFileInfo(listPath).absoluteDir();
    std::vector<ResourceList::Entry> entries;
    bool ok = true;
    for (const PaintKit::Picture& picture : pictures) {
        const QString target = outDir.absoluteFilePath(picture.file);
        ok = writePicture(picture, target) && ok;
        entries.push_back({picture.file.toStdString(), listDir.relativeFilePath(target).toStdString()});
    }
    if (listPath.isEmpty())
        return ok;
    if (!ok) {
        // A list naming pictures of an earlier run, or missing ones, must not reach rcc.
        QFile::remove(listPath);
        return false;
    }
    if (!ResourceList::write(QFile::encodeName(listPath).toStdString(), resourcePrefix, entries)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(listPath));
        return false;
    }
    return true;
}

int PictureTool::run(int argc, char** argv, const char* toolName,
                     const std::function<QList<PaintKit::Picture>()>& draw) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && args.size() != 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<resource list>.qrc]\n", toolName);
        return 2;
    }
    if (!PaintKit::fontInstalled()) {
        std::fprintf(stderr, "%s: the font \"%s\" is missing; install %s (scripts/packages.txt)\n", toolName,
                     PaintKit::fontFamily, PaintKit::fontPackage);
        if (args.size() == 3)
            QFile::remove(args.at(2));
        return 1;
    }
    return write(draw(), args.at(1), args.value(2)) ? 0 : 1;
}
