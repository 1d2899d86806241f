// The macros of a macro file, ascending by index. A file at the size the store reads holds some
// 400,000 macros, and a pair of strings for each would cost more than the store's own parsed copy of
// the file: the list keeps the indices in one array and the names' UTF-8 end to end in another, and
// makes a macro's strings only when it is asked for one. Copies share their data until one changes.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

struct MacroNode {
    QString index; // decimal text
    QString name;
};

class MacroList {
public:
    // The macros of a macro file (local 8-bit path) as the store lists them: ascending by index,
    // with a repeated index as often as the file holds it. Empty when the file cannot be read.
    static MacroList read(const QByteArray& macroFile);
    // The list without the later macros of an index already listed: a binding names a macro by
    // its index, so only the first of them can be bound.
    MacroList withoutRepeatedIndices() const;

    // Adds a macro at the end; its index is not below the last one's.
    void append(int index, const char* nameUtf8, int nameBytes);
    int size() const { return m_indices.size(); }
    bool isEmpty() const { return m_indices.isEmpty(); }

    MacroNode at(int position) const;
    int indexAt(int position) const { return m_indices.at(position); }
    QString indexTextAt(int position) const;
    QString nameAt(int position) const;
    QList<int> indices() const;

    // The place of the first macro with the index (decimal text), -1 when none has it.
    int positionOf(const QString& index) const;
    void removeAt(int position);
    void setName(int position, const QString& name);
    // Gives back the room kept for appending.
    void squeeze();

private:
    int nameStart(int position) const { return position == 0 ? 0 : m_nameEnds.at(position - 1); }

    QVector<int> m_indices;
    QVector<int> m_nameEnds; // where each name ends in m_names
    QByteArray m_names;
};
