// corvyn-keyboard-picture <configDir> <outDir>: draws "Keyboard_<model>.png" for every supported
// model from its key-layout file, at the model's keyboard size.
#include "KeyLayoutFile.h"
#include "KeyboardPicture.h"
#include "LayoutModels.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr,
                     "usage: corvyn-keyboard-picture <folder with KeyInfo_*.config> <output folder>\n");
        return 2;
    }
    if (!KeyboardPicture::fontInstalled()) {
        std::fprintf(
            stderr,
            "corvyn-keyboard-picture: the font \"%s\" is missing; install %s (scripts/packages.txt)\n",
            KeyboardPicture::kFontFamily, KeyboardPicture::kFontPackage);
        return 1;
    }
    const QDir out(args.at(2));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    int failures = 0;
    for (const LayoutModel& model : LayoutModels::all()) {
        KeyLayoutFile layout;
        const QString source = args.at(1) + QLatin1Char('/') + KeyLayoutFile::fileName(model.model);
        if (!layout.load(source)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(layout.errorText()));
            ++failures;
            continue;
        }
        const QString target = out.filePath(QStringLiteral("Keyboard_%1.png").arg(model.model));
        if (!KeyboardPicture::render(layout, model.width, model.height).save(target, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
