// What the macro binding page offers and stores: the macros of the macro file as the user can pick
// them, and the play count a count field's text stands for.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct MacroEntry {
    int index; // the macro's index in the macro file, 1 or more
    QString name;
};

class MacroChoices {
public:
    static constexpr int maxPlayCount = 255;

    // The macros in the file's order. Entries whose index is not a whole number of 1 or more, and
    // later entries with an index already listed, are left out: a binding names a macro by index.
    static QVector<MacroEntry> list(const QByteArray& macroFilePath);
    // The play count of a count field's text, 0 when it is no count to store (empty, 0, too big,
    // not a number).
    static int playCount(const QString& text);
};
