#pragma once
#include "SimKeyboardRig.h"
#include "dravik_sdk.h"

#include <QString>

#include <cstdlib>

// One software keyboard plugged into a folder of its own for a whole benchmark run; the SDK is
// pointed at that folder, so the keyboard is reached through the real socket as "sim:<name>".
class BenchSimKeyboard {
public:
    BenchSimKeyboard(const QString& name, const QString& model) : m_name(name) {
        setenv("CORVYN_SIM_DIR", m_rig.folder().c_str(), 1);
        m_ready = m_rig.add(name.toStdString(), model.toStdString());
        CDravikHid_Init();
    }
    BenchSimKeyboard(const BenchSimKeyboard&) = delete;
    BenchSimKeyboard& operator=(const BenchSimKeyboard&) = delete;

    bool ready() const { return m_ready; }
    QString path() const { return "sim:" + m_name; }

private:
    QString m_name;
    SimKeyboardRig m_rig;
    bool m_ready = false;
};
