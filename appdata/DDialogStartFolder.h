#pragma once

#include <QString>

// Where the program's file dialogs open: the desktop folder when the user has one, else the home
// folder. A desktop path that does not exist would otherwise be taken by the dialog as a file name
// ("Desktop") in whatever folder it last showed.
class DDialogStartFolder {
public:
    // For this user: the desktop location when it is an existing folder, else home.
    static QString path();
    // desktop when it names an existing folder, else home.
    static QString choose(const QString& desktop, const QString& home);
};
