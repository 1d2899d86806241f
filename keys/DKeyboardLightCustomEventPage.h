// The keyboard-light event page: a key switches the backlight's mode list, brightness, speed,
// direction or colours, its custom lights, switches it off or stops it, or records light.
#pragma once

#include "DKeyEventChoicePage.h"

class DKeyboardLightCustomEventPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DKeyboardLightCustomEventPage(QWidget* parent = nullptr);
};
