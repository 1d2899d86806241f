// The limits of a key's text: what the text field keeps while the user types or pastes, what a
// loaded text shows, and whether a text fits the stored item whole.
#pragma once

#include <QString>

class KeyTextLimits {
public:
    // The field holds at most this many UTF-16 units (an emoji counts as two).
    static constexpr int maxUnits = 5000;

    // After an edit left the cursor behind what was inserted, the units over the limit are taken
    // away just before the cursor, never half a character; cursor moves to where they began.
    static QString cutInserted(const QString& text, int& cursor);
    // A whole new text (a load): its first units up to the limit, never half a character.
    static QString cutLoaded(const QString& text);
};
