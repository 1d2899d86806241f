#include "DeviceReportInbox.h"

#include <QMutexLocker>

#include <iterator>
#include <utility>

namespace {

unsigned char byteAt(const QByteArray& report, int index) {
    return index < report.size() ? static_cast<unsigned char>(report.at(index)) : 0;
}

} // namespace

int DeviceReportInbox::kindOf(const QByteArray& report) {
    switch (byteAt(report, 1)) {
    case 0x07:
        return KeyboardLight;
    case 0x08:
        return SideLight;
    case 0x09:
        return CustomSlot;
    case 0x01:
        return Status;
    default:
        return Event;
    }
}

bool DeviceReportInbox::carriesResult(const QByteArray& status) {
    return byteAt(status, 13) != 0;
}

bool DeviceReportInbox::sameStatusMeaning(const QByteArray& waiting, const QByteArray& newer) {
    // Byte 5: dropped when 0; 6: key filter; 11: connection; 12: receiver state; 13: download
    // result, which the waiting one must not carry. Charging and battery only show the latest.
    const bool valid = byteAt(waiting, 5) != 0;
    return valid == (byteAt(newer, 5) != 0) && byteAt(waiting, 6) == byteAt(newer, 6) &&
           byteAt(waiting, 11) == byteAt(newer, 11) && byteAt(waiting, 12) == byteAt(newer, 12) &&
           !carriesResult(waiting);
}

DeviceReportInbox::Put DeviceReportInbox::put(const QByteArray& report, int length, bool* wake) {
    QMutexLocker locker(&m_mutex);
    const int kind = kindOf(report);
    Put result = Put::Queued;
    if (kind == Event) {
        if (m_events >= kMaxEvents) {
            ++m_dropped;
            if (wake)
                *wake = false; // the waiting events already woke the taker
            return Put::Dropped;
        }
        m_entries.push_back({report, length, Event});
        ++m_events;
    } else if (kind == Status && m_hasWaiting[Status] &&
               sameStatusMeaning(m_waiting[Status]->report, report)) {
        m_waiting[Status]->report = report;
        m_waiting[Status]->length = length;
        result = Put::Coalesced;
    } else {
        if (m_hasWaiting[kind]) {
            const List::iterator older = m_waiting[kind];
            // A status that says something the newer one does not stays, as an event.
            const bool stays =
                kind == Status && (m_events < kMaxEvents ||
                                   (carriesResult(older->report) && m_events < kMaxEvents + kMaxKeptResults));
            if (kind != Status) {
                m_entries.erase(older);
                result = Put::Coalesced;
            } else if (!stays) {
                m_entries.erase(older);
                ++m_dropped;
                result = Put::Dropped;
            } else {
                older->kind = Event;
                ++m_events;
            }
        }
        m_entries.push_back({report, length, kind});
        m_waiting[size_t(kind)] = std::prev(m_entries.end());
        m_hasWaiting[size_t(kind)] = true;
    }
    if (wake)
        *wake = !m_callOnItsWay;
    m_callOnItsWay = true;
    return result;
}

void DeviceReportInbox::beginTurn() {
    QMutexLocker locker(&m_mutex);
    m_callOnItsWay = false;
}

bool DeviceReportInbox::take(Entry* entry, bool* callAgain) {
    QMutexLocker locker(&m_mutex);
    if (m_entries.empty())
        return false;
    Slot& first = m_entries.front();
    if (first.kind == Event)
        --m_events;
    else
        m_hasWaiting[size_t(first.kind)] = false;
    if (entry) {
        entry->report = std::move(first.report);
        entry->length = first.length;
    }
    m_entries.pop_front();
    if (callAgain)
        *callAgain = claimCall();
    return true;
}

bool DeviceReportInbox::finishTurn() {
    QMutexLocker locker(&m_mutex);
    return claimCall();
}

bool DeviceReportInbox::claimCall() {
    if (m_entries.empty() || m_callOnItsWay)
        return false;
    m_callOnItsWay = true;
    return true;
}

int DeviceReportInbox::size() const {
    QMutexLocker locker(&m_mutex);
    return int(m_entries.size());
}

long DeviceReportInbox::dropped() const {
    QMutexLocker locker(&m_mutex);
    return m_dropped;
}
