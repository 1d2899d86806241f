#include "LightDragStore.h"

#include <QDebug>

#include <utility>

LightDragStore::LightDragStore(QObject* parent)
    : QObject(parent),
      m_writer([](const LightItemStore& store, const colorInfoData& record) { return store.store(record); }) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // never before the 250 ms are up
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_inFlight)
            m_startWhenDone = true;
        else
            startWrite();
    });
}

LightDragStore::~LightDragStore() {
    // A drag cut short by closing the page still reaches the file.
    settle();
}

void LightDragStore::setWriter(Writer writer) {
    m_writer = std::move(writer);
}

bool LightDragStore::sameItem(const Item& a, const LightItemStore& store, const colorInfoData& record) {
    return a.store.sameProfile(store) && a.record.hidType == record.hidType &&
           a.record.ledType == record.ledType;
}

void LightDragStore::during(const LightItemStore& store, const colorInfoData& record) {
    // Another item (a profile switched under the drag): the first one lands before it.
    if (m_pending && !sameItem(*m_pending, store, record))
        settle();
    m_pending = Item{store, record};
    if (!m_timer.isActive() && !m_startWhenDone)
        m_timer.start();
}

void LightDragStore::finish() {
    m_timer.stop();
    if (!m_pending)
        return;
    if (m_inFlight)
        m_startWhenDone = true;
    else
        startWrite();
}

void LightDragStore::startWrite() {
    m_startWhenDone = false;
    if (!m_pending)
        return;
    const Item item = *m_pending;
    m_pending.reset();
    m_inFlight = true;
    ++m_started;
    emit writeStarting();
    const unsigned generation = ++m_generation;
    // The store serialises its calls and writes each file atomically, so this write and any the GUI
    // thread makes meanwhile each land whole; settle() keeps their order.
    m_write = std::async(std::launch::async, [this, writer = m_writer, item, generation] {
        const bool ok = writer(item.store, item.record);
        QMetaObject::invokeMethod(
            this, [this, generation, ok] { writeDone(generation, ok); }, Qt::QueuedConnection);
        return ok;
    });
}

void LightDragStore::writeDone(unsigned generation, bool ok) {
    // A write settle() already waited for was accounted for there.
    if (generation != m_generation || !m_inFlight)
        return;
    m_inFlight = false;
    if (!ok)
        qWarning() << "lighting: a light item changed by a drag could not be stored";
    emit written(ok);
    if (m_startWhenDone)
        startWrite();
}

void LightDragStore::waitForWrite() {
    if (!m_inFlight)
        return;
    const bool ok = m_write.get();
    m_inFlight = false;
    if (!ok)
        qWarning() << "lighting: a light item changed by a drag could not be stored";
    emit written(ok);
}

void LightDragStore::settle() {
    m_timer.stop();
    m_startWhenDone = false;
    waitForWrite();
    if (!m_pending)
        return;
    const Item item = *m_pending;
    m_pending.reset();
    ++m_started;
    if (!m_writer(item.store, item.record))
        qWarning() << "lighting: a light item changed by a drag could not be stored";
}

void LightDragStore::drop() {
    m_timer.stop();
    m_startWhenDone = false;
    m_pending.reset();
    waitForWrite();
}
