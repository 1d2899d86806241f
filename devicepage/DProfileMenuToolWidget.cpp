#include "DProfileMenuToolWidget.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

DProfileMenuToolWidget::DProfileMenuToolWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DProfileMenuToolWidget"));
    resize(456, 209);
    setStyleSheet(
        QStringLiteral("QLabel{color: rgb(175, 175, 175); font-size: 10pt; font-family: \"Microsoft YaHei\";"
                       " background-color: rgb(32, 32, 55);}"
                       "QLabel:hover{background-color: rgb(42, 42, 65);}"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(3, 3, 3, 3);
    outer->setSpacing(3);
    frame_Normal = new QFrame(this);
    frame_Normal->setObjectName(QStringLiteral("frame_Normal"));
    outer->addWidget(frame_Normal);
    auto* column = new QVBoxLayout(frame_Normal);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto makeLabel = [&](const char* name) {
        auto* label = new QLabel(frame_Normal);
        label->setObjectName(QString::fromLatin1(name));
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        column->addWidget(label);
        return label;
    };
    label_CreateNew = makeLabel("label_CreateNew");
    label_Delete = makeLabel("label_Delete");
    label_Export = makeLabel("label_Export");
    label_Import = makeLabel("label_Import");
    label_ModifyNanme = makeLabel("label_ModifyNanme");
    retranslateUi();
}

DProfileMenuToolWidget::~DProfileMenuToolWidget() = default;

QLabel* DProfileMenuToolWidget::entry(const QString& objectName) const {
    return frame_Normal->findChild<QLabel*>(objectName);
}

void DProfileMenuToolWidget::retranslateUi() {
    label_CreateNew->setText(tr("Create"));
    label_Delete->setText(tr("Delete"));
    label_Export->setText(tr("Export"));
    label_Import->setText(tr("Import"));
    label_ModifyNanme->setText(tr("Modify Name"));
}

void DProfileMenuToolWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

bool DProfileMenuToolWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        // Qt hands the release to the label that took the press, so an entry fires only for a
        // press and release on itself.
        if (watched == label_CreateNew) {
            emit sigCloseMenuWidow();
            emit sigProfileCreate();
        } else if (watched == label_Delete) {
            emit sigCloseMenuWidow();
            emit sigProfileDelete();
        } else if (watched == label_Export) {
            emit sigCloseMenuWidow();
            emit sigProfileExport();
        } else if (watched == label_Import) {
            emit sigCloseMenuWidow();
            emit sigProfileImport();
        } else if (watched == label_ModifyNanme) {
            emit sigCloseMenuWidow();
            emit sigProfileModifyName();
        }
    }
    return QObject::eventFilter(watched, event);
}
