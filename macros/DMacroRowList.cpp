#include "DMacroRowList.h"

#include "DMacroListItem.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <limits>

DMacroRowList::DMacroRowList(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    setFocusPolicy(Qt::WheelFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(20);
}

DMacroRowList::~DMacroRowList() = default;

void DMacroRowList::reset(const MacroList& nodes) {
    for (DMacroListItem* row : m_shown + m_kept)
        release(row);
    m_shown.clear();
    m_kept.clear();
    m_nodes = nodes;
    m_current = -1;
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    layoutRows();
}

int DMacroRowList::positionOf(const QString& index) const {
    return m_nodes.positionOf(index);
}

int DMacroRowList::positionOfRow(const DMacroListItem* row) const {
    return m_places.value(row, -1);
}

void DMacroRowList::removeMacro(const QString& index) {
    const int from = positionOf(index);
    if (from < 0)
        return;
    m_nodes.removeAt(from);
    // The macros below move up; a row whose macro went shows none and goes back to the pool.
    const auto moved = [&](int place) { return place < from ? place : place > from ? place - 1 : -1; };
    m_current = moved(m_current);
    for (auto it = m_places.begin(); it != m_places.end(); ++it)
        it.value() = moved(it.value());
    updateScrollBar();
    layoutRows();
}

void DMacroRowList::setCurrent(int position) {
    m_current = position;
    // Only rows whose selection changes are restyled (setSelected skips the others).
    for (DMacroListItem* row : m_shown + m_kept)
        row->setSelected(position >= 0 && positionOfRow(row) == position);
}

DMacroListItem* DMacroRowList::rowAt(int position) const {
    if (position < 0)
        return nullptr;
    for (DMacroListItem* row : m_shown)
        if (positionOfRow(row) == position)
            return row;
    return nullptr;
}

void DMacroRowList::scrollToPosition(int position) {
    if (position < 0 || position >= m_nodes.size())
        return;
    QScrollBar* bar = verticalScrollBar();
    const int top = position * rowHeight;
    if (top < bar->value())
        bar->setValue(top);
    else if (top + rowHeight > bar->value() + viewport()->height())
        bar->setValue(top + rowHeight - viewport()->height());
}

bool DMacroRowList::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        m_sized = true;
        updateScrollBar();
        layoutRows();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void DMacroRowList::scrollContentsBy(int, int) {
    layoutRows();
}

void DMacroRowList::updateScrollBar() {
    QScrollBar* bar = verticalScrollBar();
    const int height = viewport()->height();
    // Past 46 million macros the pixels would not fit an int; the store reads far fewer.
    const qint64 total = qint64(m_nodes.size()) * rowHeight;
    bar->setRange(0, int(qBound<qint64>(0, total - height, std::numeric_limits<int>::max())));
    bar->setPageStep(height);
}

void DMacroRowList::layoutRows() {
    const int value = verticalScrollBar()->value();
    const int first = value / rowHeight;
    const int offset = -(value % rowHeight);
    const int width = viewport()->width();
    // Before the list is first laid out its height is not known yet: a first screen's worth then.
    const int height = m_sized ? viewport()->height() : firstScreenRows * rowHeight;
    const int inSight = qMin(int(m_nodes.size()) - first, height / rowHeight + 2);

    // Rows whose macro stays in sight keep it; the others are free for the macros that came in.
    QList<DMacroListItem*> bound = m_shown + m_kept;
    m_shown.clear();
    m_kept.clear();
    QVector<DMacroListItem*> placed(qMax(inSight, 0), nullptr);
    for (DMacroListItem* row : qAsConst(bound)) {
        const int place = positionOfRow(row);
        if (place >= first && place - first < placed.size() && placed[place - first] == nullptr) {
            placed[place - first] = row;
        } else if (row->isRenaming() && place >= 0) {
            row->hide();
            m_kept.append(row);
        } else {
            release(row);
        }
    }
    for (int i = 0; i < placed.size(); ++i) {
        DMacroListItem* row = placed[i];
        if (row == nullptr) {
            const MacroNode node = m_nodes.at(first + i);
            row = takeFreeRow();
            row->setMacro(node.index, node.name);
            m_places.insert(row, first + i);
            row->setSelected(first + i == m_current);
            placed[i] = row;
        }
        row->setGeometry(0, offset + i * rowHeight, width, rowHeight);
        row->show();
        m_shown.append(row);
    }
}

DMacroListItem* DMacroRowList::takeFreeRow() {
    if (!m_free.isEmpty())
        return m_free.takeLast();
    auto* row = new DMacroListItem(viewport());
    connect(row, &DMacroListItem::sigModifyMacroItemNameSuccess, this, &DMacroRowList::onRowRenamed);
    emit sigRowBuilt(row);
    return row;
}

void DMacroRowList::release(DMacroListItem* row) {
    if (row->isRenaming())
        row->on_pushButton_Cancel_clicked();
    row->hide();
    m_places.remove(row);
    m_free.append(row);
}

void DMacroRowList::onRowRenamed() {
    // The list keeps the stored name for when a row is given the macro again. The store renames
    // the first macro with the index: where the file holds the index twice and the row showed the
    // second, the first takes the name and the row shows its own macro's again.
    auto* row = qobject_cast<DMacroListItem*>(sender());
    if (row == nullptr)
        return;
    const int renamed = positionOf(row->macroIndexText());
    if (renamed < 0)
        return;
    m_nodes.setName(renamed, row->macroNameText());
    for (DMacroListItem* other : m_shown + m_kept) {
        const int place = positionOfRow(other);
        if (place >= 0 && (other == row || place == renamed))
            other->setMacro(m_nodes.indexTextAt(place), m_nodes.nameAt(place));
    }
}

DMacroListItem* DMacroRowList::rowHolding(const QWidget* widget) const {
    for (DMacroListItem* row : m_shown)
        if (widget != nullptr && (widget == row || row->isAncestorOf(widget)))
            return row;
    return nullptr;
}

bool DMacroRowList::focusNextPrevChild(bool next) {
    // Tab walks the rows' menu buttons in the list's order, scrolling the next into sight, and at
    // either end leaves the list. The rows' own order among Qt's focus chain is the order they were
    // built in, which says nothing once they have been given other macros.
    QWidget* focus = QApplication::focusWidget();
    DMacroListItem* row = rowHolding(focus);
    if (row == nullptr)
        return QAbstractScrollArea::focusNextPrevChild(next);
    const int target = positionOfRow(row) + (next ? 1 : -1);
    if (target >= 0 && target < m_nodes.size()) {
        scrollToPosition(target);
        if (DMacroListItem* to = rowAt(target)) {
            to->pushButton_MacroOperate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Out of the list: the first widget along the chain that is not in it and takes Tab.
    for (QWidget* w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (viewport()->isAncestorOf(w) || w == viewport() || w == this)
            continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            w->window() == window()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}
