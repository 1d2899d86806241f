// The macro rows of the editor's list. A macro file may hold a thousand macros, and a thousand rows
// of widgets take far longer to build and lay out than opening the editor may: the rows of the
// first screen are built at once, the rest a slice per turn of the event loop (and at once as far
// as the user scrolls ahead). The rows are placed by hand over the list's spacer, which already
// holds the room of every macro, so a new slice lays out nothing else and the scroll bar reads the
// whole list from the start. Rows are built in file order; each new row is announced so its owner
// connects it.
#pragma once

#include "DMacroOperations.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class DMacroListItem;
class QScrollArea;
class QTimer;
class QVBoxLayout;

class DMacroRowList : public QObject {
    Q_OBJECT
public:
    static constexpr int rowHeight = 46;
    static constexpr int firstScreenRows = 16;
    static constexpr int rowsPerSlice = 8;

    // layout: the list's layout, rows then one trailing spacer, inside area's widget.
    DMacroRowList(QScrollArea* area, QVBoxLayout* layout, QObject* parent = nullptr);
    // Takes its filter off the area's contents, which may outlive it.
    ~DMacroRowList() override;

    // Drops every row (deferred deletion) and starts on a new list of macros.
    void reset(const QList<MacroNode>& nodes);
    // The rows built so far, in display order.
    const QList<DMacroListItem*>& rows() const { return m_rows; }
    int macroCount() const { return m_nodes.size(); }
    bool isComplete() const { return m_rows.size() == m_nodes.size(); }
    // Takes a row and its macro out of the list; the row is deleted later.
    void removeRow(DMacroListItem* row);
    // Builds whatever is left now.
    void buildAll() { buildUpTo(m_nodes.size()); }

signals:
    void sigRowBuilt(DMacroListItem* row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUpTo(int count);
    void ensureVisibleRows(int scrollValue);
    void place(int position);
    void sizeSpacer();

    QScrollArea* m_area;
    // The area's contents, which the rows lie on. Kept apart from the area: the filter on it runs
    // while the area is destroyed and its children go, when nothing of the area may be called.
    QPointer<QWidget> m_contents;
    QVBoxLayout* m_layout;
    QTimer* m_sliceTimer;
    QList<MacroNode> m_nodes;
    QList<DMacroListItem*> m_rows;
};
