#pragma once

#include <QByteArray>
#include <QString>

// Where the first copy and a later start meet when the user has no private runtime folder: a name
// in Linux's abstract socket namespace, which has no file another user could plant, link or open
// up. Anyone may bind any name there, so each side asks the kernel who is at the other end and
// deals only with this user, and the first copy moves on to the next of a few names while another
// user holds one.
class DAbstractInstanceSocket {
public:
    static constexpr int kNames = 8;

    // The index-th name for the instance key, without the leading NUL byte: the user id, and a
    // hash of the key and the folder where the instance lock lies without a private runtime folder,
    // so every copy that shares that lock looks for the same names.
    static QByteArray name(const QString& key, int index);

    struct Listening {
        int fd = -1;          // listening socket, or -1
        QByteArray name;      // the name taken
        int heldByOthers = 0; // names found held by another user
    };
    // Binds and listens on the first name free; fd -1 when none is.
    static Listening listen(const QString& key);

    enum class Reach { Connected, NobodyListens, AllHeldByOthers };
    // Connects to the first name whose listener runs as this user (*fd the connected socket, the
    // caller's to close). AllHeldByOthers: every name is held by another user, so no copy of this
    // user's can be listening, now or later. A name whose holder cannot be asked (a listener with a
    // full queue, or a name bound and never listened on) counts as another user's, here and in
    // listen().
    static Reach connect(const QString& key, int* fd);

    // Whether the process at the other end of a connected local socket runs as this user.
    static bool peerIsThisUser(int fd);
};
