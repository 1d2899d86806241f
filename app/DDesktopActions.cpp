#include "DDesktopActions.h"

#include "DApplicationLauncher.h"
#include "DTextTyper.h"

void DDesktopActions::typeText(const QString& text) {
    DTextTyper::typeText(text);
}

void DDesktopActions::launch(const QString& path) {
    DApplicationLauncher::launch(path);
}
