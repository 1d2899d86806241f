#include "DKeyboardSettingsLauncher.h"

#include <QDebug>
#include <QProcess>
#include <QStandardPaths>

namespace {

struct SettingsProgram {
    const char* desktop; // as XDG_CURRENT_DESKTOP names it
    const char* program;
    QStringList arguments;
};

const QList<SettingsProgram>& knownPrograms() {
    static const QList<SettingsProgram> programs = {
        {"GNOME", "gnome-control-center", {QStringLiteral("keyboard")}},
        {"KDE", "systemsettings", {QStringLiteral("kcm_keyboard")}},
        {"KDE", "systemsettings5", {QStringLiteral("kcm_keyboard")}},
        {"XFCE", "xfce4-keyboard-settings", {}},
        {"MATE", "mate-keyboard-properties", {}},
        {"X-Cinnamon", "cinnamon-settings", {QStringLiteral("keyboard")}},
        {"LXQt", "lxqt-config-input", {}},
    };
    return programs;
}

} // namespace

DKeyboardSettingsLauncher::DKeyboardSettingsLauncher()
    : DKeyboardSettingsLauncher(QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP")), QStringList()) {}

DKeyboardSettingsLauncher::DKeyboardSettingsLauncher(const QString& desktop, const QStringList& searchPaths) {
    const QStringList desktops = desktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    auto find = [&](const SettingsProgram& p) {
        return QStandardPaths::findExecutable(QString::fromLatin1(p.program), searchPaths);
    };
    // The running desktop's own settings first, then whichever is installed.
    for (const QString& d : desktops)
        for (const SettingsProgram& p : knownPrograms())
            if (d.compare(QLatin1String(p.desktop), Qt::CaseInsensitive) == 0) {
                const QString path = find(p);
                if (!path.isEmpty()) {
                    m_program = path;
                    m_arguments = p.arguments;
                    return;
                }
            }
    for (const SettingsProgram& p : knownPrograms()) {
        const QString path = find(p);
        if (!path.isEmpty()) {
            m_program = path;
            m_arguments = p.arguments;
            return;
        }
    }
}

bool DKeyboardSettingsLauncher::launch() const {
    if (m_program.isEmpty())
        return false;
    const bool started = QProcess::startDetached(m_program, m_arguments);
    if (!started)
        qDebug() << "Keyboard settings could not be started:" << m_program << m_arguments;
    return started;
}
