#include "KeyFunctionPages.h"

#include "DChangProfilePage.h"
#include "DChangeKeyPage.h"
#include "DHotKeyPage.h"
#include "DKeyCombinationPage.h"
#include "DKeyConfigFunctionPage.h"
#include "DKeyDisablePage.h"
#include "DKeyWithAppPage.h"
#include "DKeyWithTextPage.h"
#include "DKeyboardLightCustomEventPage.h"
#include "DMacroCmdPage.h"
#include "DMouseKeyPage.h"
#include "DMultimediaPage.h"
#include "DResetDefaultPage.h"
#include "DSideLightCustomEventPage.h"
#include "KeyFunctionTable.h"

DKeyFunctionPage* KeyFunctionPages::create(int id, QWidget* stackPage) {
    switch (id) {
    case KeyFunctionTable::Default:
        return new DResetDefaultPage(stackPage);
    case KeyFunctionTable::Remap:
        return new DChangeKeyPage(stackPage);
    case KeyFunctionTable::Combination:
        return new DKeyCombinationPage(stackPage);
    case KeyFunctionTable::Disable:
        return new DKeyDisablePage(stackPage);
    case KeyFunctionTable::Macro:
        return new DMacroCmdPage(stackPage);
    case KeyFunctionTable::Text:
        return new DKeyWithTextPage(stackPage);
    case KeyFunctionTable::SwitchProfile:
        return new DChangProfilePage(stackPage);
    case KeyFunctionTable::LaunchApp:
        return new DKeyWithAppPage(stackPage);
    case KeyFunctionTable::Shortcuts:
        return new DHotKeyPage(stackPage);
    case KeyFunctionTable::Mouse:
        return new DMouseKeyPage(stackPage);
    case KeyFunctionTable::Multimedia:
        return new DMultimediaPage(stackPage);
    case KeyFunctionTable::KeyboardLight:
        return new DKeyboardLightCustomEventPage(stackPage);
    case KeyFunctionTable::SideLight:
        return new DSideLightCustomEventPage(stackPage);
    case KeyFunctionTable::KeyConfig:
        return new DKeyConfigFunctionPage(stackPage);
    default:
        return nullptr;
    }
}
