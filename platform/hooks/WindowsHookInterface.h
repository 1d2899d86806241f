#pragma once
#include "WinHookTypes.h"

#include <QObject>

// The program's global keyboard and mouse hook: captures keys (and, for macro recording, mouse
// buttons) typed anywhere on the desktop, drops auto-repeat, and hands each event to the consumer
// of the current mode:
//   1 macro recording      keyboard and mouse, keys swallowed, events to sigMacroKeyboardEvent /
//                          sigMacroMouseEvent (relayed to the data object by the hook's owner)
//   2 remap-key capture    keyboard, keys swallowed, sigKeyboardRecviveStreamEX_Key
//   3 combination capture  keyboard, keys swallowed, sigKeyboardRecviveStreamEX_Key
//   5 interactive light    keyboard, keys pass on,   sigKeyboardRecviveStreamEX_Key
// The installation and the held-key list are shared by the whole process; the object constructed
// last receives the events.
class WindowsHookInterface : public QObject {
    Q_OBJECT
public:
    explicit WindowsHookInterface(QObject* parent = nullptr);
    ~WindowsHookInterface() override;

    // 1 success, 0 failure (no X11 session, or the capture could not be set up).
    int startHook(int mode);
    int stopHook();
    int installHook();
    static int uninstallHook();

    int hookMode() const { return m_hookMode; }

    static bool isKeyboardHookInstalled();
    static bool isMouseHookInstalled();
    // Whether keys are being kept from other applications right now.
    static bool isKeyboardGrabbed();
    // Why the last installation failed, for the log and the user's notice.
    static QString lastError();
    // Whether the last failed start failed only because another program held the keyboard (the
    // capture works in this session; a later start may succeed).
    static bool lastStartFoundKeyboardHeld();

    // One keyboard record as the capture layer delivers it; returns 1 when the key is swallowed.
    static int keyboardHookProc(int vkCode, int scanCode, int flags);
    static void mouseHookProc(int message, int x, int y, unsigned mouseData, unsigned long time);

signals:
    void sigKeyboardRecviveStreamEX_Key(int keyCode, int scCode, int flag, int hookFlag);
    // Mode 1 events, for DDataManager::sendMacroKeyboardEvent and DDataManager::sendMacroMouseEvent.
    void sigMacroKeyboardEvent(int keyCode, int scCode, int flag, int hookFlag);
    // lParam points to an MSLLHOOKSTRUCT valid only during the call.
    void sigMacroMouseEvent(int nCode, WPARAM wParam, LPARAM lParam);
    // A start failed because this desktop session offers no global capture (no X11 display, a
    // Wayland session, an X server without RECORD), for a reason not reported before in this run:
    // the owner tells the user. Emitted once per reason per process. A start refused only because
    // another program holds the keyboard for a moment is logged and returns 0, but is no news for
    // the user about the session.
    void sigHookUnavailable(QString reason);

private:
    int installFailed(const QString& why, bool sessionWithoutCapture);

    int m_hookMode = 999;
};
