// The multimedia page: a key plays, pauses, stops or skips, changes or mutes the volume, opens the
// player, calculator, computer, mail, browser or search, or changes the screen's brightness.
#pragma once

#include "DKeyEventChoicePage.h"

class DMultimediaPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DMultimediaPage(QWidget* parent = nullptr);
};
