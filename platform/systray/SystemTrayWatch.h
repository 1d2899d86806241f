// Tells when a system tray comes to the X display or leaves it, and whether one is there. Qt 5
// answers whether a tray is there only when asked, and a program started before the desktop's
// panel (at login, by auto start) would never learn of the tray that comes a moment later; its
// answer is a tray window it keeps, which stays with it when a tray ends as Qt looks it up (a tray
// that dies within milliseconds of taking the selection). A tray is the owner of the selection
// _NET_SYSTEM_TRAY_S<screen>: the server's XFIXES notices of that owner, a new owner's MANAGER
// client message on the root window and the destruction of the owner's window are watched on a
// connection of our own, read on the thread that started the watch.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QVector>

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
    // Whether a tray owns the selection, as last read (readEvents() reads what has come since).
    bool trayPresent() const { return m_owner != 0; }
    // Reads what the display has told the watch so far, without waiting: trayChanged() comes
    // before it returns if the tray changed.
    void readEvents();

    // Qt's own tray tracker keeps the tray window it looked up until it is told that window
    // ended: one that ended as Qt looked it up, or that gave the selection up and lives on, stays
    // Qt's tray for good, and Qt docks the icons it makes later there and not in the tray that came
    // after. This tells the end of every window seen owning the selection that owns it no more,
    // once each, to the clients that follow `window`'s structure (the program's own window: Qt),
    // which then look the tray up again.
    void tellFormerOwnersEnded(quint32 window);

    // Runs between the look-up of the tray's window and the selection of its events, where the
    // tray may end unseen: a test ends it there.
    static std::function<void()>& betweenLookupAndSelection();

signals:
    // A tray came, left, or another took over; ask the desktop again.
    void trayChanged();

private:
    // Looks the selection's owner up again and follows the destruction of its window.
    void followOwner();
    void noteOwner(quint32 owner);
    void stop();

    xcb_connection_t* m_connection = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    quint32 m_root = 0;
    quint32 m_managerAtom = 0;
    quint32 m_selectionAtom = 0;
    quint32 m_owner = 0;
    // The windows seen owning the selection whose end has not been told (tellFormerOwnersEnded).
    QVector<quint32> m_ownersSeen;
    // XFIXES's first event number, 0 without it.
    int m_xfixesEvent = 0;
};

} // namespace corvyn
