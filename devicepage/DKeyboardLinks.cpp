#include "DKeyboardLinks.h"

#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "PumpedWait.h"

#include <QThread>
#include <QTimer>

DKeyboardLinks::DKeyboardLinks(Factory make) : m_make(std::move(make)) {}

DKeyboardLinks::~DKeyboardLinks() {
    deleteAll();
}

void DKeyboardLinks::deleteAll() {
    // The links' workers run threads of their own; deleting a link closes its worker.
    const QList<DDeviceKeyboardLink*> links = m_links.values() + m_retired;
    m_links.clear();
    m_retired.clear();
    qDeleteAll(links);
}

DDeviceKeyboardLink* DKeyboardLinks::add(const QString& key) {
    // A path that comes back gets a new link; the one it had before is normally retired by the
    // removal already, but a link still listed under the path is kept with the retired ones here
    // so nothing is lost.
    if (DDeviceKeyboardLink* older = m_links.take(key)) {
        m_retired.append(older);
        scheduleReap();
    }
    DDeviceKeyboardLink* link = m_make ? m_make() : new DDeviceKeyboardLink();
    m_links.insert(key, link);
    return link;
}

DDeviceKeyboardLink* DKeyboardLinks::retire(const QString& key) {
    DDeviceKeyboardLink* link = m_links.take(key);
    if (link == nullptr)
        return nullptr;
    if (MainHidInterFace* worker = link->getHidInterface()) {
        worker->hidApi_Close(2);
        worker->quit();
    }
    m_retired.append(link);
    scheduleReap();
    return link;
}

void DKeyboardLinks::scheduleReap() {
    if (m_reapScheduled)
        return;
    m_reapScheduled = true;
    QTimer::singleShot(kReapDelayMs, &m_reapContext, [this] { reapRetired(); });
}

void DKeyboardLinks::reapRetired() {
    m_reapScheduled = false;
    // Every wait on a link, and every dialog, runs a loop of its own: only in the program's own
    // loop, with no wait running, is no caller further up the stack left holding a retired link.
    if (QThread::currentThread()->loopLevel() != 1 || PumpedWait::runningCount() > 0) {
        scheduleReap();
        return;
    }
    const QList<DDeviceKeyboardLink*> retired = m_retired;
    m_retired.clear();
    qDeleteAll(retired);
}

bool DKeyboardLinks::waitUntilReady(const QString& key, DDeviceKeyboardLink* link, int limitMs,
                                    const std::function<bool()>& shownElsewhere) const {
    // A keyboard whose path could not be opened never answers: there is nothing to wait for.
    if (m_links.value(key) == link && !link->isOpen())
        return !(shownElsewhere && shownElsewhere());
    return PumpedWait::until(
               limitMs, [link] { return link->isReady(); },
               [this, key, link, shownElsewhere] {
                   return m_links.value(key) != link || (shownElsewhere && shownElsewhere());
               },
               link) != PumpedWait::Outcome::Gone;
}
