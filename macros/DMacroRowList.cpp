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
    m_current.clear();
    updateScrollBar();
    verticalScrollBar()->setValue(0);
    layoutRows();
}

int DMacroRowList::positionOf(const QString& index) const {
    return m_nodes.positionOf(index);
}

void DMacroRowList::removeMacro(const QString& index) {
    const int position = positionOf(index);
    if (position < 0)
        return;
    m_nodes.removeAt(position);
    if (m_current == index)
        m_current.clear();
    updateScrollBar();
    layoutRows();
}

void DMacroRowList::setCurrent(const QString& index) {
    m_current = index;
    // Only rows whose selection changes are restyled (setSelected skips the others).
    for (DMacroListItem* row : m_shown + m_kept)
        row->setSelected(!index.isEmpty() && row->macroIndexText() == index);
}

DMacroListItem* DMacroRowList::rowOf(const QString& index) const {
    if (index.isEmpty())
        return nullptr;
    for (DMacroListItem* row : m_shown)
        if (row->macroIndexText() == index)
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
    for (int i = 0; i < placed.size(); ++i) {
        const QString index = m_nodes.indexTextAt(first + i);
        const auto at = std::find_if(bound.begin(), bound.end(), [&](const DMacroListItem* row) {
            return row->macroIndexText() == index;
        });
        if (at != bound.end()) {
            placed[i] = *at;
            bound.erase(at);
        }
    }
    for (DMacroListItem* row : qAsConst(bound)) {
        if (row->isRenaming() && positionOf(row->macroIndexText()) >= 0) {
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
            row->setSelected(!m_current.isEmpty() && node.index == m_current);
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
    m_free.append(row);
}

void DMacroRowList::onRowRenamed() {
    // The row shows the stored name; the list keeps it for when the row is given another macro.
    auto* row = qobject_cast<DMacroListItem*>(sender());
    if (row == nullptr)
        return;
    const int position = positionOf(row->macroIndexText());
    if (position >= 0)
        m_nodes.setName(position, row->macroNameText());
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
    const int target = positionOf(row->macroIndexText()) + (next ? 1 : -1);
    if (target >= 0 && target < m_nodes.size()) {
        scrollToPosition(target);
        if (DMacroListItem* to = rowOf(m_nodes.indexTextAt(target))) {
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
