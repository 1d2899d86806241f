// The key-assignment page's form, built in code with the object names its code and style sheets
// use (translation context "DCustomKeysPage", form size 1097 x 250): the row of function buttons,
// the stack of function pages, the key label with the layer switch, and Download with its
// Loading animation.
#pragma once

#include <QMap>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

class Ui_DCustomKeysPage {
public:
    QFrame* frame_Bg01 = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QStackedWidget* stackedWidget_Customize = nullptr;
    QLabel* label_KeyChar = nullptr;
    QPushButton* pushButton_DefaultLayer = nullptr;
    QPushButton* pushButton_FnLayer = nullptr;
    QLabel* label_Loading = nullptr;
    QPushButton* pushButton_Download = nullptr;
    // The function buttons and the stack pages' layouts, by function id.
    QMap<int, QToolButton*> functionButtons;
    QMap<int, QWidget*> stackPages;
    QMap<int, QVBoxLayout*> stackLayouts;

    void setupUi(QWidget* DCustomKeysPage);
    void retranslateUi(QWidget* DCustomKeysPage);
};
