#include "DMouseKeyPage.h"

#include <QCoreApplication>
#include <QLabel>

DMouseKeyPage::DMouseKeyPage(QWidget* parent)
    : DKeyEventChoicePage({"DMouseKeyPage", "label_7", QT_TRANSLATE_NOOP("DMouseKeyPage", "Mouse Key"),
                           "gridLayout_2", QSize(464, 176)},
                          KeyEventChoices::mouse(), parent) {
    findChild<QLabel*>(QStringLiteral("label_7"))
        ->setText(QCoreApplication::translate("QObject", "Mouse Key"));
}
