#include "DExportFileName.h"

QString DExportFileName::forName(const QString& name) {
    QString out = name;
    bool leading = true;
    for (QChar& c : out) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control ||
            (leading && c == QLatin1Char('.')))
            c = QLatin1Char('_');
        else
            leading = false;
    }
    return out.isEmpty() ? QStringLiteral("_") : out;
}
