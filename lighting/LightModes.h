// The light modes as the lighting page offers them: the mode numbers of each light target, their
// names, the mode buttons that stand for them, the record a missing light item starts with, and the
// controls each mode uses. Plain data and functions, so the page only wires widgets to them.
#pragma once

#include "dravik_sdk.h"
#include "lightTypeInfo.h"

#include <QList>
#include <QString>

#include <array>

namespace lightmodes {

enum Target { Keyboard = 0, Side = 1 };

constexpr int kStatic = 0;
constexpr int kCustom = 10;
constexpr int kDpi = 13;
constexpr int kMusicalRhythm = 100;
constexpr int kSideClose = 5;
constexpr int kDirectionCount = 8;

struct ModeButton {
    int id;                 // the button's id in its exclusive group
    int mode;               // the mode number it stands for
    const char* objectName; // the form's object name
    const char* picture;    // its pictures' base below deviceLed/ ("Def.png" / "Sel.png" appended)
};

// In group-id order: the 18 keyboard buttons (ids 0 to 17) and the 6 side buttons (ids 50 to 55).
const std::array<ModeButton, 18>& keyboardButtons();
const std::array<ModeButton, 6>& sideButtons();
// The direction buttons' object names, indexed by direction code.
const std::array<const char*, kDirectionCount>& directionButtons();

// The mode a button id stands for, or -1 for an id of no button of that target.
int modeOfButton(int target, int id);
// The id of the button that stands for a mode, or -1 when the mode has no button (keyboard 13 has
// one but is never offered; see isOffered).
int buttonOfMode(int target, int mode);

// The mode's name, translated in the context "QObject"; empty for a number without a name.
QString modeName(int target, int mode);

// Whether the page offers a mode on a keyboard with these capabilities: the keyboard's listed
// modes that have a button (never DPI), Musical Rhythm and Custom always; the side's listed modes.
bool isOffered(int target, int mode, const lightTypeInfo& capabilities);

// The light item created for a target and mode that the profile does not hold.
colorInfoData defaultRecord(int target, int mode);

// What a mode uses of the parameter area; a hidden frame hides everything inside it.
struct Controls {
    bool brightness = true;
    bool speed = true;
    bool direction = true;   // the direction row as a whole
    bool fullColor = true;   // the full-colour box
    bool bottomColor = true; // the bottom colour; the top colour is always shown
    std::array<bool, kDirectionCount> directions{{true, true, true, true, true, true, true, true}};

    bool operator==(const Controls& o) const {
        return brightness == o.brightness && speed == o.speed && direction == o.direction &&
               fullColor == o.fullColor && bottomColor == o.bottomColor && directions == o.directions;
    }
};
Controls controlsFor(int target, int mode);

} // namespace lightmodes
