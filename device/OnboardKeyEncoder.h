// One key position of a layer as the keyboard's onboard memory holds it: four bytes, a function
// class and up to three arguments, computed from the key's code and its item in the current
// profile. Plain functions: the caller reads the item and hands out macro slots.
#pragma once

#include "dravik_sdk.h"

#include <QtGlobal>

#include <array>
#include <functional>

class OnboardKeyEncoder {
public:
    using Entry = std::array<quint8, 4>;
    // Gives the slot the item's macro was sent to; called only for a macro item.
    using MacroSlotSource = std::function<int(const keyOperateInfo&)>;

    // key: the position's key code (0 a blank position, -10 Fn). item: null when the key has no
    // item in the current profile.
    static Entry encode(int key, const keyOperateInfo* item, const MacroSlotSource& takeMacroSlot);

    static int multimediaOnboardCode(const keyOperateInfo& info);
    static int mouseOnboardScrollFlag(const keyOperateInfo& info);
    static int mouseOnboardCode(const keyOperateInfo& info);
    // (first modifier or 0, second modifier or 0, key) of a "mask,key" value.
    static std::array<int, 3> parseKeyCombination(const keyOperateInfo& info);
    // (modifier, 0, key) of a shortcut; all 0 for an index outside the table.
    static std::array<int, 3> shortcutOnboardKeys(int index);

    // The leading, optionally signed decimal number of a field, 0 when there is none; the field
    // need not be NUL-terminated.
    static int fieldNumber(const char* field, int size);
    template <int N> static int fieldNumber(const char (&field)[N]) { return fieldNumber(field, N); }
    // The two decimal numbers of an "a,b" text; a missing second number reads as 0.
    static std::array<int, 2> numberPair(const char* field, int size);
};
