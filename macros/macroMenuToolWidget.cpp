#include "macroMenuToolWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* entry(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QCoreApplication::translate("macroMenuToolWidget", text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

macroMenuToolWidget::macroMenuToolWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("macroMenuToolWidget"));
    resize(330, 149);
    setStyleSheet(QStringLiteral("QLabel{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\"; "
                                 "background-color: rgb(32, 32, 55);}"
                                 "QLabel:hover{background-color: rgb(42, 42, 65);}"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    label_Export = entry("label_Export", QT_TRANSLATE_NOOP("macroMenuToolWidget", "Export"), this);
    label_Delete = entry("label_Delete", QT_TRANSLATE_NOOP("macroMenuToolWidget", "Delete"), this);
    label_ModifyNanme =
        entry("label_ModifyNanme", QT_TRANSLATE_NOOP("macroMenuToolWidget", "Modify Name"), this);
    for (QLabel* label : {label_Export, label_Delete, label_ModifyNanme}) {
        verticalLayout->addWidget(label);
        label->installEventFilter(this);
    }
}

bool macroMenuToolWidget::eventFilter(QObject* watched, QEvent* event) {
    // A release is delivered to the entry that took the press: the entry pressed is the one chosen.
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == label_Export || watched == label_Delete || watched == label_ModifyNanme)) {
        emit sigCloseMenuWidow();
        if (watched == label_Export)
            emit sigMacroExport();
        else if (watched == label_Delete)
            emit sigMacroDelete();
        else
            emit sigMacroModifyNanme();
    }
    return QWidget::eventFilter(watched, event);
}
