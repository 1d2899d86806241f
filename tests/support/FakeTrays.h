#pragma once
// System trays of a test's own on an X display ($DISPLAY unless named), on a connection of their
// own: each a small window that owns the tray selection and announces itself, as a panel's tray
// does, and that ends or gives the selection up when the test says.
#include <cstdlib>
#include <memory>
#include <string>
#include <xcb/xcb.h>

class FakeTrays {
public:
    explicit FakeTrays(const char* display = nullptr) {
        int screenNumber = 0;
        m_c = xcb_connect(display, &screenNumber);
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
    FakeTrays(const FakeTrays&) = delete;
    FakeTrays& operator=(const FakeTrays&) = delete;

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
    // The tray ends: its window goes, and the selection with it.
    void ends(xcb_window_t w) {
        xcb_destroy_window(m_c, w);
        sync();
    }
    // The tray stops being one and its window lives on: nobody owns the selection.
    void givesUp() {
        xcb_set_selection_owner(m_c, XCB_WINDOW_NONE, m_selection, XCB_CURRENT_TIME);
        sync();
    }
    // Whether the server has the extension (by its name as the server knows it: "XFIXES").
    bool serverHas(const std::string& extension) {
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
            xcb_query_extension_reply(
                m_c, xcb_query_extension(m_c, uint16_t(extension.size()), extension.c_str()), nullptr),
            &std::free);
        return reply && reply->present;
    }
    // The selection's owner as the server has it now.
    xcb_window_t owner() {
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
            xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, m_selection), nullptr),
            &std::free);
        return reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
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
