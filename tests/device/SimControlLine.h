#pragma once
#include <QFile>
#include <QString>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

// Sends one command line to a software keyboard's control socket and returns its one-line reply,
// or a text starting with "error:" when the keyboard cannot be reached or stays silent.
inline QString sendSimControlLine(const QString& controlPath, const QString& command,
                                  int replyWaitMs = 20000) {
    const QByteArray path = QFile::encodeName(controlPath);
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
    if (::send(fd, line.constData(), size_t(line.size()), MSG_NOSIGNAL) != line.size()) {
        ::close(fd);
        return "error: write";
    }
    QByteArray reply;
    char c = 0;
    pollfd readable{fd, POLLIN, 0};
    while (::poll(&readable, 1, replyWaitMs) > 0 && ::read(fd, &c, 1) == 1 && c != '\n')
        reply.append(c);
    ::close(fd);
    return QString::fromUtf8(reply);
}
