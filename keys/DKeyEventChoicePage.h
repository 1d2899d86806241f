// A function page that is one list of radio buttons, each storing one item at once when clicked
// (also when already checked); loading checks the button of the key's stored item, or none. The
// keyboard-light event, side-light event, key-config, shortcut, mouse and multimedia pages are this
// page with their tables.
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyEventChoices.h"

#include <QVector>

class KeyEventList;
class QLabel;
class QRadioButton;
class QVBoxLayout;

class DKeyEventChoicePage : public DKeyFunctionPage {
    Q_OBJECT
public:
    void loadKeyOperateInfo() override;
    void updateLanguage() override;

    QRadioButton* button(int choice) const { return m_buttons.value(choice); }
    // The checked choice, -1 for none.
    int checkedChoice() const;

protected:
    struct Form {
        const char* context;    // translation context, also the page's window title
        const char* titleLabel; // object name of the title label
        const char* title;      // its text
        const char* gridName;   // object name of the grid
        QSize size;             // design size
    };
    DKeyEventChoicePage(const Form& form, const QVector<KeyEventChoice>& choices, QWidget* parent);
    // What the pages add when their texts are set again.
    virtual void retranslateExtra() {}

private:
    void choose(int choice);
    void uncheckAll();
    void showStored();

    Form m_form;
    const QVector<KeyEventChoice>& m_choices;
    QVector<QRadioButton*> m_buttons;
    QLabel* m_title = nullptr;
    KeyEventList* m_list = nullptr; // the choices' scrolling list
};
