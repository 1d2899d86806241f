#include "DAbstractInstanceSocket.h"

#include "DInstanceLock.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The address of an abstract name: a NUL byte, then the name, its length counted exactly (no
// terminating NUL: the trailing bytes would be part of the name).
socklen_t abstractAddress(const QByteArray& name, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    const std::size_t length = std::min<std::size_t>(std::size_t(name.size()), sizeof addr->sun_path - 1);
    std::memcpy(addr->sun_path + 1, name.constData(), length);
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
}

enum class Holder { Nobody, ThisUser, OtherUser };

// Whether someone has the name bound: binding it fails. The name is let go again at once.
bool isBound(const QByteArray& name) {
    sockaddr_un addr;
    const socklen_t length = abstractAddress(name, &addr);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&addr), length) != 0 && errno == EADDRINUSE;
    ::close(s);
    return bound;
}

// Connects to the name: *fd the connected socket when this user's listener answered.
Holder reach(const QByteArray& name, int* fd) {
    *fd = -1;
    sockaddr_un addr;
    const socklen_t length = abstractAddress(name, &addr);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0)
        return Holder::Nobody;
    if (::connect(s, reinterpret_cast<sockaddr*>(&addr), length) != 0) {
        const int error = errno;
        ::close(s);
        // A full queue (EAGAIN): someone listens there and never accepts, and who it is cannot be
        // asked. A listener that cannot be shown to be this user's is not: a copy that counted it as
        // its own would wait for it in vain, and one more start would not free it.
        if (error == EAGAIN)
            return Holder::OtherUser;
        // Refused: nobody has the name, or someone bound it and never listens, which this user's
        // copies do at once; only an attempt to bind it tells the two apart.
        return error == ECONNREFUSED && isBound(name) ? Holder::OtherUser : Holder::Nobody;
    }
    if (!DAbstractInstanceSocket::peerIsThisUser(s)) {
        ::close(s);
        return Holder::OtherUser;
    }
    *fd = s;
    return Holder::ThisUser;
}

} // namespace

QByteArray DAbstractInstanceSocket::name(const QString& key, int index) {
    const QByteArray session =
        QCryptographicHash::hash((key + QLatin1Char('\n') + DInstanceLock::dataLockFolder()).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(12);
    return QByteArrayLiteral("corvyn-") + QByteArray::number(::getuid()) + '-' + session + '-' +
           QByteArray::number(index);
}

DAbstractInstanceSocket::Listening DAbstractInstanceSocket::listen(const QString& key) {
    Listening result;
    for (int i = 0; i < kNames; ++i) {
        const QByteArray candidate = name(key, i);
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (s < 0)
            return result;
        sockaddr_un addr;
        const socklen_t length = abstractAddress(candidate, &addr);
        if (::bind(s, reinterpret_cast<sockaddr*>(&addr), length) == 0 && ::listen(s, 16) == 0) {
            result.fd = s;
            result.name = candidate;
            return result;
        }
        const int error = errno;
        ::close(s);
        if (error != EADDRINUSE)
            return result;
        int held = -1;
        if (reach(candidate, &held) == Holder::OtherUser)
            ++result.heldByOthers;
        if (held >= 0)
            ::close(held);
    }
    return result;
}

DAbstractInstanceSocket::Reach DAbstractInstanceSocket::connect(const QString& key, int* fd) {
    *fd = -1;
    int others = 0;
    for (int i = 0; i < kNames; ++i) {
        switch (reach(name(key, i), fd)) {
        case Holder::ThisUser:
            if (*fd >= 0)
                return Reach::Connected;
            break;
        case Holder::OtherUser:
            ++others;
            break;
        case Holder::Nobody:
            break;
        }
    }
    return others == kNames ? Reach::AllHeldByOthers : Reach::NobodyListens;
}

bool DAbstractInstanceSocket::peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer &&
           peer.uid == ::getuid();
}
