#include "DMacroPropertyPanel.h"

#include "DMacroPageForm.h"
#include "MacroEvent.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

void DMacroPropertyPanel::clear() {
    // The panel shows the selected event only: with none selected it is as empty as when the
    // editor opened, so that it never shows an event that was deleted, cleared or belongs to
    // another macro.
    ui.lineEdit_DelayNum->clear();
    ui.lineEdit_PressKey->clear();
    ui.radioButton_KeyboardEvent->setChecked(true);
    for (QRadioButton* button : {ui.radioButton_1left, ui.radioButton_2center, ui.radioButton_3right}) {
        // An exclusive choice cannot be unchecked on its own.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    ui.stackedWidget_Property->setCurrentWidget(ui.page_1);
}

void DMacroPropertyPanel::show(const QString& delay, const QString& type, const QString& keyCode,
                               const QString& codeName) {
    ui.lineEdit_PressKey->clear();
    ui.lineEdit_DelayNum->setText(delay);
    const bool mouse = type.contains(QLatin1String("mouse"));
    ui.stackedWidget_Property->setCurrentWidget(mouse ? ui.page_2 : ui.page_1);
    (mouse ? ui.radioButton_MouseEvent : ui.radioButton_KeyboardEvent)->setChecked(true);
    if (!mouse) {
        ui.lineEdit_PressKey->setMaxLength(qMax(1, codeName.size()));
        ui.lineEdit_PressKey->setText(codeName);
    } else if (const MacroMouseButton* button = MacroMouseButton::ofMessage(keyCode.toInt())) {
        QRadioButton* choice = button == &MacroMouseButton::left()     ? ui.radioButton_1left
                               : button == &MacroMouseButton::middle() ? ui.radioButton_2center
                                                                       : ui.radioButton_3right;
        choice->setChecked(true);
    }
}

void DMacroPropertyPanel::showKeyboardEvent() {
    ui.lineEdit_PressKey->clear();
    ui.stackedWidget_Property->setCurrentWidget(ui.page_1);
}

void DMacroPropertyPanel::showMouseEvent() {
    ui.radioButton_1left->setChecked(true);
    ui.stackedWidget_Property->setCurrentWidget(ui.page_2);
}

bool DMacroPropertyPanel::isKeyEvent() const {
    return ui.radioButton_KeyboardEvent->isChecked();
}

QString DMacroPropertyPanel::keyText() const {
    return ui.lineEdit_PressKey->text();
}

int DMacroPropertyPanel::delay() const {
    return ui.lineEdit_DelayNum->text().toInt();
}

const MacroMouseButton& DMacroPropertyPanel::mouseButton() const {
    return ui.radioButton_2center->isChecked()  ? MacroMouseButton::middle()
           : ui.radioButton_3right->isChecked() ? MacroMouseButton::right()
                                                : MacroMouseButton::left();
}
