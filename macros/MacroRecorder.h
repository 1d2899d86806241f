// What the macro editor makes of the computer's key and mouse events: while recording, presses and
// releases become events with their delays and marks; otherwise a key is captured for the Insert
// and Property panels. It holds the limits (40 rows, 20 presses), pairs every release with its
// press, and at stop releases whatever is still held, so a macro never stores a press without its
// release. Keys the key tables do not know are skipped. No widgets; the clock is injected.
#pragma once

#include "MacroEvent.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class MacroRecorder {
public:
    enum class DelayMode { Recorded = 0, None = 1, Fixed = 2 };

    enum class Outcome {
        Ignored,      // nothing to do (a repeat, a release without its press, a mouse move...)
        Recorded,     // event() holds the new event
        LimitReached, // refused: the rows or presses are used up
        Captured,     // capturedName() / capturedCode() hold the key
        UnknownKey,   // a key the tables do not know: skipped
    };

    static constexpr int maxRows = 40;
    // Presses counted past this refuse further key presses.
    static constexpr int maxDowns = 19;
    static constexpr int maxDelay = 65535;

    MacroRecorder(QMap<int, QString> keyNames, QMap<int, int> vkToHid);

    // Milliseconds of a monotonic clock; the default is the process's steady clock.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // The current macro as shown: its rows and its counted presses (downs).
    void setMacroState(int rows, int downs) {
        m_rows = rows;
        m_downs = downs;
    }
    int rows() const { return m_rows; }
    int downs() const { return m_downs; }

    // firstMark: the macro's highest mark + 1 (0 for a macro without events); the first press
    // recorded gets firstMark + 1.
    void start(int firstMark, DelayMode mode, int fixedDelay);
    // Ends recording: every press still held gets its release (delay 0). Returns every event
    // recorded since start, in order; the recorder keeps none.
    QList<MacroEvent> stop();
    bool isRecording() const { return m_recording; }

    // A key event of the hook: virtual-key code, scan code, 1 down / 0 up as the hook decided, and
    // the raw flags (1 extended, 128 released).
    Outcome onKey(int vkCode, int scanCode, int down, int rawFlags);
    // A mouse message of the hook; ignored unless recording.
    Outcome onMouse(int message);

    MacroEvent event() const { return m_event; }
    QString capturedName() const { return m_capturedName; }
    int capturedCode() const { return m_capturedCode; }
    QList<MacroEvent> recorded() const { return m_recorded; }

    // The code the key tables know a key by, after the Enter and international-key substitutions;
    // down is updated where the raw flags decide it.
    static int substitute(int vkCode, int scanCode, int rawFlags, bool& down);

private:
    Outcome press(const QString& type, int code, const QString& name);
    Outcome release(const QString& type, int code, int openKey, const QString& name);
    int delaySinceLast();
    MacroEvent make(int mark, int delay, const QString& type, int code, const QString& name, bool down) const;

    QMap<int, QString> m_keyNames;
    QMap<int, int> m_vkToHid;
    std::function<qint64()> m_clock;
    bool m_recording = false;
    DelayMode m_mode = DelayMode::Recorded;
    int m_fixedDelay = 0;
    int m_rows = 0;
    int m_downs = 0;
    int m_markNum = 0;
    qint64 m_lastTick = -1;
    // Open presses: key code, or a button's down message, to its mark and name.
    struct Open {
        int mark;
        QString type;
        int code;
        QString name;
    };
    QMap<int, Open> m_open;
    QList<int> m_openOrder;
    QList<MacroEvent> m_recorded;
    MacroEvent m_event;
    QString m_capturedName;
    int m_capturedCode = -1;
};
