// The form shared by the Disable and Default pages: a heading, the key's name in a framed label and
// an OK/Cancel row, built in code with the object names the pages use.
#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

class KeyConfirmForm {
public:
    QLabel* label_3 = nullptr;
    QLabel* label_KeyChar = nullptr;
    QPushButton* pushButton_OK = nullptr;
    QPushButton* pushButton_Cancel = nullptr;

    // headingColor "r, g, b"; okWidth the OK button's fixed width.
    void setupUi(QWidget* page, const char* headingColor, int okWidth);
    // The form's texts, translated by the page in its own context.
    void retranslateUi(QWidget* page, const QString& title, const QString& heading, const QString& ok,
                       const QString& cancel);
};
