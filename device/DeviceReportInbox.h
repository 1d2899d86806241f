// The reports read from one keyboard on their way from its HID worker to the GUI thread. A
// keyboard that repeats itself must not build a backlog the GUI thread never catches up with, so
// the inbox holds at most one waiting report of each kind that only states the keyboard's current
// setting (keyboard light, side light, custom slot, status): a newer one replaces it. Every other
// report is an event: events keep their order, and beyond kMaxEvents waiting a new one is dropped
// (and counted).
//
// A light or custom-slot report that replaces a waiting one takes its place at the end, so the
// last of them to arrive is also the last handled (a keyboard light and a custom slot both set the
// keyboard's mode in use). A status replaces a waiting one in place, and only one that reads the
// same for what follows it (validity, key filter, connection, receiver state, no download
// result): the key-state reports after it must see the key filter the keyboard had then. A waiting
// status that says something the newer one does not stays, as an event; with kMaxEvents waiting
// it goes instead (and is counted), unless it carries a download result: the download waits for
// that one, so it stays beyond the bound, up to kMaxKeptResults of them. Only a keyboard that
// repeats its result gets that far, and then the older result goes like any status: the ones
// kept still tell the verdict.
//
// Thread-safe: the worker puts, the GUI thread takes.
#pragma once

#include <QByteArray>
#include <QMutex>

#include <array>
#include <list>

class DeviceReportInbox {
public:
    struct Entry {
        QByteArray report; // 64 bytes
        int length = 0;    // what the read returned
    };

    static constexpr int kMaxEvents = 512;
    // Statuses with a download result that may wait beyond kMaxEvents. A keyboard reports one
    // result per download.
    static constexpr int kMaxKeptResults = 16;

    enum class Put {
        Queued,    // a new entry at the end
        Coalesced, // replaced the waiting report of its kind
        Dropped,   // an event beyond the bound, or a status whose older one had to go
    };

    // The taker is one call at a time on the GUI thread's event loop, and at most one call of it
    // is on its way (posted, not yet begun) whatever posted it. A call that has begun may hand a
    // report to a handler that turns the event loop: a call must then be on its way whenever
    // reports wait, so that loop gets them (and in order, as every call takes from the front).

    // Worker thread. *wake is set when the taker must be called: no call is on its way.
    Put put(const QByteArray& report, int length, bool* wake);
    // GUI thread, first thing in a call of the taker: the call on its way has come.
    void beginTurn();
    // GUI thread. The oldest waiting report; false when none waits. *callAgain is set when others
    // still wait and no call is on its way: the taker posts one before it hands this report out.
    bool take(Entry* entry, bool* callAgain = nullptr);
    // GUI thread, at the end of a turn of taking: true when reports still wait and no call is on
    // its way (the taker posts one).
    bool finishTurn();

    int size() const;
    // Events dropped for the bound since construction.
    long dropped() const;

private:
    enum Kind { KeyboardLight, SideLight, CustomSlot, Status, KindCount, Event = -1 };
    struct Slot {
        QByteArray report;
        int length;
        int kind;
    };
    using List = std::list<Slot>;

    static int kindOf(const QByteArray& report);
    // Under m_mutex: true when reports wait and no call is on its way; one is then.
    bool claimCall();
    // Whether a status tells the outcome of an onboard download.
    static bool carriesResult(const QByteArray& status);
    // Whether a waiting status may be replaced in place by a newer one.
    static bool sameStatusMeaning(const QByteArray& waiting, const QByteArray& newer);

    mutable QMutex m_mutex;
    List m_entries;
    std::array<List::iterator, KindCount> m_waiting;
    std::array<bool, KindCount> m_hasWaiting{};
    int m_events = 0;
    long m_dropped = 0;
    bool m_callOnItsWay = false;
};
