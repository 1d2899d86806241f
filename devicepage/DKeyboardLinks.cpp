#include "DKeyboardLinks.h"

#include "DDeviceKeyboardLink.h"
#include "MainHidInterFace.h"
#include "PumpedWait.h"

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
    if (DDeviceKeyboardLink* older = m_links.take(key))
        m_retired.append(older);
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
    return link;
}

bool DKeyboardLinks::waitUntilReady(const QString& key, DDeviceKeyboardLink* link, int limitMs,
                                    const std::function<bool()>& shownElsewhere) const {
    return PumpedWait::until(
               limitMs, [link] { return link->isReady(); },
               [this, key, link, shownElsewhere] {
                   return m_links.value(key) != link || (shownElsewhere && shownElsewhere());
               },
               link) != PumpedWait::Outcome::Gone;
}
