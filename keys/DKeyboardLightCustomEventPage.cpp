#include "DKeyboardLightCustomEventPage.h"

DKeyboardLightCustomEventPage::DKeyboardLightCustomEventPage(QWidget* parent)
    : DKeyEventChoicePage({"DKeyboardLightCustomEventPage", "label_4",
                           QT_TRANSLATE_NOOP("DKeyboardLightCustomEventPage", "Keyboard Light"),
                           "gridLayout_2", QSize(530, 250)},
                          KeyEventChoices::keyboardLight(), parent) {}
