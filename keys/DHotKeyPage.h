// The shortcuts page: a key shows the desktop, closes the window, locks the computer, opens the
// file manager, copies, pastes, finds, cuts, saves, prints or makes a new document.
#pragma once

#include "DKeyEventChoicePage.h"

class DHotKeyPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DHotKeyPage(QWidget* parent = nullptr);
};
