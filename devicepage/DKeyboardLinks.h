// The links of the plugged keyboards, by HID path (or, for a record without one, its model code).
// A link whose keyboard went away is retired: its worker is closed at once, but the link itself
// stays while a wait on it may still be under way further up the stack. Retired links are deleted
// from the program's own event loop (no wait, no dialog running), so a keyboard plugged in and out
// all day does not pile them up. Every link, listed or retired, closes its worker when the set goes.
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class DDeviceKeyboardLink;

class DKeyboardLinks {
public:
    using Factory = std::function<DDeviceKeyboardLink*()>;

    // Tests hand a factory of links on a transport of their own.
    explicit DKeyboardLinks(Factory make = nullptr);
    ~DKeyboardLinks();
    DKeyboardLinks(const DKeyboardLinks&) = delete;
    DKeyboardLinks& operator=(const DKeyboardLinks&) = delete;

    // A new link listed under key; a link still listed there joins the retired ones as it is.
    DDeviceKeyboardLink* add(const QString& key);
    // The link under key leaves the list, its worker closed, and is retired; null when none is listed.
    DDeviceKeyboardLink* retire(const QString& key);

    // Every link, listed or retired, is deleted (its worker closed).
    void deleteAll();

    DDeviceKeyboardLink* link(const QString& key) const { return m_links.value(key, nullptr); }
    QMap<QString, DDeviceKeyboardLink*> map() const { return m_links; }
    int retiredCount() const { return m_retired.size(); }

    // Waits (pumped) for the link under key to have its keyboard's answers, up to limitMs. False
    // when the keyboard went meanwhile (the link retired or deleted, or shownElsewhere holds: the
    // caller no longer wants this keyboard); true when it is ready or the limit passed, and at once
    // for a link whose keyboard could not be opened (it never gets ready).
    bool waitUntilReady(const QString& key, DDeviceKeyboardLink* link, int limitMs,
                        const std::function<bool()>& shownElsewhere = nullptr) const;

    // How long after a retirement the retired links are deleted, at the earliest.
    static constexpr int kReapDelayMs = 500;

private:
    void scheduleReap();
    void reapRetired();

    Factory m_make;
    QMap<QString, DDeviceKeyboardLink*> m_links;
    QList<DDeviceKeyboardLink*> m_retired;
    // Context of the pending deletion: it goes with the set.
    QObject m_reapContext;
    bool m_reapScheduled = false;
};
