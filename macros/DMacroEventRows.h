// The rows of the shown macro's events in the editor's event list, one per event, placed in the
// list's layout above its closing spacer. A long macro's rows take a while to build, so rows that
// leave the list are kept and given out again for the next macro shown. A new row is announced
// once, so its owner connects it.
#pragma once

#include <QList>
#include <QObject>

class DCatchKeyAndMouseItem;
class QVBoxLayout;
class QWidget;
struct MacroEvent;

class DMacroEventRows : public QObject {
    Q_OBJECT
public:
    // contents: the widget the rows belong to; layout: its layout, rows then one trailing spacer.
    DMacroEventRows(QWidget* contents, QVBoxLayout* layout, QObject* parent = nullptr);

    // A row showing event at position index of the list (the end: before the spacer).
    DCatchKeyAndMouseItem* insert(const MacroEvent& event, int index);
    DCatchKeyAndMouseItem* append(const MacroEvent& event);
    // The row leaves the list for the pool; it may be the sender of the signal being handled.
    void release(DCatchKeyAndMouseItem* row);
    // Every row leaves the list; the spacer stays.
    void clear();
    void move(DCatchKeyAndMouseItem* row, int to);

    DCatchKeyAndMouseItem* rowAt(int index) const;
    int indexOf(DCatchKeyAndMouseItem* row) const;
    // The rows shown, in display order.
    QList<DCatchKeyAndMouseItem*> inOrder() const;
    // The rows shown, in the order they were given out.
    const QList<DCatchKeyAndMouseItem*>& rows() const { return m_shown; }

signals:
    void sigRowMade(DCatchKeyAndMouseItem* row);

private:
    QWidget* m_contents;
    QVBoxLayout* m_layout;
    QList<DCatchKeyAndMouseItem*> m_shown;
    // Rows not shown now, kept for the next macro shown.
    QList<DCatchKeyAndMouseItem*> m_pool;
};
