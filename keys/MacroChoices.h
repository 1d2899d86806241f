// What the macro binding page offers and stores: the macros of the macro file as the user can pick
// them, and the play count a count field's text stands for.
#pragma once

#include "MacroList.h"

#include <QByteArray>
#include <QString>

class MacroChoices {
public:
    static constexpr int maxPlayCount = 255;

    // The macros ascending by index, each index once: a binding names a macro by index, so of two
    // macros with one index only the first is offered.
    static MacroList list(const QByteArray& macroFilePath);
    // The play count of a count field's text, 0 when it is no count to store (empty, 0, too big,
    // not a number).
    static int playCount(const QString& text);
};
