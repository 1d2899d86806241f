#include "DKeyConfigFunctionPage.h"

#include <QCoreApplication>
#include <QRadioButton>

DKeyConfigFunctionPage::DKeyConfigFunctionPage(QWidget* parent)
    : DKeyEventChoicePage({"DKeyConfigFunctionPage", "label",
                           QT_TRANSLATE_NOOP("DKeyConfigFunctionPage", "Key Config"), "gridLayout",
                           QSize(466, 174)},
                          KeyEventChoices::keyConfig(), parent) {
    retranslateExtra();
}

void DKeyConfigFunctionPage::retranslateExtra() {
    // The form's "Switch loop" says less than what the key does.
    button(0)->setText(QCoreApplication::translate("QObject", "Lock/Unlock Win"));
}
