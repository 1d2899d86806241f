#include "SimRig.h"

#include "dravik_sdk.h"

#include <QFile>
#include <QTest>

#include <string>
#include <vector>

namespace {

std::string local(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace

SimRig::SimRig(SimKeyboardRig::Trace trace) : m_rig({}, trace), m_simDir("CORVYN_SIM_DIR", m_rig.folder()) {
    SimKeyboardRig::setIdle([](int ms) { QTest::qWait(ms); });
    CDravikHid_Init();
}

bool SimRig::add(const QString& name, const QString& model, bool receiver, bool plugged) {
    QStringList args;
    if (receiver)
        args << "--receiver";
    if (!plugged)
        args << "--unplugged";
    return add(name, model, args);
}

bool SimRig::add(const QString& name, const QString& model, const QStringList& args) {
    std::vector<std::string> rest;
    for (const QString& a : args)
        rest.push_back(a.toStdString());
    return m_rig.add(local(name), local(model), rest);
}

bool SimRig::plug(const QString& name) {
    return m_rig.plug(local(name));
}

bool SimRig::unplug(const QString& name) {
    return m_rig.unplug(local(name));
}

bool SimRig::stop(const QString& name) {
    return m_rig.stop(local(name));
}

QString SimRig::control(const QString& name, const QString& command) {
    return QString::fromStdString(m_rig.control(local(name), command.toStdString()));
}

QString SimRig::dir() const {
    return QFile::decodeName(m_rig.folder().c_str());
}

QString SimRig::tracePath(const QString& name) const {
    return QFile::decodeName(m_rig.tracePath(local(name)).c_str());
}

bool SimRig::plugged(const QString& name) const {
    return m_rig.plugged(local(name));
}
