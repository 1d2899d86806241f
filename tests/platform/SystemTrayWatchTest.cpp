// The tray watch against trays of the test's own on a private X server: a window that owns the
// tray selection and announces itself, as a panel's tray does.
#include "SystemTrayWatch.h"
#include "WaitUntil.h"

#include <QSignalSpy>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Trays on a connection of their own, each a small window that takes the selection.
class FakeTrays {
public:
    FakeTrays() {
        int screenNumber = 0;
        m_c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_c))
            return;
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
        m_selection = atom("_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber));
        m_manager = atom("MANAGER");
    }
    ~FakeTrays() { xcb_disconnect(m_c); }
    bool connected() const { return !xcb_connection_has_error(m_c) && m_selection != XCB_ATOM_NONE; }

    // A new tray: it owns the selection and tells the root window so.
    xcb_window_t comes() {
        const xcb_window_t w = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, w, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_c, w, m_selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_root;
        message.type = m_manager;
        message.data.data32[0] = XCB_CURRENT_TIME;
        message.data.data32[1] = m_selection;
        message.data.data32[2] = w;
        xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        sync();
        return w;
    }
    void ends(xcb_window_t w) {
        xcb_destroy_window(m_c, w);
        sync();
    }

private:
    xcb_atom_t atom(const std::string& name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(name.size()), name.c_str()), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    // Everything sent has reached the server.
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_selection = XCB_ATOM_NONE;
    xcb_atom_t m_manager = XCB_ATOM_NONE;
};

} // namespace

// A tray whose window ends between the watch's look-up of it and the selection of its events sends
// the watch no destruction: the watch must look again rather than keep following a window that is
// gone, and say the tray left; the trays that come after are followed as ever.
TEST(SystemTrayWatch, ATrayThatEndsAsItIsLookedUpIsToldGone) {
    FakeTrays trays;
    ASSERT_TRUE(trays.connected());
    corvyn::SystemTrayWatch watch;
    ASSERT_TRUE(watch.start());
    QSignalSpy changed(&watch, &corvyn::SystemTrayWatch::trayChanged);
    EXPECT_FALSE(watch.trayPresent());

    const xcb_window_t first = trays.comes();
    ASSERT_TRUE(waitUntil([&] { return watch.trayPresent(); }));

    // The next tray takes over and ends the moment the watch has looked it up.
    xcb_window_t second = 0;
    corvyn::SystemTrayWatch::betweenLookupAndSelection() = [&] {
        corvyn::SystemTrayWatch::betweenLookupAndSelection() = nullptr;
        trays.ends(second);
    };
    const int before = changed.count();
    second = trays.comes();
    trays.ends(first);
    ASSERT_TRUE(waitUntil([&] { return changed.count() > before; }));
    corvyn::SystemTrayWatch::betweenLookupAndSelection() = nullptr;
    EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); })) << "still following a tray that is gone";

    // A later tray, and its end, are followed.
    const xcb_window_t third = trays.comes();
    EXPECT_TRUE(waitUntil([&] { return watch.trayPresent(); }));
    trays.ends(third);
    EXPECT_TRUE(waitUntil([&] { return !watch.trayPresent(); }));
}
