// The computer-side key actions on this desktop: a text is typed through the clipboard and Ctrl+V,
// an application is launched directly (platform/input). Installed by main() for every keyboard link.
#pragma once

#include "DComputerSideActions.h"

class DDesktopActions : public DComputerSideActions {
public:
    void typeText(const QString& text) override;
    void launch(const QString& path) override;
};
