#pragma once

#include <QString>
#include <QStringList>

// The language list of the settings dialog: fifteen native names in the list's order, each with
// the language number stored under "Language/selectLanguageIndex" (the QtLinguist value). The
// names are never translated.
class SettingsLanguages {
public:
    static constexpr int count = 15;

    // The list's item texts, in order.
    static QStringList itemTexts();
    // The stored number of the item at position (0-based); 1 outside the list.
    static int storedIndexAt(int position);
    // The position of the item with that stored number; Simplified Chinese (0) for a number
    // outside 1-15.
    static int positionOf(int storedIndex);
    // The stored number for a chosen item text: the first language, by stored number, whose name
    // the text contains; 1 when none does.
    static int indexForItemText(const QString& text);
    // The native name of a stored number, empty outside 1-15.
    static QString nameOf(int storedIndex);
};
