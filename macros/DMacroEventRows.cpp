#include "DMacroEventRows.h"

#include "DCatchKeyAndMouseItem.h"
#include "MacroEvent.h"

#include <QVBoxLayout>

DMacroEventRows::DMacroEventRows(QWidget* contents, QVBoxLayout* layout, QObject* parent)
    : QObject(parent), m_contents(contents), m_layout(layout) {}

DCatchKeyAndMouseItem* DMacroEventRows::insert(const MacroEvent& event, int index) {
    DCatchKeyAndMouseItem* row = nullptr;
    if (!m_pool.isEmpty()) {
        row = m_pool.takeLast();
        row->reuse(event.markNum);
    } else {
        row = new DCatchKeyAndMouseItem(event.markNum, m_contents);
        emit sigRowMade(row);
    }
    row->setData(event.delay, event.type, event.keyCode, event.codeName, event.operateExplain);
    m_layout->insertWidget(index, row);
    row->show();
    m_shown.append(row);
    return row;
}

DCatchKeyAndMouseItem* DMacroEventRows::append(const MacroEvent& event) {
    return insert(event, m_layout->count() - 1);
}

void DMacroEventRows::release(DCatchKeyAndMouseItem* row) {
    m_layout->removeWidget(row);
    m_shown.removeOne(row);
    row->hide();
    m_pool.append(row);
}

void DMacroEventRows::clear() {
    for (int i = m_layout->count() - 1; i >= 0; --i)
        if (auto* row = qobject_cast<DCatchKeyAndMouseItem*>(m_layout->itemAt(i)->widget()))
            release(row);
    m_shown.clear();
}

void DMacroEventRows::move(DCatchKeyAndMouseItem* row, int to) {
    m_layout->removeWidget(row);
    m_layout->insertWidget(to, row);
}

DCatchKeyAndMouseItem* DMacroEventRows::rowAt(int index) const {
    QLayoutItem* item = m_layout->itemAt(index);
    return item ? qobject_cast<DCatchKeyAndMouseItem*>(item->widget()) : nullptr;
}

int DMacroEventRows::indexOf(DCatchKeyAndMouseItem* row) const {
    return m_layout->indexOf(row);
}

QList<DCatchKeyAndMouseItem*> DMacroEventRows::inOrder() const {
    QList<DCatchKeyAndMouseItem*> rows;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto* row = qobject_cast<DCatchKeyAndMouseItem*>(m_layout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}
