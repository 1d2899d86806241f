#include "DHotKeyPage.h"

#include <QCoreApplication>
#include <QRadioButton>

DHotKeyPage::DHotKeyPage(QWidget* parent)
    : DKeyEventChoicePage({"DHotKeyPage", "label", QT_TRANSLATE_NOOP("DHotKeyPage", "Shortcuts"),
                           "gridLayout", QSize(467, 178)},
                          KeyEventChoices::shortcuts(), parent) {
    // Until the next language change the button says what it opens in the words of the program.
    findChild<QRadioButton*>(QStringLiteral("radioButton_OpenMyComputer"))
        ->setText(QCoreApplication::translate("QObject", "My computer"));
}
