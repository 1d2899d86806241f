// The software-keyboard rig (SimKeyboardRig) for the Qt tests: its plug-in folder is the one the
// SDK enumerates (CORVYN_SIM_DIR), and every wait for a keyboard keeps the event loop turning.
#pragma once

#include "ScopedEnv.h"
#include "SimKeyboardRig.h"

#include <QString>
#include <QStringList>

class SimRig {
public:
    explicit SimRig(SimKeyboardRig::Trace trace = SimKeyboardRig::Trace::Off);

    // Starts keyboard `name`; a receiver with "--receiver", unplugged (control socket only) when
    // not `plugged`, or with any of the program's arguments.
    bool add(const QString& name, const QString& model, bool receiver = false, bool plugged = true);
    bool add(const QString& name, const QString& model, const QStringList& args);
    bool plug(const QString& name);
    bool unplug(const QString& name);
    bool stop(const QString& name);
    QString control(const QString& name, const QString& command);

    static QString pathOf(const QString& name) { return "sim:" + name; }
    QString dir() const;
    QString tracePath(const QString& name) const;
    bool plugged(const QString& name) const;

private:
    SimKeyboardRig m_rig;
    // The SDK enumerates this rig's folder while it lives; the one before is back afterwards.
    ScopedEnv m_simDir;
};
