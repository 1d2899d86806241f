// Macro files for the editor's tests: a temporary folder, macro files written through the store,
// and short summaries of what a file holds.
#pragma once

#include "FullMacroFile.h"
#include "MacroEvent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace macrotest {

// A press of a key: its down and its up.
QList<MacroEvent> keyPress(int mark, int code, const QString& name, int downDelay = 0, int upDelay = 10);
QList<MacroEvent> mousePress(int mark, int downCode, int downDelay = 0, int upDelay = 10);

class MacroFolder {
public:
    MacroFolder();
    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    QString dir() const { return m_dir.path(); }
    // A fresh macro file holding the macros (index, name, events).
    QByteArray makeMacroFile(const QString& name, const QList<int>& indices) const;

private:
    QTemporaryDir m_dir;
};

void addEvents(const QByteArray& file, const QString& index, const QList<MacroEvent>& events);
// "index:name" of every macro.
QStringList macroList(const QByteArray& file);
// "mark:explain:code" of every event of a macro, "<unreadable>" when it cannot be read.
QStringList eventList(const QByteArray& file, const QString& index);
QByteArray fileBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace macrotest
