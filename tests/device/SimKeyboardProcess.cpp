#include "SimKeyboardProcess.h"

#include <QFile>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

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
    const QByteArray path = QFile::encodeName(m_dir.filePath(m_name + ".ctl"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return "error: socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return "error: connect";
    }
    const QByteArray line = command.toUtf8() + '\n';
    if (::write(fd, line.constData(), size_t(line.size())) != line.size()) {
        ::close(fd);
        return "error: write";
    }
    QByteArray reply;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        reply.append(c);
    ::close(fd);
    return QString::fromUtf8(reply);
}
