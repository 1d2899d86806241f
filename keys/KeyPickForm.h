// The form shared by the remap and key-combination pages: a heading over one centred line edit
// that opens the virtual keyboard, built in code with the object names each page uses.
#pragma once

class QLabel;
class QLineEdit;
class QString;
class QWidget;

class KeyPickForm {
public:
    QLabel* heading = nullptr;
    QLineEdit* edit = nullptr;

    // headingName, editFrameName, editName: the object names of the heading label, of the frame
    // around the edit and of the edit.
    void setupUi(QWidget* page, const char* headingName, const char* editFrameName, const char* editName);
    // The form's texts, translated by the page in its own context.
    void retranslateUi(QWidget* page, const QString& title, const QString& heading,
                       const QString& placeholder);
    // Shows a key's label or a combination whole: the edit holds no more than it shows.
    void show(const QString& text);
};
