#include "SimKeyboardProcess.h"

#include "SimControlLine.h"

#include <QFile>
#include <QTest>

SimKeyboardProcess::SimKeyboardProcess(const QString& name, const QString& model,
                                       const QStringList& extraArgs)
    : m_name(name), m_model(model), m_extraArgs(extraArgs) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

SimKeyboardProcess::~SimKeyboardProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool SimKeyboardProcess::descriptorExists() const {
    return QFile::exists(m_dir.filePath(m_name + ".json"));
}

bool SimKeyboardProcess::start() {
    QStringList args{"--dir", m_dir.path(), "--name", m_name, "--model", m_model, "--trace", tracePath()};
    args << m_extraArgs;
    m_process.start(QStringLiteral(CORVYN_SIMKBD_PATH), args);
    if (!m_process.waitForStarted(10000))
        return false;
    return QTest::qWaitFor([&] { return descriptorExists(); }, 20000);
}

QString SimKeyboardProcess::control(const QString& command) {
    return sendSimControlLine(m_dir.filePath(m_name + ".ctl"), command);
}
