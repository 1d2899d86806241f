#include "KeyEventChoices.h"

#include <QStringList>
#include <QtGlobal>

const QVector<KeyEventChoice>& KeyEventChoices::keyboardLight() {
    // Type 26 tells "close" (p2 0) from "stop" (p2 1); stopping and light recording take any value.
    static const QVector<KeyEventChoice> table = {
        {"radioButton_OverallLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Overall light"),
         0, 0, true, 20, 1, "0", false, false},
        {"radioButton_InteractionLightList",
         QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Interaction light"), 0, 1, true, 20, 1, "1",
         false, false},
        {"radioButton_AllLightList", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "All light"), 0, 2,
         true, 20, 1, "2", false, false},
        {"radioButton_StaticMode", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Static"), 1, 0, true,
         20, 1, "3", false, false},
        {"radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness +"), 1, 1,
         true, 21, 1, "0", false, false},
        {"radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Brightness -"), 1,
         2, true, 21, 1, "1", false, false},
        {"radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed +"), 2, 0, true,
         22, 1, "0", false, false},
        {"radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Speed -"), 2, 1, true,
         22, 1, "1", false, false},
        {"radioButton_DirectionAddOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction +1"), 3,
         0, true, 23, 1, "0", false, false},
        {"radioButton_DirectionLessenOne", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction -1"),
         3, 1, true, 23, 1, "1", false, false},
        {"radioButton_DirectionLoop", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Direction Loop"), 3,
         2, true, 23, 1, "2", false, false},
        {"radioButton_FullColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Into full color"), 4, 0,
         true, 24, 1, "0", false, false},
        {"radioButton_TopColor", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Top color changed"), 4,
         1, true, 24, 1, "1", false, false},
        {"radioButton_BottomColor",
         QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Bottom color changed"), 4, 2, true, 24, 1, "2",
         false, false},
        {"radioButton_CloseAll", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close all"), 5, 0, true,
         26, 0, "0", true, false},
        {"radioButton_CloseBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Close back light"),
         5, 1, true, 26, 0, "1", true, false},
        {"radioButton_StopBackLight", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Stop back light"),
         5, 2, true, 26, 1, "0", true, true},
        {"radioButton_LightRecording", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Light recording"),
         6, 0, true, 27, 1, "0", false, true},
        {"radioButton_IntoCustomLight01", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 1"), 6,
         1, true, 25, 1, "0", false, false},
        {"radioButton_IntoCustomLight02", QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Custom 2"), 6,
         2, true, 25, 1, "1", false, false},
    };
    return table;
}

const QVector<KeyEventChoice>& KeyEventChoices::sideLight() {
    static const QVector<KeyEventChoice> table = {
        {"radioButton_AllLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "All light"), 0, 0, true,
         30, 1, "2", false, false},
        {"radioButton_OverallLightList", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Overall light"), 0,
         1, false, 30, 1, "0", false, false},
        {"radioButton_InteractionLightList",
         QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Interaction light"), 0, 2, false, 30, 1, "1", false,
         false},
        {"radioButton_BrightnessUp", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness +"), 1, 0,
         true, 31, 1, "0", false, false},
        {"radioButton_BrightnessDown", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Brightness -"), 1, 1,
         true, 31, 1, "1", false, false},
        {"radioButton_SpeedAdd", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed +"), 2, 0, true, 32, 1,
         "0", false, false},
        {"radioButton_SpeedLessen", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Speed -"), 2, 1, true, 32,
         1, "1", false, false},
        {"radioButton_FullColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Into full color"), 3, 0,
         true, 33, 1, "0", false, false},
        {"radioButton_TopColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Top color changed"), 3, 1,
         true, 33, 1, "1", false, false},
        {"radioButton_BottomColor", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Bottom color changed"), 3,
         2, true, 33, 1, "2", false, false},
        {"radioButton_CloseSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Close side light"), 4,
         0, true, 34, 0, "2", true, true},
        {"radioButton_StopSideLight", QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Stop side light"), 4, 1,
         true, 34, 1, "0", true, true},
    };
    return table;
}

