// "Keyboard properties": the desktop's own keyboard settings, started detached so the page never
// waits for it. Where no known settings program is installed there is nothing to offer.
#pragma once

#include <QString>
#include <QStringList>

class DKeyboardSettingsLauncher {
public:
    // The running desktop (XDG_CURRENT_DESKTOP) and the usual executable search path.
    DKeyboardSettingsLauncher();
    // desktop: a colon-separated desktop list as in XDG_CURRENT_DESKTOP; searchPaths: where to look
    // for the programs (empty: the PATH).
    DKeyboardSettingsLauncher(const QString& desktop, const QStringList& searchPaths);

    bool isAvailable() const { return !m_program.isEmpty(); }
    QString program() const { return m_program; }
    QStringList arguments() const { return m_arguments; }
    // false when nothing is available or the program could not be started.
    bool launch() const;

private:
    QString m_program;
    QStringList m_arguments;
};
