// The editor's macro list. A macro file at the size the store reads holds some 400,000 macros, and a
// row of widgets costs tens of kilobytes: the list keeps the macros as plain records and builds rows
// only for what is in sight, a screen and a row or two. As the list scrolls, rows whose macro left
// the view are given the macros that came into it; a row whose name is being edited keeps its macro
// (hidden while out of sight) until the edit ends. The scroll bar counts every macro in pixels, so
// the list needs no widget as tall as the whole list (which Qt could not make past 16,777,215 pixels).
// Each new row is announced once, so its owner connects it; its requests carry the macro's index.
// A file written elsewhere may hold one index twice, so a row and the current macro are known by
// their place in the list, never by the index.
#pragma once

#include "DMacroOperations.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

class DMacroListItem;

class DMacroRowList : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int rowHeight = 46;
    // The rows made for a list that has not been laid out yet (more than the editor's list shows).
    static constexpr int firstScreenRows = 16;

    explicit DMacroRowList(QWidget* parent = nullptr);
    ~DMacroRowList() override;

    // Starts on a new list of macros, with the view at its top and nothing current. A rename in
    // progress ends unsaved, as its row goes back to the pool.
    void reset(const MacroList& nodes);
    int macroCount() const { return m_nodes.size(); }
    MacroNode macroAt(int position) const { return m_nodes.at(position); }
    // The place of the first macro with the index, -1 when none has it.
    int positionOf(const QString& index) const;
    // The place of the macro the row shows (in sight, or out of it while its name is edited), -1
    // for a row that shows none.
    int positionOfRow(const DMacroListItem* row) const;
    // Takes the first macro with the index out of the list, as the store deletes it.
    void removeMacro(const QString& index);

    // The current macro by its place, its row shown selected (-1: none).
    void setCurrent(int position);
    int currentPosition() const { return m_current; }

    // The rows in sight, top to bottom.
    const QList<DMacroListItem*>& rows() const { return m_shown; }
    // The row that shows the macro at the place, or null while it is out of sight.
    DMacroListItem* rowAt(int position) const;
    // Scrolls as little as brings the macro's row whole into sight.
    void scrollToPosition(int position);

signals:
    void sigRowBuilt(DMacroListItem* row);

protected:
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

private:
    void updateScrollBar();
    void layoutRows();
    DMacroListItem* takeFreeRow();
    void release(DMacroListItem* row);
    void onRowRenamed();
    DMacroListItem* rowHolding(const QWidget* widget) const;

    MacroList m_nodes;
    int m_current = -1;
    bool m_sized = false;                       // the viewport has had its first size
    QList<DMacroListItem*> m_shown;             // bound and in sight, top to bottom
    QList<DMacroListItem*> m_kept;              // bound, out of sight, their name being edited
    QList<DMacroListItem*> m_free;              // hidden, for the next macro that comes into sight
    QHash<const DMacroListItem*, int> m_places; // the place each bound row shows
};