const QVector<KeyEventChoice>& KeyEventChoices::keyConfig() {
    // Every function is type 19, told apart by its group (p2); locking the keyboard and the power
    // query take any value, the connection switches two numbers.
    static const QVector<KeyEventChoice> table = {
        {"radioButton_SwitchLoopWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Switch loop"), 0, 0, true,
         19, 2, "0", true, false},
        {"radioButton_LockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock win"), 0, 1, false, 19, 2,
         "1", true, false},
        {"radioButton_UnlockWin", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Unlock win"), 0, 2, false, 19,
         2, "2", true, false},
        {"radioButton_LockKeyboard", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Lock keyboard"), 1, 0, true,
         19, 0, "0", true, true},
        {"radioButton_PowerQuery", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Power query"), 1, 1, true, 19,
         10, "0", true, true},
        {"radioButton_DefaultLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Default layer"), 2, 0,
         false, 19, 8, "0", true, false},
        {"radioButton_FNLayer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN layer"), 2, 1, false, 19, 8,
         "1", true, false},
        {"radioButton_FN1Layer", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "FN1 layer"), 2, 2, false, 19, 8,
         "2", true, false},
        {"radioButton_USB", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "USB switching"), 3, 0, true, 19, 11,
         "2,0", true, false},
        {"radioButton_24G", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "2.4G switching"), 3, 1, true, 19, 11,
         "1,0", true, false},
        {"radioButton_Pattern1", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 1"), 4, 0, true, 19,
         11, "0,0", true, false},
        {"radioButton_Pattern2", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 2"), 4, 1, true, 19,
         11, "0,1", true, false},
        {"radioButton_Pattern3", QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Bluetooth 3"), 4, 2, true, 19,
         11, "0,2", true, false},
    };
    return table;
}

const QVector<KeyEventChoice>& KeyEventChoices::shortcuts() {
    static const QVector<KeyEventChoice> table = {
        {"radioButton_ShowDesktop", QT_TRANSLATE_NOOP("DHotKeyPage", "Show desktop"), 0, 0, true, 9, 1, "2",
         false, false},
        {"radioButton_CloseWindow", QT_TRANSLATE_NOOP("DHotKeyPage", "Close window"), 0, 1, true, 9, 1, "0",
         false, false},
        {"radioButton_LockingComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "Lock computer"), 0, 2, true, 9, 1,
         "4", false, false},
        {"radioButton_OpenMyComputer", QT_TRANSLATE_NOOP("DHotKeyPage", "My computer"), 1, 0, true, 9, 1, "3",
         false, false},
        {"radioButton_Copy", QT_TRANSLATE_NOOP("DHotKeyPage", "Copy"), 1, 1, true, 9, 1, "5", false, false},
        {"radioButton_Paste", QT_TRANSLATE_NOOP("DHotKeyPage", "Paste"), 1, 2, true, 9, 1, "7", false, false},
        {"radioButton_Find", QT_TRANSLATE_NOOP("DHotKeyPage", "Find"), 2, 0, true, 9, 1, "8", false, false},
        {"radioButton_Cut", QT_TRANSLATE_NOOP("DHotKeyPage", "Cut"), 2, 1, true, 9, 1, "6", false, false},
        {"radioButton_Save", QT_TRANSLATE_NOOP("DHotKeyPage", "Save"), 2, 2, true, 9, 1, "11", false, false},
        {"radioButton_Print", QT_TRANSLATE_NOOP("DHotKeyPage", "Print"), 3, 0, true, 9, 1, "10", false,
         false},
        {"radioButton_CreateNew", QT_TRANSLATE_NOOP("DHotKeyPage", "New"), 3, 1, true, 9, 1, "9", false,
         false},
    };
    return table;
}

const QVector<KeyEventChoice>& KeyEventChoices::mouse() {
    static const QVector<KeyEventChoice> table = {
        {"radioButton_mouseLeft", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Left"), 0, 0, true, 4, 1, "0",
         false, false},
        {"radioButton_mouseCenter", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Center"), 0, 1, true, 4, 1, "1",
         false, false},
        {"radioButton_mouseRight", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Right"), 0, 2, true, 4, 1, "2",
         false, false},
        {"radioButton_Backward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Backward"), 1, 0, true, 4, 1, "6", false,
         false},
        {"radioButton_Forward", QT_TRANSLATE_NOOP("DMouseKeyPage", "Forward"), 1, 1, true, 4, 1, "5", false,
         false},
        {"radioButton_SniperKey", QT_TRANSLATE_NOOP("DMouseKeyPage", "Sniper Key"), 1, 2, false, 4, 1, "7",
         false, false},
        {"radioButton_mouseScrollDown", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Down"), 2, 0, true, 4, 1,
         "4", false, false},
        {"radioButton_mouseScrollUp", QT_TRANSLATE_NOOP("DMouseKeyPage", "Scroll Up"), 2, 1, true, 4, 1, "3",
         false, false},
    };
    return table;
}

