#include "DSideLightCustomEventPage.h"

DSideLightCustomEventPage::DSideLightCustomEventPage(QWidget* parent)
    : DKeyEventChoicePage({"DSideLightCustomEventPage", "label_12",
                           QT_TRANSLATE_NOOP("DSideLightCustomEventPage", "Atmosphere Light"), "gridLayout",
                           QSize(530, 177)},
                          KeyEventChoices::sideLight(), parent) {}
