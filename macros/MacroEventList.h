// The events of the current macro in the order they are shown and stored, with the edits the
// editor offers: insert a press before or after an event, delete a press, change an event (and
// its partner), move an event past a neighbour. Each edit works on a copy that the editor stores
// whole (one store write) before it takes it, so the file order always equals the shown order.
// No widgets.
#pragma once

#include "MacroEvent.h"

#include <QList>

class MacroEventList {
public:
    static constexpr int maxRows = 40;

    MacroEventList() = default;
    explicit MacroEventList(QList<MacroEvent> events) : m_events(std::move(events)) {}

    const QList<MacroEvent>& events() const { return m_events; }
    int size() const { return m_events.size(); }
    const MacroEvent& at(int i) const { return m_events.at(i); }

    // The highest mark plus one; 0 for a macro without events.
    int nextMark() const;
    int totalDelay() const;
    int downCount() const;
    // The other event of the press at index, -1 when it has none.
    int partnerOf(int index) const;

    // A press (down, then up, both delay 0) placed right before or right after the event at index.
    // false when index is not an event or the list holds 39 rows or more: the press would not fit.
    bool insertPress(int index, bool after, const MacroEvent& down, const MacroEvent& up,
                     int* downAt = nullptr);
    // Removes the event at index and its partner; returns how many went.
    int removePress(int index);
    // The event at index becomes event (mark and direction kept); its partner takes the same kind,
    // code and name (a mouse partner the button's code for its direction), keeping its delay.
    bool modify(int index, const MacroEvent& event);
    // The event at index swaps with its neighbour above (up) or below; returns its new index, or -1
    // at either end or when the neighbour is its own partner.
    int move(int index, bool up);

private:
    QList<MacroEvent> m_events;
};