const QVector<KeyEventChoice>& KeyEventChoices::multimedia() {
    static const QVector<KeyEventChoice> table = {
        {"radioButton_playOrPause", QT_TRANSLATE_NOOP("DMultimediaPage", "Play/Pause"), 0, 0, true, 3, 1, "3",
         false, false},
        {"radioButton_videoStop", QT_TRANSLATE_NOOP("DMultimediaPage", "Stop"), 0, 1, true, 3, 1, "6", false,
         false},
        {"radioButton_next", QT_TRANSLATE_NOOP("DMultimediaPage", "Next track"), 0, 2, true, 3, 1, "4", false,
         false},
        {"radioButton_previous", QT_TRANSLATE_NOOP("DMultimediaPage", "Prev track"), 1, 0, true, 3, 1, "5",
         false, false},
        {"radioButton_volAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume +"), 1, 1, true, 3, 1, "0", false,
         false},
        {"radioButton_volLower", QT_TRANSLATE_NOOP("DMultimediaPage", "Volume -"), 1, 2, true, 3, 1, "1",
         false, false},
        {"radioButton_mute", QT_TRANSLATE_NOOP("DMultimediaPage", "Mute"), 2, 0, true, 3, 1, "2", false,
         false},
        {"radioButton_Player", QT_TRANSLATE_NOOP("DMultimediaPage", "Player"), 2, 1, true, 3, 1, "8", false,
         false},
        {"radioButton_Calculator", QT_TRANSLATE_NOOP("DMultimediaPage", "Calculator"), 2, 2, true, 3, 1, "9",
         false, false},
        {"radioButton_Computer", QT_TRANSLATE_NOOP("DMultimediaPage", "Computer"), 3, 0, true, 3, 1, "10",
         false, false},
        {"radioButton_Email", QT_TRANSLATE_NOOP("DMultimediaPage", "Email"), 3, 1, true, 3, 1, "12", false,
         false},
        {"radioButton_Browser", QT_TRANSLATE_NOOP("DMultimediaPage", "Browser"), 3, 2, true, 3, 1, "11",
         false, false},
        {"radioButton_wwwSearch", QT_TRANSLATE_NOOP("DMultimediaPage", "Search"), 4, 0, true, 3, 1, "15",
         false, false},
        {"radioButton_ScreenBrightnessAdd", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness+"), 4, 1,
         true, 3, 1, "13", false, false},
        {"radioButton_ScreenBrightnessLess", QT_TRANSLATE_NOOP("DMultimediaPage", "Screen brightness-"), 4, 2,
         true, 3, 1, "14", false, false},
    };
    return table;
}

QPair<int, int> KeyEventChoices::valueNumbers(const QString& value) {
    const QStringList parts = value.split(QLatin1Char(','));
    const int first = KeyItem::number(parts.value(0));
    const int second = parts.size() > 1 ? KeyItem::number(parts.at(1)) : 0;
    return {first, second};
}

int KeyEventChoices::choiceFor(const QVector<KeyEventChoice>& choices, const KeyItem& item) {
    if (!item.exists())
        return -1;
    const int type = item.typeNumber();
    const int p2 = KeyItem::number(item.p2);
    const QPair<int, int> stored = valueNumbers(item.value);
    for (int i = 0; i < choices.size(); ++i) {
        const KeyEventChoice& c = choices.at(i);
        if (c.type != type || (c.matchP2 && c.p2 != p2))
            continue;
        if (c.anyValue)
            return i;
        const QPair<int, int> wanted = valueNumbers(QString::fromLatin1(c.value));
        // Only the connection switches carry a second number; elsewhere the value is one number.
        const bool twoNumbers = QByteArray(c.value).contains(',');
        if (wanted.first == stored.first && (!twoNumbers || wanted.second == stored.second))
            return i;
    }
    return -1;
}
