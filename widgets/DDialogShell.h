#pragma once

#include <QSize>

class QDialog;
class QPushButton;
class QWidget;

// The look shared by the dialogs the main window opens over its dimming overlay (settings, macro
// editor): a frameless tool window of a fixed size that deletes itself when closed, a close button
// in the top corner at the end of the title (top right, top left in a right-to-left window), and a
// rounded dark panel as its background.
class DDialogShell {
public:
    // Sets up dialog and returns its close button, named "pushButton_Close" so that the dialog's
    // on_pushButton_Close_clicked slot finds it.
    static QPushButton* setUp(QDialog* dialog, const QSize& size);
    // Puts the close button in its corner for the dialog's direction now; again at a change of it.
    static void placeClose(QPushButton* close);
    // Paints the panel over the whole of widget; called from its paintEvent.
    static void paintPanel(QWidget* widget);
};
