#include "devlist_SimRig.h"

#include "SimControlLine.h"
#include "dravik_sdk.h"

#include <QFile>
#include <QTest>

namespace {
constexpr int kWaitMs = 20000;
}

SimRig::SimRig() {
    qputenv("CORVYN_SIM_DIR", QFile::encodeName(m_dir.path()));
    CDravikHid_Init();
}

SimRig::~SimRig() {
    for (auto& process : m_processes) {
        process->terminate();
        if (!process->waitForFinished(10000))
            process->kill();
        process->waitForFinished(5000);
    }
}

bool SimRig::waitFor(const QString& file, bool present) {
    return QTest::qWaitFor([&] { return QFile::exists(m_dir.filePath(file)) == present; }, kWaitMs);
}

bool SimRig::add(const QString& name, const QString& model, bool receiver, bool plugged) {
    auto process = std::make_shared<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{"--dir", m_dir.path(), "--name", name, "--model", model};
    if (receiver)
        args << "--receiver";
    if (!plugged)
        args << "--unplugged";
    process->start(QStringLiteral(CORVYN_SIMKBD_PATH), args);
    m_processes.insert(name, process);
    if (!process->waitForStarted(10000))
        return false;
    return waitFor(name + (plugged ? ".json" : ".ctl"), true);
}

bool SimRig::plug(const QString& name) {
    return control(name, "plug").startsWith("ok") && waitFor(name + ".json", true);
}

bool SimRig::unplug(const QString& name) {
    return control(name, "unplug").startsWith("ok") && waitFor(name + ".json", false);
}

QString SimRig::control(const QString& name, const QString& command) {
    return sendSimControlLine(m_dir.filePath(name + ".ctl"), command);
}
