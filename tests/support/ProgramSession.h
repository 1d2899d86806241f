#pragma once
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "SanitizerOptions.h"

// A session of its own for the program a benchmark or test starts on a private X server: HOME and
// the XDG folders in a temporary folder (the runtime folder private to its owner), a plain PATH and
// locale, Qt on the given display, software keyboards from simFolder. Removed with the object.
class ProgramSession {
public:
    ProgramSession() {
        for (const char* sub : {"home", "data", "config", "runtime"})
            QDir().mkpath(m_dir.filePath(sub));
        QFile::setPermissions(m_dir.filePath("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QProcessEnvironment environment(const QString& display, const QString& simFolder) const {
        QProcessEnvironment env;
        env.insert("HOME", m_dir.filePath("home"));
        env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        env.insert("XDG_CONFIG_HOME", m_dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("LC_ALL", "en_US.UTF-8");
        env.insert("DISPLAY", display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("CORVYN_SIM_DIR", simFolder);
        for (const auto& [name, value] : sanitizerOptions())
            env.insert(QString::fromStdString(name), QString::fromStdString(value));
        return env;
    }

    // The program's runtime folder, where its local socket lies.
    QString runtimeFolder() const { return m_dir.filePath("runtime"); }

private:
    QTemporaryDir m_dir;
};
