#include "DExportFileName.h"

#include <QFile>
#include <QTextBoundaryFinder>

namespace {

// The bytes the file system sees for a name.
int storedBytes(const QString& name) {
    return QFile::encodeName(name).size();
}

// The marks, embeddings, overrides and isolates that set the direction of the text around them. In
// a file name they make a file manager show it in another order than it has ("photo<RLO>gnp.exe"
// reads as an image), and the file name has no direction of its own to keep: the whole name, with
// them, travels inside the file.
bool isDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

QString cleaned(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (!isDirectionControl(c))
            out.append(c);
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
