#include "MacroEventList.h"

int MacroEventList::nextMark() const {
    int highest = -1;
    for (const MacroEvent& e : m_events) {
        bool ok = false;
        const int mark = e.markNum.toInt(&ok);
        if (ok && mark > highest)
            highest = mark;
    }
    return highest + 1;
}

int MacroEventList::totalDelay() const {
    int total = 0;
    for (const MacroEvent& e : m_events)
        total += e.delay;
    return total;
}

int MacroEventList::downCount() const {
    int downs = 0;
    for (const MacroEvent& e : m_events)
        if (e.isDown())
            ++downs;
    return downs;
}

int MacroEventList::partnerOf(int index) const {
    if (index < 0 || index >= m_events.size())
        return -1;
    const MacroEvent& e = m_events.at(index);
    for (int i = 0; i < m_events.size(); ++i)
        if (i != index && m_events.at(i).markNum == e.markNum &&
            m_events.at(i).operateExplain != e.operateExplain)
            return i;
    return -1;
}

bool MacroEventList::insertPress(int index, bool after, const MacroEvent& down, const MacroEvent& up,
                                 int* downAt) {
    if (index < 0 || index >= m_events.size() || m_events.size() + 2 > maxRows)
        return false;
    const int at = after ? index + 1 : index;
    m_events.insert(at, up);
    m_events.insert(at, down);
    if (downAt)
        *downAt = at;
    return true;
}

int MacroEventList::removePress(int index) {
    if (index < 0 || index >= m_events.size())
        return 0;
    const QString mark = m_events.at(index).markNum;
    m_events.removeAt(index);
    // The first other event of the same mark goes with it, whatever its direction.
    for (int i = 0; i < m_events.size(); ++i) {
        if (m_events.at(i).markNum == mark) {
            m_events.removeAt(i);
            return 2;
        }
    }
    return 1;
}

bool MacroEventList::modify(int index, const MacroEvent& changed) {
    if (index < 0 || index >= m_events.size())
        return false;
    const int partner = partnerOf(index);
    MacroEvent& e = m_events[index];
    e.delay = qBound(0, changed.delay, 65535);
    e.type = changed.type;
    e.keyCode = changed.keyCode;
    e.codeName = changed.codeName;
    if (partner < 0)
        return true;
    MacroEvent& p = m_events[partner];
    p.type = e.type;
    p.codeName = e.codeName;
    p.keyCode = e.keyCode;
    if (e.isMouse()) {
        if (const MacroMouseButton* button = MacroMouseButton::ofMessage(e.keyCode))
            p.keyCode = p.isDown() ? button->downCode : button->upCode;
    }
    return true;
}

int MacroEventList::move(int index, bool up) {
    const int neighbour = up ? index - 1 : index + 1;
    if (index < 0 || index >= m_events.size() || neighbour < 0 || neighbour >= m_events.size())
        return -1;
    const MacroEvent& e = m_events.at(index);
    const MacroEvent& n = m_events.at(neighbour);
    // An event never passes its own partner.
    if (n.markNum == e.markNum && n.operateExplain != e.operateExplain)
        return -1;
    m_events.swapItemsAt(index, neighbour);
    return neighbour;
}
