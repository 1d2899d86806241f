#pragma once

#include <QString>
#include <QStringList>

// Finds files that ship beside the program (translations, keyboard pictures): next to the
// executable in the build tree, under ../share/corvyn after install.
class DProgramFiles {
public:
    // Folders searched, in order, for a program in programDir.
    static QStringList searchFolders(const QString& programDir);
    static QStringList searchFolders();

    // Path of the first existing entry named relative (a file or a folder) in the search folders;
    // empty when there is none.
    static QString find(const QString& relative, const QString& programDir);
    static QString find(const QString& relative);
};
