#include "DExportFileName.h"

#include <QFile>
#include <QTextBoundaryFinder>

namespace {

// The bytes the file system sees for a name.
int storedBytes(const QString& name) {
    return QFile::encodeName(name).size();
}

QString cleaned(const QString& name) {
    QString out = name;
    bool leading = true;
    for (QChar& c : out) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
            (leading && c == QLatin1Char('.')))
            c = QLatin1Char('_');
        else
            leading = false;
    }
    return out;
}

} // namespace

QString DExportFileName::forName(const QString& name, const QString& suffix) {
    const QString out = cleaned(name);
    const int room = maxBytes - storedBytes(suffix);
    if (storedBytes(out) <= room)
        return out.isEmpty() ? QStringLiteral("_") : out;
    // Grapheme boundaries: a cut there keeps every character whole with its marks.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, out);
    int fits = 0;
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (storedBytes(out.left(at)) > room)
            break;
        fits = at;
    }
    return fits == 0 ? QStringLiteral("_") : out.left(fits);
}

QString DExportFileName::pathFor(const QString& folder, const QString& name, const QString& suffix) {
    return folder + QLatin1Char('/') + forName(name, suffix) + suffix;
}
