// The choices of the radio-button function pages (keyboard-light events, side-light events,
// key-config functions, shortcuts, mouse and multimedia functions): for every radio button the item it
// stores, and which button a stored item checks.
#pragma once

#include "KeyItemStore.h"

#include <QString>
#include <QVector>

struct KeyEventChoice {
    const char* button; // object name of its radio button
    const char* text;   // its text, translated in the page's context
    int row;
    int column;
    bool shown;
    int type;
    int p2;
    const char* value; // the stored value text: one number, or two joined by a comma
    // How a stored item is matched to this choice beyond its type: by p2, and by the value's
    // numbers unless any value does.
    bool matchP2;
    bool anyValue;
};

class KeyEventChoices {
public:
    static const QVector<KeyEventChoice>& keyboardLight();
    static const QVector<KeyEventChoice>& sideLight();
    static const QVector<KeyEventChoice>& keyConfig();
    static const QVector<KeyEventChoice>& shortcuts();
    static const QVector<KeyEventChoice>& mouse();
    static const QVector<KeyEventChoice>& multimedia();

    // The choice a stored item checks, -1 for none (no item, another type, or a value no choice
    // has). A value is read as its numbers at the commas, a missing or non-numeric one as 0.
    static int choiceFor(const QVector<KeyEventChoice>& choices, const KeyItem& item);
    // The first two numbers of a value text.
    static QPair<int, int> valueNumbers(const QString& value);
};
