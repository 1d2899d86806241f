#include "KeyFunctionPages.h"

#include "DKeyDisablePage.h"
#include "DResetDefaultPage.h"
#include "KeyFunctionTable.h"

DKeyFunctionPage* KeyFunctionPages::create(int id, QWidget* stackPage) {
    switch (id) {
    case KeyFunctionTable::Default:
        return new DResetDefaultPage(stackPage);
    case KeyFunctionTable::Disable:
        return new DKeyDisablePage(stackPage);
    default:
        return nullptr;
    }
}
