// The buttons of the key event pages, from the design's tables: what each stores and what the
// keyboard gets for it.
#pragma once

#include <vector>

namespace keytest {

// What a button stores: type, p2, value (p1 is always "1"); whether the user sees it; and the entry
// the onboard download gives the key for it.
struct Row {
    const char* button;
    const char* type;
    const char* p2;
    const char* value;
    bool shown;
    const char* onboard; // the key's entry in the keyboard's onboard memory after a download
};

inline const std::vector<Row> keyboardLightRows = {
    {"radioButton_OverallLightList", "20", "1", "0", true, "02 00 00 00"},
    {"radioButton_InteractionLightList", "20", "1", "1", true, "02 01 00 00"},
    {"radioButton_AllLightList", "20", "1", "2", true, "02 02 00 00"},
    {"radioButton_StaticMode", "20", "1", "3", true, "02 03 00 00"},
    {"radioButton_BrightnessUp", "21", "1", "0", true, "03 00 00 00"},
    {"radioButton_BrightnessDown", "21", "1", "1", true, "03 01 00 00"},
    {"radioButton_SpeedAdd", "22", "1", "0", true, "04 00 00 00"},
    {"radioButton_SpeedLessen", "22", "1", "1", true, "04 01 00 00"},
    {"radioButton_DirectionAddOne", "23", "1", "0", true, "05 00 00 00"},
    {"radioButton_DirectionLessenOne", "23", "1", "1", true, "05 01 00 00"},
    {"radioButton_DirectionLoop", "23", "1", "2", true, "05 02 00 00"},
    {"radioButton_FullColor", "24", "1", "0", true, "06 00 00 00"},
    {"radioButton_TopColor", "24", "1", "1", true, "06 01 00 00"},
    {"radioButton_BottomColor", "24", "1", "2", true, "06 02 00 00"},
    {"radioButton_CloseAll", "26", "0", "0", true, "11 04 00 00"},
    {"radioButton_CloseBackLight", "26", "0", "1", true, "11 04 01 00"},
    {"radioButton_StopBackLight", "26", "1", "0", true, "11 05 00 00"},
    {"radioButton_LightRecording", "27", "1", "0", true, "09 00 00 00"},
    {"radioButton_IntoCustomLight01", "25", "1", "0", true, "08 00 00 00"},
    {"radioButton_IntoCustomLight02", "25", "1", "1", true, "08 01 00 00"},
};

inline const std::vector<Row> sideLightRows = {
    {"radioButton_AllLightList", "30", "1", "2", true, "0a 02 00 00"},
    {"radioButton_OverallLightList", "30", "1", "0", false, "0a 00 00 00"},
    {"radioButton_InteractionLightList", "30", "1", "1", false, "0a 01 00 00"},
    {"radioButton_BrightnessUp", "31", "1", "0", true, "0b 00 00 00"},
    {"radioButton_BrightnessDown", "31", "1", "1", true, "0b 01 00 00"},
    {"radioButton_SpeedAdd", "32", "1", "0", true, "0c 00 00 00"},
    {"radioButton_SpeedLessen", "32", "1", "1", true, "0c 01 00 00"},
    {"radioButton_FullColor", "33", "1", "0", true, "0d 00 00 00"},
    {"radioButton_TopColor", "33", "1", "1", true, "0d 01 00 00"},
    {"radioButton_BottomColor", "33", "1", "2", true, "0d 02 00 00"},
    {"radioButton_CloseSideLight", "34", "0", "2", true, "11 04 02 00"},
    {"radioButton_StopSideLight", "34", "1", "0", true, "11 06 00 00"},
};

inline const std::vector<Row> keyConfigRows = {
    {"radioButton_SwitchLoopWin", "19", "2", "0", true, "11 02 00 00"},
    {"radioButton_LockWin", "19", "2", "1", false, "11 02 01 00"},
    {"radioButton_UnlockWin", "19", "2", "2", false, "11 02 02 00"},
    {"radioButton_LockKeyboard", "19", "0", "0", true, "11 00 00 00"},
    {"radioButton_PowerQuery", "19", "10", "0", true, "11 0a 00 00"},
    {"radioButton_DefaultLayer", "19", "8", "0", false, "11 08 00 00"},
    {"radioButton_FNLayer", "19", "8", "1", false, "11 08 01 00"},
    {"radioButton_FN1Layer", "19", "8", "2", false, "11 08 02 00"},
    {"radioButton_USB", "19", "11", "2,0", true, "11 0b 02 00"},
    {"radioButton_24G", "19", "11", "1,0", true, "11 0b 01 00"},
    {"radioButton_Pattern1", "19", "11", "0,0", true, "11 0b 00 00"},
    {"radioButton_Pattern2", "19", "11", "0,1", true, "11 0b 00 01"},
    {"radioButton_Pattern3", "19", "11", "0,2", true, "11 0b 00 02"},
};

// The choice pages; their onboard entries are the device tests' business.
inline const std::vector<Row> shortcutRows = {
    {"radioButton_ShowDesktop", "9", "1", "2", true, nullptr},
    {"radioButton_CloseWindow", "9", "1", "0", true, nullptr},
    {"radioButton_LockingComputer", "9", "1", "4", true, nullptr},
    {"radioButton_OpenMyComputer", "9", "1", "3", true, nullptr},
    {"radioButton_Copy", "9", "1", "5", true, nullptr},
    {"radioButton_Paste", "9", "1", "7", true, nullptr},
    {"radioButton_Find", "9", "1", "8", true, nullptr},
    {"radioButton_Cut", "9", "1", "6", true, nullptr},
    {"radioButton_Save", "9", "1", "11", true, nullptr},
    {"radioButton_Print", "9", "1", "10", true, nullptr},
    {"radioButton_CreateNew", "9", "1", "9", true, nullptr},
};

inline const std::vector<Row> mouseRows = {
    {"radioButton_mouseLeft", "4", "1", "0", true, nullptr},
    {"radioButton_mouseCenter", "4", "1", "1", true, nullptr},
    {"radioButton_mouseRight", "4", "1", "2", true, nullptr},
    {"radioButton_Backward", "4", "1", "6", true, nullptr},
    {"radioButton_Forward", "4", "1", "5", true, nullptr},
    {"radioButton_SniperKey", "4", "1", "7", false, nullptr},
    {"radioButton_mouseScrollDown", "4", "1", "4", true, nullptr},
    {"radioButton_mouseScrollUp", "4", "1", "3", true, nullptr},
};

inline const std::vector<Row> multimediaRows = {
    {"radioButton_playOrPause", "3", "1", "3", true, nullptr},
    {"radioButton_videoStop", "3", "1", "6", true, nullptr},
    {"radioButton_next", "3", "1", "4", true, nullptr},
    {"radioButton_previous", "3", "1", "5", true, nullptr},
    {"radioButton_volAdd", "3", "1", "0", true, nullptr},
    {"radioButton_volLower", "3", "1", "1", true, nullptr},
    {"radioButton_mute", "3", "1", "2", true, nullptr},
    {"radioButton_Player", "3", "1", "8", true, nullptr},
    {"radioButton_Calculator", "3", "1", "9", true, nullptr},
    {"radioButton_Computer", "3", "1", "10", true, nullptr},
    {"radioButton_Email", "3", "1", "12", true, nullptr},
    {"radioButton_Browser", "3", "1", "11", true, nullptr},
    {"radioButton_wwwSearch", "3", "1", "15", true, nullptr},
    {"radioButton_ScreenBrightnessAdd", "3", "1", "13", true, nullptr},
    {"radioButton_ScreenBrightnessLess", "3", "1", "14", true, nullptr},
};

} // namespace keytest
