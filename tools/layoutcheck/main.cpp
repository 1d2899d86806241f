// corvyn-layout-check <configDir>: checks the shipped key-layout and default custom-light files;
// prints every problem and exits 1 when there is any.
#include "CustomLightDefaultFiles.h"
#include "LayoutChecker.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: corvyn-layout-check <folder with KeyInfo_*.config>\n");
        return 2;
    }
    const QStringList problems = LayoutChecker::checkDirectory(args.at(1));
    for (const QString& problem : problems)
        std::fprintf(stderr, "%s\n", problem.toLocal8Bit().constData());
    if (!problems.isEmpty()) {
        std::fprintf(stderr, "%d problem(s)\n", static_cast<int>(problems.size()));
        return 1;
    }
    std::printf("%d layouts and %d custom-light files are fine\n",
                static_cast<int>(LayoutModels::all().size()),
                static_cast<int>(CustomLightDefaultFiles::all().size()));
    return 0;
}
