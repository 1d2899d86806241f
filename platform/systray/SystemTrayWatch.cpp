#include "SystemTrayWatch.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cstdlib>
#include <functional>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace corvyn {

namespace {

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

quint32 internAtom(xcb_connection_t* connection, const QByteArray& name) {
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr),
        &std::free);
    return reply ? reply->atom : quint32(XCB_ATOM_NONE);
}

// The first event number of XFIXES, 0 where the server lacks it (or lacks version 2, which tells
// the selection's owner).
int selectOwnerChanges(xcb_connection_t* connection, quint32 root, quint32 selection) {
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (extension == nullptr || !extension->present)
        return 0;
    const Reply<xcb_xfixes_query_version_reply_t> version(
        xcb_xfixes_query_version_reply(connection, xcb_xfixes_query_version(connection, 5, 0), nullptr),
        &std::free);
    if (!version || version->major_version < 2)
        return 0;
    xcb_xfixes_select_selection_input(connection, root, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    return extension->first_event;
}

} // namespace

SystemTrayWatch::SystemTrayWatch(QObject* parent) : QObject(parent) {}

SystemTrayWatch::~SystemTrayWatch() {
    stop();
}

bool SystemTrayWatch::start(const QByteArray& displayName) {
    stop();
    int screenNumber = 0;
    xcb_connection_t* connection =
        xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return false;
    }
    m_connection = connection;
    m_root = screens.data->root;
    m_managerAtom = internAtom(connection, QByteArrayLiteral("MANAGER"));
    m_selectionAtom = internAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screenNumber));
    if (m_managerAtom == XCB_ATOM_NONE || m_selectionAtom == XCB_ATOM_NONE) {
        stop();
        return false;
    }
    // Event masks are per connection: this leaves Qt's own selection on the root window alone.
    const quint32 rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &rootEvents);
    // The X server itself tells each change of the selection's owner, also a tray that gives the
    // selection up and keeps its window, or one that ends between a look-up and the selection of
    // its window's events. The MANAGER message and the window's destruction still serve a server
    // without the extension.
    m_xfixesEvent = selectOwnerChanges(connection, m_root, m_selectionAtom);
    followOwner();

    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SystemTrayWatch::readEvents);
    // What the round trips above read already waits in the connection's queue.
    readEvents();
    return isWatching();
}

void SystemTrayWatch::stop() {
    delete m_notifier;
    m_notifier = nullptr;
    if (m_connection != nullptr)
        xcb_disconnect(m_connection);
    m_connection = nullptr;
    m_owner = 0;
    m_xfixesEvent = 0;
    m_ownersSeen.clear();
}

void SystemTrayWatch::noteOwner(quint32 owner) {
    if (m_ownersSeen.contains(owner))
        return;
    // A burst of short-lived trays is told in full; past this many, the oldest are let go.
    if (m_ownersSeen.size() >= 256)
        m_ownersSeen.removeFirst();
    m_ownersSeen.append(owner);
}

void SystemTrayWatch::tellFormerOwnersEnded(quint32 window) {
    if (m_connection == nullptr || window == 0)
        return;
    QVector<quint32> kept;
    for (const quint32 former : qAsConst(m_ownersSeen)) {
        if (former == m_owner) {
            kept.append(former);
            continue;
        }
        xcb_destroy_notify_event_t ended{};
        ended.response_type = XCB_DESTROY_NOTIFY;
        ended.event = former;
        ended.window = former;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ended));
    }
    m_ownersSeen = kept;
    xcb_flush(m_connection);
}

std::function<void()>& SystemTrayWatch::betweenLookupAndSelection() {
    static std::function<void()> hook;
    return hook;
}

void SystemTrayWatch::followOwner() {
    // A tray that ends between the look-up and the selection of its window's events sends no
    // destruction to this connection, only an error: its window is looked up again until the
    // owner found is one whose end will be told, or there is none. The server gives the selection
    // up with the window, so each round finds a newer owner or nobody.
    quint32 followed = m_owner;
    for (int round = 0; round < 16; ++round) {
        m_owner = 0;
        const Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(m_connection,
                                          xcb_get_selection_owner(m_connection, m_selectionAtom), nullptr),
            &std::free);
        const quint32 owner = reply ? reply->owner : quint32(XCB_WINDOW_NONE);
        if (owner == XCB_WINDOW_NONE)
            break;
        noteOwner(owner);
        if (owner == followed) {
            m_owner = owner;
            break;
        }
        if (betweenLookupAndSelection())
            betweenLookupAndSelection()();
        const quint32 ownerEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const Reply<xcb_generic_error_t> error(
            xcb_request_check(m_connection, xcb_change_window_attributes_checked(
                                                m_connection, owner, XCB_CW_EVENT_MASK, &ownerEvents)),
            &std::free);
        if (!error) {
            m_owner = owner;
            break;
        }
        followed = 0;
        if (xcb_connection_has_error(m_connection))
            break;
    }
    xcb_flush(m_connection);
}

void SystemTrayWatch::readEvents() {
    bool changed = false;
    while (m_connection != nullptr) {
        xcb_generic_event_t* event = xcb_poll_for_event(m_connection);
        if (event == nullptr)
            break;
        const Reply<xcb_generic_event_t> owned(event, &std::free);
        const int type = event->response_type & 0x7f;
        if (m_xfixesEvent != 0 && type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
            if (notify->selection == m_selectionAtom && notify->owner != XCB_WINDOW_NONE)
                noteOwner(notify->owner);
            if (notify->selection == m_selectionAtom && notify->owner != m_owner) {
                followOwner();
                changed = true;
            }
            continue;
        }
        switch (type) {
        case XCB_CLIENT_MESSAGE: {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == m_managerAtom && message->format == 32 &&
                message->data.data32[1] == m_selectionAtom) {
                followOwner();
                changed = true;
            }
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
            if (destroyed->window == m_owner && m_owner != 0) {
                m_owner = 0;
                followOwner();
                changed = true;
            }
            break;
        }
        default:
            break;
        }
    }
    if (m_connection != nullptr && xcb_connection_has_error(m_connection)) {
        qWarning() << "---------- *** [Tray] the display connection was lost: the tray is no longer "
                      "followed *** ----------";
        stop();
    }
    if (changed)
        emit trayChanged();
}

} // namespace corvyn
