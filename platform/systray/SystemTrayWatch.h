// Tells when a system tray comes to the X display or leaves it. Qt 5 answers whether a tray is
// there only when asked, and a program started before the desktop's panel (at login, by auto
// start) would never learn of the tray that comes a moment later. A tray is the owner of the
// selection _NET_SYSTEM_TRAY_S<screen>; a new owner announces itself with a MANAGER client message
// on the root window, and a tray that ends destroys its window. Both are watched on a connection
// of our own, read on the thread that started the watch.
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class QSocketNotifier;
struct xcb_connection_t;

namespace corvyn {

class SystemTrayWatch : public QObject {
    Q_OBJECT
public:
    explicit SystemTrayWatch(QObject* parent = nullptr);
    ~SystemTrayWatch() override;

    // Connects to the display (an empty name: $DISPLAY) and starts watching. False, with nothing
    // left running, where there is no X display to watch.
    bool start(const QByteArray& displayName = QByteArray());
    bool isWatching() const { return m_connection != nullptr; }
    // Whether a tray owns the selection, as last seen.
    bool trayPresent() const { return m_owner != 0; }

    // Runs between the look-up of the tray's window and the selection of its events, where the
    // tray may end unseen: a test ends it there.
    static std::function<void()>& betweenLookupAndSelection();

signals:
    // A tray came, left, or another took over; ask the desktop again.
    void trayChanged();

private:
    void readEvents();
    // Looks the selection's owner up again and follows the destruction of its window.
    void followOwner();
    void stop();

    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    quint32 m_root = 0;
    quint32 m_managerAtom = 0;
    quint32 m_selectionAtom = 0;
    quint32 m_owner = 0;
};

} // namespace corvyn
