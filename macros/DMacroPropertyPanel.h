// The macro editor's Property panel: the selected event's delay and key, or its mouse button,
// shown for editing and read back for the change; empty while no event is selected.
#pragma once

#include <QString>

class DMacroPageForm;
struct MacroMouseButton;

class DMacroPropertyPanel {
public:
    // The form belongs to the editor and outlives the panel; its widgets are read at each call.
    explicit DMacroPropertyPanel(DMacroPageForm& form) : ui(form) {}

    // As empty as when the editor opened.
    void clear();
    // An event row was clicked: its delay, and its key's name or its mouse button.
    void show(const QString& delay, const QString& type, const QString& keyCode, const QString& codeName);
    // The user chose the kind of the event.
    void showKeyboardEvent();
    void showMouseEvent();

    // The event as the panel holds it now.
    bool isKeyEvent() const;
    QString keyText() const;
    // An empty delay is no delay.
    int delay() const;
    const MacroMouseButton& mouseButton() const;

private:
    DMacroPageForm& ui;
};
