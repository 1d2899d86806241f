// The functions a key can be given, as the key-assignment page offers them: for every function id
// its button, tip, stack page and function code, what the page listens to on its function page,
// and which function page opens a stored item of each type.
#pragma once

#include <QVector>

struct KeyFunction {
    int id;                // the button's id in its group
    const char* button;    // object name of the function button
    const char* picture;   // base of its two pictures (":/images/" + picture + "Def.png" / "Sel.png")
    const char* tip;       // tip text, translated in "QObject"
    const char* stackPage; // object name of its page in the stack
    const char* layout;    // object name of that page's layout
    int functionCode;      // what the hook start and the captured keys' routing read
    bool toastOnSave;      // a store is announced with "Operate successful"
    bool cancelGoesHome;   // the page's Cancel opens the Default page
};

class KeyFunctionTable {
public:
    enum Id {
        Default = 0,
        Macro = 1,
        Remap = 2,
        Mouse = 3,
        Text = 4,
        Disable = 5,
        Multimedia = 6,
        Combination = 7,
        LaunchApp = 8,
        Shortcuts = 9,
        SwitchProfile = 10,
        KeyConfig = 19,
        KeyboardLight = 20,
        SideLight = 30
    };
    enum FunctionCode { RemapCode = 1, CombinationCode = 2, DefaultCode = 10 };

    // In row order, which is also the order of the stack pages and of building the function pages.
    static const QVector<KeyFunction>& all();
    // nullptr for an id that is not a function.
    static const KeyFunction* byId(int id);
    // The function id that shows a stored item of this type; -1 for types no page shows.
    static int idForStoredType(int type);
};
