#pragma once
#include "X11EventTranslator.h"

#include <QObject>
#include <QString>
#include <deque>

class QSocketNotifier;

// Global capture of the X session's keyboard (and, on request, mouse buttons): XRecord observes
// every key and button event on a connection of its own, read on the GUI thread; a keyboard grab
// keeps the keys from every other client while swallowing is on. One instance serves the process.
//
// A grab is never left behind: stop(), the destructor, the application quitting and the last
// visible window of the program hiding all release it (and the server drops it should the process
// die, since the grab belongs to our own connection).
class X11InputHook : public QObject {
    Q_OBJECT
public:
    explicit X11InputHook(QObject* parent = nullptr);
    ~X11InputHook() override;

    // Opens the connections and starts observing. False (nothing left running) without a usable X
    // display: no DISPLAY, a Wayland session, no RECORD extension, or a grab that was refused.
    bool start(bool withMouse, bool swallowKeys);
    void stop();
    // Turns swallowing on or off while running; false when the grab was refused.
    bool setSwallowKeys(bool swallow);

    bool isRunning() const { return m_dataDisplay != nullptr; }
    bool isMouseObserved() const { return m_withMouse; }
    bool isGrabbed() const { return m_grabbed; }
    QString lastError() const { return m_lastError; }
    // Whether the last start failed only because another program held the keyboard: capture as
    // such works in this session and a later start may succeed.
    bool lastStartFoundKeyboardHeld() const { return m_keyboardHeld; }

signals:
    void keyEvent(int vk, int scan, int flags, unsigned long time);
    void mouseEvent(int message, int x, int y, unsigned mouseData, unsigned long time);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Raw {
        int type;
        unsigned detail;
        int x;
        int y;
        unsigned long time;
    };

    friend void onX11Recorded(char* closure, void* data);
    void readRecorded();
    void dispatchPending();
    bool waitForRecordingStart();
    void drainControl();
    bool grab();
    void ungrab();
    void releaseGrabIfNoWindowShown();
    bool fail(const QString& why);

    void* m_controlDisplay = nullptr; // Display*: context control, the grab, queries
    void* m_dataDisplay = nullptr;    // Display*: the recorded event stream
    unsigned long m_context = 0;
    QSocketNotifier* m_dataNotifier = nullptr;
    QSocketNotifier* m_controlNotifier = nullptr;
    bool m_withMouse = false;
    bool m_grabbed = false;
    bool m_recordingStarted = false;
    unsigned m_session = 0;
    std::deque<Raw> m_pending;
    X11EventTranslator m_translator;
    QString m_lastError;
    bool m_keyboardHeld = false;
};
