// The form of one custom-light row (translation context "DCustomLightListItem"): a "Using" box and
// the light's name on page_Default, an editor with Save and Cancel on page_ModifyName.
#pragma once

#include "ElidedLabel.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

class Ui_DCustomLightListItem {
public:
    QHBoxLayout* horizontalLayout = nullptr;
    QFrame* frame_5 = nullptr;
    QHBoxLayout* horizontalLayout_7 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_Default = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QCheckBox* checkBox = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    ElidedLabel* label_CustomItemName = nullptr;
    QWidget* page_ModifyName = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
    QFrame* frame_3888 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QLineEdit* lineEdit_CustomItemName = nullptr;
    QFrame* frame_4 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QPushButton* pushButton_Save = nullptr;
    QPushButton* pushButton_Cancel = nullptr;

    void setupUi(QWidget* DCustomLightListItem);
    void retranslateUi(QWidget* DCustomLightListItem);
};

namespace Ui {
class DCustomLightListItem : public Ui_DCustomLightListItem {};
} // namespace Ui
