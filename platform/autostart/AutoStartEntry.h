// Starting the program with the desktop session: the XDG autostart entry
// "$XDG_CONFIG_HOME/autostart/corvyn.desktop", whose Exec starts the program with "--AutoUp".
#pragma once

#include <QString>

namespace corvyn {

class AutoStartEntry {
public:
    // The entry file's path (under $XDG_CONFIG_HOME, else ~/.config).
    static QString entryPath();

    // Writes the entry for the program at `programPath` (absolute), replacing any earlier one in
    // one step, so a crash never leaves a half-written entry. False when it cannot be written.
    static bool set(const QString& programPath);
    // Removes the entry; true when there is none afterwards.
    static bool remove();
    // True when an entry exists that the session would start (not Hidden, not disabled).
    static bool isSet();
    // The program path the entry starts, or an empty text without a readable entry.
    static QString programPath();

    // The Exec value for a program path: the quoted path and "--AutoUp", escaped as the Desktop
    // Entry format wants (argument quoting, then the string escapes).
    static QString execValue(const QString& programPath);
    // The inverse: the arguments of an Exec value; empty when the value is malformed.
    static QStringList execArguments(const QString& execValue);
};

} // namespace corvyn
