#pragma once
#include <vector>

// A second X client for the tests: injects keys and buttons with XTest, and owns a focused window
// that records the key events other applications would get.
class XInjector {
public:
    XInjector() = default;
    ~XInjector();
    XInjector(const XInjector&) = delete;
    XInjector& operator=(const XInjector&) = delete;

    bool open(const char* display);
    void close();

    void key(unsigned keycode, bool press);
    void tap(unsigned keycode);
    void button(unsigned button, bool press);
    void moveTo(int x, int y);
    // Whether the X server has the top-left corner of a window (an X window id) at x, y on the
    // screen yet: a client's idea of where its window is runs ahead of the server's, or behind a
    // window manager's.
    bool windowAt(unsigned long window, int x, int y);
    // Fast auto-repeat, so a key held for a moment repeats for sure.
    void setFastAutoRepeat();
    bool numLockOn();

    // A mapped window holding the input focus; its key events are collected by readWindowKeys().
    bool createFocusWindow();
    struct WindowKey {
        bool press;
        unsigned keycode;
    };
    // Reads what has arrived at the window so far.
    std::vector<WindowKey> readWindowKeys();
    // Waits (up to timeoutMs) for a press of keycode at the window; collects everything before it.
    bool waitForWindowKey(unsigned keycode, int timeoutMs, std::vector<WindowKey>* seen);
    // A keyboard grab by this client: fails while another client holds one.
    bool tryGrabKeyboard();
    // Takes the keyboard and keeps it until releaseKeyboard(), as a menu or a screen lock would.
    bool holdKeyboard();
    void releaseKeyboard();
    bool capsLockOn();

    // Modifier bit of the Ctrl keys in the state of a button event.
    static constexpr unsigned kControlMask = 1u << 2;
    // Waits (up to timeoutMs) for a button press at the focus window; its modifier state goes to *state.
    bool waitForWindowButton(int timeoutMs, unsigned* state);

private:
    void* m_display = nullptr;
    unsigned long m_window = 0;
};
