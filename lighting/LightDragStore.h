// The light item a slider drag changes, stored without holding up the drag: the page hands it the
// record at every step; the newest one is written off the GUI thread 250 ms after the first step not
// yet written and once more when the drag ends, so a crash mid-drag loses at most the last 250 ms of
// it. Never more than one write is in flight. Everything else the page stores goes at once, after
// settle() has landed what a drag left, so writes reach the file in the order they were made.
#pragma once

#include "LightItemStore.h"
#include "dravik_sdk.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <future>
#include <optional>

class LightDragStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 250;
    // The write itself; tests put a slow or counting one in its place.
    using Writer = std::function<bool(const LightItemStore&, const colorInfoData&)>;

    explicit LightDragStore(QObject* parent = nullptr);
    ~LightDragStore() override;

    void setWriter(Writer writer);

    // A drag step: the record becomes the one to write.
    void during(const LightItemStore& store, const colorInfoData& record);
    // The drag ended: what it left is written now (off the GUI thread).
    void finish();
    // Waits for the write in flight and writes what is left, here and now.
    void settle();
    // Waits for the write in flight and forgets what is left: a newer setting came from elsewhere.
    void drop();

    bool isIdle() const { return !m_inFlight && !m_pending; }
    int writesStarted() const { return m_started; }

signals:
    // A write is handed to its thread (on the GUI thread, the moment the pace is kept by).
    void writeStarting();
    // A write that ran off the GUI thread ended (ok false: it failed).
    void written(bool ok);

private:
    struct Item {
        LightItemStore store;
        colorInfoData record;
    };
    static bool sameItem(const Item& a, const LightItemStore& store, const colorInfoData& record);
    void startWrite();
    void writeDone(unsigned generation, bool ok);
    void waitForWrite();

    Writer m_writer;
    QTimer m_timer;
    std::optional<Item> m_pending;
    std::future<bool> m_write;
    bool m_inFlight = false;
    bool m_startWhenDone = false;
    unsigned m_generation = 0;
    int m_started = 0;
};
