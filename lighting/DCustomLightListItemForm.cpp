#include "DCustomLightListItemForm.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The row's frames only group and colour; a drawn panel edge would box the name in.
QFrame* panel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

template <typename Layout> Layout* layout(QWidget* on, const char* name, int spacing, QMargins margins) {
    auto* l = new Layout(on);
    l->setObjectName(QString::fromLatin1(name));
    if (spacing >= 0)
        l->setSpacing(spacing);
    l->setContentsMargins(margins);
    return l;
}

QPushButton* pictureButton(QWidget* parent, const char* name, const char* base) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedSize(18, 18);
    b->setStyleSheet(QStringLiteral("QPushButton{border-image: url(:/images/macro/%1Def.png);}"
                                    "QPushButton:hover{border-image: url(:/images/macro/%1Sel.png);}"
                                    "QPushButton:pressed{border-image: url(:/images/macro/%1Sel.png);}")
                         .arg(QString::fromLatin1(base)));
    return b;
}

} // namespace

void Ui_DCustomLightListItem::setupUi(QWidget* row) {
    if (row->objectName().isEmpty())
        row->setObjectName(QStringLiteral("DCustomLightListItem"));
    row->resize(290, 33);
    row->setMinimumHeight(33);
    horizontalLayout = layout<QHBoxLayout>(row, "horizontalLayout", -1, {0, 0, 0, 0});
    frame_5 = panel(row, "frame_5");
    frame_5->setStyleSheet(QStringLiteral("#frame_5{border:none; border-bottom:0px solid #323232;}"
                                          "#frame_5:hover{background-color: rgb(31,32,54);}"));
    horizontalLayout->addWidget(frame_5);
    horizontalLayout_7 = layout<QHBoxLayout>(frame_5, "horizontalLayout_7", 0, {0, 0, 0, 0});
    stackedWidget = new QStackedWidget(frame_5);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_7->addWidget(stackedWidget);

    page_Default = new QWidget();
    page_Default->setObjectName(QStringLiteral("page_Default"));
    page_Default->setStyleSheet(
        QStringLiteral("QCheckBox{color: rgb(175, 175, 175); font: 75 12pt \"微软雅黑\";}"
                       "QCheckBox:checked{color: rgb(255, 49, 53);}"
                       "QCheckBox::indicator{width: 13px; height: 13px;}"
                       "QCheckBox::indicator:unchecked{image: url(:/images/publicIco/checkBoxDef.png);}"
                       "QCheckBox::indicator:checked{image: url(:/images/publicIco/checkBoxSel.png);}"));
    horizontalLayout_2 = layout<QHBoxLayout>(page_Default, "horizontalLayout_2", -1, {6, 3, 0, 3});
    checkBox = new QCheckBox(page_Default);
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setMinimumSize(13, 13);
    checkBox->setMaximumWidth(13);
    horizontalLayout_2->addWidget(checkBox);
    frame = panel(page_Default, "frame");
    frame->setStyleSheet(QString());
    horizontalLayout_2->addWidget(frame);
    verticalLayout = layout<QVBoxLayout>(frame, "verticalLayout", 3, {0, 3, 0, 3});
    // A name longer than the row ends in an ellipsis, whole in the row's tip.
    label_CustomItemName = new ElidedLabel(frame);
    label_CustomItemName->setObjectName(QStringLiteral("label_CustomItemName"));
    label_CustomItemName->setMaximumHeight(18);
    label_CustomItemName->setStyleSheet(
        QStringLiteral("color: rgb(175, 175, 175); font: 75 9pt \"微软雅黑\";"));
    verticalLayout->addWidget(label_CustomItemName);
    stackedWidget->addWidget(page_Default);

    page_ModifyName = new QWidget();
    page_ModifyName->setObjectName(QStringLiteral("page_ModifyName"));
    horizontalLayout_4 = layout<QHBoxLayout>(page_ModifyName, "horizontalLayout_4", 0, {0, 3, 0, 3});
    frame_3888 = panel(page_ModifyName, "frame_3888");
    horizontalLayout_4->addWidget(frame_3888);
    horizontalLayout_5 = layout<QHBoxLayout>(frame_3888, "horizontalLayout_5", -1, {6, 0, 0, 0});
    lineEdit_CustomItemName = new QLineEdit(frame_3888);
    lineEdit_CustomItemName->setObjectName(QStringLiteral("lineEdit_CustomItemName"));
    lineEdit_CustomItemName->setMinimumHeight(18);
    lineEdit_CustomItemName->setStyleSheet(QStringLiteral(
        "QLineEdit{color: rgb(175, 175, 175); font: 75 9pt \"微软雅黑\"; background-color: rgb(26, 27, 49);"
        " border: 1px solid rgb(175, 175, 175);}"
        "QLineEdit:hover{border: 1px solid rgb(255, 143, 31);}"
        "QLineEdit:pressed{border: 1px solid rgb(255, 143, 31);}"));
    horizontalLayout_5->addWidget(lineEdit_CustomItemName);
    frame_4 = panel(page_ModifyName, "frame_4");
    horizontalLayout_4->addWidget(frame_4);
    horizontalLayout_6 = layout<QHBoxLayout>(frame_4, "horizontalLayout_6", 6, {6, 0, 6, 0});
    pushButton_Save = pictureButton(frame_4, "pushButton_Save", "sure");
    pushButton_Cancel = pictureButton(frame_4, "pushButton_Cancel", "cancel");
    horizontalLayout_6->addWidget(pushButton_Save);
    horizontalLayout_6->addWidget(pushButton_Cancel);
    stackedWidget->addWidget(page_ModifyName);

    retranslateUi(row);
    stackedWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(row);
}

void Ui_DCustomLightListItem::retranslateUi(QWidget* row) {
    row->setWindowTitle(QCoreApplication::translate("DCustomLightListItem", "Form"));
    checkBox->setText(QString());
    label_CustomItemName->setFullText(
        QCoreApplication::translate("DCustomLightListItem", "Custom Light Item"));
    pushButton_Save->setText(QString());
    pushButton_Cancel->setText(QString());
}
