#include "DMacroRowList.h"

#include "DMacroListItem.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

DMacroRowList::DMacroRowList(QScrollArea* area, QVBoxLayout* layout, QObject* parent)
    : QObject(parent), m_area(area), m_contents(area->widget()), m_layout(layout),
      m_sliceTimer(new QTimer(this)) {
    m_sliceTimer->setInterval(0);
    connect(m_sliceTimer, &QTimer::timeout, this, [this] { buildUpTo(m_rows.size() + rowsPerSlice); });
    connect(m_area->verticalScrollBar(), &QScrollBar::valueChanged, this, &DMacroRowList::ensureVisibleRows);
    m_contents->installEventFilter(this);
}

DMacroRowList::~DMacroRowList() {
    if (m_contents)
        m_contents->removeEventFilter(this);
}

void DMacroRowList::reset(const QList<MacroNode>& nodes) {
    m_sliceTimer->stop();
    for (DMacroListItem* row : qAsConst(m_rows)) {
        row->hide();
        row->deleteLater();
    }
    m_rows.clear();
    m_nodes = nodes;
    sizeSpacer();
    buildUpTo(firstScreenRows);
    if (!isComplete())
        m_sliceTimer->start();
}

void DMacroRowList::removeRow(DMacroListItem* row) {
    const int position = m_rows.indexOf(row);
    if (position < 0)
        return;
    m_rows.removeAt(position);
    m_nodes.removeAt(position);
    row->hide();
    row->deleteLater();
    for (int i = position; i < m_rows.size(); ++i)
        place(i);
    sizeSpacer();
}

void DMacroRowList::buildUpTo(int count) {
    count = qMin(count, int(m_nodes.size()));
    QWidget* contents = m_contents;
    while (m_rows.size() < count) {
        const MacroNode& node = m_nodes.at(m_rows.size());
        auto* row = new DMacroListItem(contents);
        row->setMacro(node.index, node.name);
        m_rows.append(row);
        place(m_rows.size() - 1);
        row->show();
        emit sigRowBuilt(row);
    }
    if (isComplete())
        m_sliceTimer->stop();
}

void DMacroRowList::ensureVisibleRows(int scrollValue) {
    const int bottom = scrollValue + m_area->viewport()->height();
    buildUpTo(bottom / rowHeight + 2);
}

void DMacroRowList::place(int position) {
    m_rows.at(position)->setGeometry(0, position * rowHeight, m_contents->width(), rowHeight);
}

bool DMacroRowList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_contents.data() && event->type() == QEvent::Resize)
        for (int i = 0; i < m_rows.size(); ++i)
            place(i);
    return QObject::eventFilter(watched, event);
}

void DMacroRowList::sizeSpacer() {
    QSpacerItem* spacer =
        m_layout->count() > 0 ? m_layout->itemAt(m_layout->count() - 1)->spacerItem() : nullptr;
    if (spacer == nullptr)
        return;
    // The rows lie over the list's one spacer, which holds the room of every macro, built or not,
    // so the scroll bar reads the whole list.
    spacer->changeSize(20, m_nodes.size() * rowHeight, QSizePolicy::Minimum,
                       m_nodes.isEmpty() ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    m_layout->invalidate();
}
