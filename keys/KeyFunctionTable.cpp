#include "KeyFunctionTable.h"

#include <QtGlobal>

const QVector<KeyFunction>& KeyFunctionTable::all() {
    // Only the remap and combination pages store without a toast: their key is picked on a pop-up
    // keyboard, and the toast would cover it. The text and disable pages have a Cancel.
    static const QVector<KeyFunction> table = {
        {Default, "toolButton_Default", "device/default", QT_TRANSLATE_NOOP("QObject", "Default"),
         "page_Default", "verticalLayout_7", DefaultCode, true, false},
        {Macro, "toolButton_Macro", "device/macro", QT_TRANSLATE_NOOP("QObject", "Macro"), "page_Macro",
         "verticalLayout_16", 0, true, false},
        {Remap, "toolButton_RemapKey", "device/RemapKey", QT_TRANSLATE_NOOP("QObject", "Remap Key"),
         "page_RemapKey", "verticalLayout_17", RemapCode, false, false},
        {Mouse, "toolButton_Mouse", "device/mouse", QT_TRANSLATE_NOOP("QObject", "Mouse"), "page_Mouse",
         "verticalLayout_18", 4, true, false},
        {Text, "toolButton_Text", "device/text", QT_TRANSLATE_NOOP("QObject", "Text"), "page_Text",
         "verticalLayout_8", 6, true, true},
        {Disable, "toolButton_Disable", "device/disable", QT_TRANSLATE_NOOP("QObject", "Disable"),
         "page_Disable", "verticalLayout_19", 5, true, true},
        {Multimedia, "toolButton_Multimedia", "device/multimedia", QT_TRANSLATE_NOOP("QObject", "Multimedia"),
         "page_Multimedia", "verticalLayout_20", 3, true, false},
        {Combination, "toolButton_CombinationKey", "device/combinationKey",
         QT_TRANSLATE_NOOP("QObject", "Key Combination"), "page_CombinationKey", "verticalLayout_24",
         CombinationCode, false, false},
        {Shortcuts, "toolButton_Shortcuts", "device/Shortcuts", QT_TRANSLATE_NOOP("QObject", "Shortcuts"),
         "page_Shortcuts", "verticalLayout_23", 9, true, false},
        {SwitchProfile, "toolButton_SwitchProfile", "device/SwitchProfile",
         QT_TRANSLATE_NOOP("QObject", "Switch Profile"), "page_SwitchProfile", "verticalLayout_22", 7, true,
         false},
        {LaunchApp, "toolButton_OpenApp", "device/openApp",
         QT_TRANSLATE_NOOP("QObject", "Launch Application"), "page_OpenApp", "verticalLayout_21", 8, true,
         false},
        {KeyboardLight, "toolButton_KBLightAbout", "device/onboardLight/KBLightModeChanged",
         QT_TRANSLATE_NOOP("QObject", "Keyboard Light"), "page_KeyboardLightAbout", "verticalLayout_46", 20,
         true, false},
        {SideLight, "toolButton_SideLightAbout", "device/onboardLight/SideLightModeChanged",
         QT_TRANSLATE_NOOP("QObject", "Atmosphere Light"), "page_SideLightAbout", "verticalLayout_45", 30,
         true, false},
        {KeyConfig, "toolButton_KeyConfigFunction", "device/onboardLight/keyConfig",
         QT_TRANSLATE_NOOP("QObject", "Key Config"), "page_KeyConfigFunctionAbout", "verticalLayout_47", 19,
         true, false},
    };
    return table;
}

const KeyFunction* KeyFunctionTable::byId(int id) {
    for (const KeyFunction& f : all())
        if (f.id == id)
            return &f;
    return nullptr;
}

int KeyFunctionTable::idForStoredType(int type) {
    switch (type) {
    case 0:
        return Remap;
    case 1:
        return Macro;
    case 2:
        return Combination;
    case 3:
        return Multimedia;
    case 4:
        return Mouse;
    case 5:
        return Disable;
    case 6:
        return Text;
    case 7:
        return SwitchProfile;
    case 8:
        return LaunchApp;
    case 9:
        return Shortcuts;
    case 19:
        return KeyConfig;
    default:
        break;
    }
    if (type >= 20 && type <= 27)
        return KeyboardLight;
    if (type >= 30 && type <= 34)
        return SideLight;
    return -1;
}
