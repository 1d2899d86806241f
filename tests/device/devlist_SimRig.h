// Several corvyn-simkbd keyboards in one temporary plug-in folder, which the SDK enumerates for
// real once CORVYN_SIM_DIR points at it. Every keyboard is stopped when the rig goes.
#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class SimRig {
public:
    SimRig();
    ~SimRig();

    // Starts a keyboard named `name`; unplugged ones wait with their control socket only.
    bool add(const QString& name, const QString& model, bool receiver = false, bool plugged = true);
    bool plug(const QString& name);
    bool unplug(const QString& name);
    QString control(const QString& name, const QString& command);
    static QString pathOf(const QString& name) { return "sim:" + name; }
    QString dir() const { return m_dir.path(); }

private:
    bool waitFor(const QString& file, bool present);

    QTemporaryDir m_dir;
    QMap<QString, std::shared_ptr<QProcess>> m_processes;
};
