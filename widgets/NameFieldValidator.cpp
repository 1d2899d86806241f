#include "NameFieldValidator.h"

#include <QTextBoundaryFinder>

NameFieldValidator::NameFieldValidator(int maxBytes, QObject* parent)
    : QValidator(parent), m_maxBytes(maxBytes) {}

QValidator::State NameFieldValidator::validate(QString& input, int& pos) const {
    Q_UNUSED(pos)
    return fits(input, m_maxBytes) ? Acceptable : Invalid;
}

bool NameFieldValidator::fits(const QString& name, int maxBytes) {
    // Most names are far shorter than the limit even at four bytes a character.
    if (name.size() * 3 <= maxBytes)
        return true;
    return name.toUtf8().size() <= maxBytes;
}

QString NameFieldValidator::cut(const QString& name, int maxBytes) {
    if (fits(name, maxBytes))
        return name;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    int fitsUpTo = 0;
    int bytes = 0;
    int from = 0;
    for (int at = graphemes.toNextBoundary(); at > 0; at = graphemes.toNextBoundary()) {
        bytes += name.midRef(from, at - from).toUtf8().size();
        if (bytes > maxBytes)
            break;
        fitsUpTo = at;
        from = at;
    }
    return name.left(fitsUpTo);
}
