// The mouse page: a key clicks a mouse button, scrolls, or goes back or forward.
#pragma once

#include "DKeyEventChoicePage.h"

class DMouseKeyPage : public DKeyEventChoicePage {
    Q_OBJECT
public:
    explicit DMouseKeyPage(QWidget* parent = nullptr);
};
