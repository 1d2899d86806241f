#include "MacroChoices.h"

MacroList MacroChoices::list(const QByteArray& macroFilePath) {
    return MacroList::read(macroFilePath).withoutRepeatedIndices();
}

int MacroChoices::playCount(const QString& text) {
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok && count >= 1 && count <= maxPlayCount ? count : 0;
}
