// corvyn-keyboard-picture <configDir> <outDir> [<list>]: draws "Keyboard_<model>.png" for every
// supported model from its key-layout file, at the model's keyboard size. With <list> it also writes the
// names of the pictures drawn, one a line, which the build installs: this tool is the one place that
// names them. A run that fails leaves no list.
#include "KeyLayoutFile.h"
#include "KeyboardPicture.h"
#include "LayoutModels.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        std::fprintf(stderr, "usage: corvyn-keyboard-picture <folder with KeyInfo_*.config> <output folder> "
                             "[<list of pictures>]\n");
        return 2;
    }
    const QString listPath = args.value(3);
    if (!listPath.isEmpty())
        QFile::remove(listPath);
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
    QStringList drawn;
    for (const LayoutModel& model : LayoutModels::all()) {
        KeyLayoutFile layout;
        const QString source = args.at(1) + QLatin1Char('/') + KeyLayoutFile::fileName(model.model);
        if (!layout.load(source)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(layout.errorText()));
            ++failures;
            continue;
        }
        const QString name = QStringLiteral("Keyboard_%1.png").arg(model.model);
        const QString target = out.filePath(name);
        if (!KeyboardPicture::render(layout, model.width, model.height).save(target, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            ++failures;
        }
        drawn << name;
    }
    if (failures != 0)
        return 1;
    if (!listPath.isEmpty()) {
        QSaveFile list(listPath);
        if (!list.open(QIODevice::WriteOnly) ||
            list.write((drawn.join(QLatin1Char('\n')) + '\n').toUtf8()) < 0 || !list.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(listPath));
            return 1;
        }
    }
    return 0;
}
