#include "DCustomLightList.h"

#include "CustomLightSlots.h"
#include "DCustomLightListItem.h"
#include "dravik_sdk.h"

#include <QCoreApplication>
#include <QDebug>
#include <QVBoxLayout>

#include <cstring>
#include <list>

namespace {

const QString kUsing = QStringLiteral("Using");
const QString kUnUsing = QStringLiteral("UnUsing");

// A fixed text field of the store, read up to its end even when it is not terminated.
template <size_t N> QString fieldText(const char (&field)[N]) {
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

} // namespace

DCustomLightList::DCustomLightList(QWidget* container, QVBoxLayout* layout, QObject* parent)
    : QObject(parent), m_container(container), m_layout(layout) {}

void DCustomLightList::setProfile(const QByteArray& path, int index) {
    m_path = path;
    m_index = QByteArray::number(index);
}

void DCustomLightList::closeRenames() {
    for (DCustomLightListItem* row : qAsConst(m_rows))
        row->closeRename();
}

int DCustomLightList::currentCustomLightIndex() const {
    if (!m_current)
        return -1;
    bool ok = false;
    const int index = m_current->getIndex().toInt(&ok);
    return ok ? index : -1;
}

void DCustomLightList::clearCustomLightList() {
    while (m_layout->count() > 1) {
        QLayoutItem* item = m_layout->takeAt(0);
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    m_rows.clear();
    m_current = nullptr;
}

bool DCustomLightList::rowsShow(const std::list<customLightNode>& nodes) const {
    if (size_t(m_rows.size()) != nodes.size())
        return false;
    auto node = nodes.begin();
    for (const DCustomLightListItem* row : m_rows) {
        if (row->getIndex() != fieldText(node->index) || row->getName() != fieldText(node->name) ||
            row->getIsUsing() != fieldText(node->isUsing) || row->getUsingFlagIndex() != node->usingFlagIndex)
            return false;
        ++node;
    }
    return true;
}

void DCustomLightList::loadCustomLightList() {
    std::list<customLightNode> nodes;
    if (!m_path.isEmpty())
        CDravikXML_SelectProFileCustomLightAllNodes(m_path.constData(), m_index.constData(), &nodes);
    // Rows are made anew only when the stored lights differ from what they show: a keyboard that
    // keeps reporting its custom slot must not cost a new set of rows for every report.
    const bool rebuild = !rowsShow(nodes);
    if (rebuild) {
        clearCustomLightList();
        for (const customLightNode& node : nodes) {
            auto* row = new DCustomLightListItem(m_container);
            connect(row, &DCustomLightListItem::sigCustomLightItemMouseClicked, this,
                    &DCustomLightList::onCustomLightItemMouseClicked);
            connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty, this,
                    &DCustomLightList::onModifyCustomLightItemNameIsEmpty);
            connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess, this,
                    &DCustomLightList::onModifyCustomLightItemNameSuccess);
            connect(row, &DCustomLightListItem::sigModifyCustomLightItemNameFailed, this,
                    &DCustomLightList::onModifyCustomLightItemNameFailed);
            connect(row, &DCustomLightListItem::sigCustomLightUsingStatus, this,
                    &DCustomLightList::onCustomLightUsingStatus);
            row->setData(fieldText(node.index), fieldText(node.name), fieldText(node.isUsing),
                         node.usingFlagIndex);
            row->setSelectedStyle(false);
            m_layout->insertWidget(m_layout->count() - 1, row);
            m_rows.append(row);
        }
    }
    // Only a real slot can be current: a damaged item with slot -1 never matches "no slot".
    DCustomLightListItem* current = nullptr;
    if (m_currentSlot == 0 || m_currentSlot == 1) {
        for (DCustomLightListItem* row : m_rows) {
            if (row->getIsUsing() == kUsing && row->getUsingFlagIndex() == m_currentSlot) {
                current = row;
                break;
            }
        }
    }
    if (!rebuild && m_current && m_current != current)
        m_current->setSelectedStyle(false);
    if (current && (rebuild || current != m_current))
        current->setSelectedStyle(true);
    m_current = current;
    announceCurrent();
}

void DCustomLightList::announceCurrent() {
    if (m_current)
        emit sigCustomLightItemHaveChanged(m_current->getUsingFlagIndex(), m_current->getIndex(),
                                           m_current->getName());
}

void DCustomLightList::select(DCustomLightListItem* row) {
    for (DCustomLightListItem* r : m_rows)
        r->setSelectedStyle(r == row);
    m_current = row;
}

void DCustomLightList::onCustomLightItemMouseClicked(QString strCustomLightIndex,
                                                     QString strCustomLightName) {
    auto* row = qobject_cast<DCustomLightListItem*>(sender());
    if (!row || !m_rows.contains(row))
        return;
    m_currentSlot = row->getUsingFlagIndex();
    if (row == m_current)
        return;
    select(row);
    emit sigCustomLightItemHaveChanged(row->getUsingFlagIndex(), strCustomLightIndex, strCustomLightName);
}

void DCustomLightList::onModifyCustomLightItemNameIsEmpty() {
    emit sigMessage(QCoreApplication::translate("QObject", "Custom light name can't be empty"));
}

void DCustomLightList::onModifyCustomLightItemNameSuccess() {
    emit sigMessage(QCoreApplication::translate("QObject", "Modify custom light name successful"));
}

void DCustomLightList::onModifyCustomLightItemNameFailed() {
    emit sigMessage(QCoreApplication::translate("QObject", "Modify custom light name failed"));
}

void DCustomLightList::storeUsing(DCustomLightListItem* row, bool isUsing, int slot) {
    if (m_path.isEmpty())
        return;
    const QByteArray index = row->getIndex().toUtf8();
    const QByteArray status = (isUsing ? kUsing : kUnUsing).toUtf8();
    if (CDravikXML_ModifyProFileCustomLightNodeUsingStatus(m_path.constData(), m_index.constData(),
                                                           index.constData(), status.constData(), slot) != 0)
        qWarning() << "custom light" << row->getIndex() << "could not be stored as" << status << slot;
}

void DCustomLightList::onCustomLightUsingStatus(bool isUsing) {
    if (!isUsing) {
        qDebug().noquote() << "------------------------ *** isUsing == false *** ------------------------";
        return;
    }
    qDebug().noquote() << "------------------------ *** isUsing == true *** ------------------------";
    auto* ticking = qobject_cast<DCustomLightListItem*>(sender());
    if (!ticking || !m_rows.contains(ticking))
        return;
    select(ticking);
    QList<CustomLightSlots::Light> lights;
    for (DCustomLightListItem* r : m_rows)
        lights.append({r->getIndex(), r->getIsUsing() == kUsing, r->getUsingFlagIndex()});
    const CustomLightSlots::Move move =
        CustomLightSlots::tick(lights, int(m_rows.indexOf(ticking)), m_currentSlot);
    m_currentSlot = move.slot;
    for (int i : move.displaced) {
        DCustomLightListItem* displaced = m_rows[i];
        storeUsing(displaced, false, -1);
        displaced->setUsingChecked(false);
        displaced->setUsingFlagIndex(-1);
        displaced->setIsUsing(kUnUsing);
    }
    storeUsing(ticking, true, m_currentSlot);
    ticking->setUsingChecked(true);
    ticking->setUsingFlagIndex(m_currentSlot);
    ticking->setIsUsing(kUsing);
    emit sigCustomLightItemHaveChanged(m_currentSlot, ticking->getIndex(), QStringLiteral("CustomLight"));
    if (m_send)
        m_send(m_currentSlot);
}
