#include "KeyTextLimits.h"

QString KeyTextLimits::cutInserted(const QString& text, int& cursor) {
    int surplus = text.size() - maxUnits;
    if (surplus <= 0)
        return text;
    cursor = qBound(0, cursor, text.size());
    int from = cursor - surplus;
    if (from < 0) {
        // The cursor is not behind the surplus (a change not made by typing): cut the end instead.
        QString kept = text.left(maxUnits);
        if (kept.size() > 0 && kept.at(kept.size() - 1).isHighSurrogate())
            kept.chop(1);
        cursor = qMin(cursor, kept.size());
        return kept;
    }
    // A pair split at the cut's start goes with the cut.
    if (from > 0 && text.at(from).isLowSurrogate())
        --from;
    QString out = text.left(from) + text.mid(cursor);
    cursor = from;
    return out;
}

QString KeyTextLimits::cutLoaded(const QString& text) {
    if (text.size() <= maxUnits)
        return text;
    QString kept = text.left(maxUnits);
    if (kept.at(kept.size() - 1).isHighSurrogate())
        kept.chop(1);
    return kept;
}
