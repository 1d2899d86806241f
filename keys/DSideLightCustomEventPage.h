// The side-light event page: a key switches the side light's mode list, brightness, speed or
// colours, switches it off or stops it.
#pragma once

#include "DKeyEventChoicePage.h"

class DSideLightCustomEventPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DSideLightCustomEventPage(QWidget* parent = nullptr);
};
