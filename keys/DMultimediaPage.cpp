#include "DMultimediaPage.h"

DMultimediaPage::DMultimediaPage(QWidget* parent)
    : DKeyEventChoicePage({"DMultimediaPage", "label_6", QT_TRANSLATE_NOOP("DMultimediaPage", "Multimedia"),
                           "gridLayout", QSize(463, 178)},
                          KeyEventChoices::multimedia(), parent) {}
