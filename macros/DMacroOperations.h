// The operations on the macro file behind the editor's macro list: the list itself, add, delete,
// clear, import and export, and the rules for new indices and names. Each reports what happened as
// a result whose notice text the editor shows; every result follows what the store did. The
// questions come from an injected DMacroDialogs. No widgets; GUI thread only.
#pragma once

#include "DExportFailure.h"
#include "MacroImportCheck.h"
#include "MacroList.h"

#include <QByteArray>
#include <QList>
#include <QString>

class DMacroDialogs;

class DMacroOperations {
public:
    enum class Result {
        Added,
        AddFailed,
        Deleted,
        DeleteFailed,
        Cleared,
        ClearFailed,
        Imported,
        ImportRefused, // the file failed its check; importVerdict() says why
        ImportFailed,
        ImportCancelled,
        FileFull,          // add or import refused: the macro file would pass the size the store reads
        DeleteAtSizeLimit, // delete refused: the file is at that size and could not be written smaller

        Exported,
        ExportFailed,
        ExportNoFolder,
        ExportCancelled,
    };

    // Names are kept to what a record field of 64 bytes holds.
    static constexpr int maxNameBytes = 63;

    // macroFile: local 8-bit path; userConfigDir: the folder of the program's store files.
    DMacroOperations(QByteArray macroFile, QString userConfigDir);

    void setDialogs(DMacroDialogs* dialogs) { m_dialogs = dialogs; }
    void setDesktopPath(const QString& path) { m_desktopPath = path; }

    // The index Add gives: the first gap of the ascending list (1 when it does not start at 1),
    // else one past the last.
    static int firstFreeIndex(const QList<int>& ascending);
    // The index Import gives: one past the highest, 1 for an empty list.
    static int indexAfterLast(const QList<int>& ascending);
    // A name cut to maxNameBytes of UTF-8 without splitting a character.
    static QString cappedName(const QString& name);

    // A macro file written elsewhere may hold one index twice, and the store reaches a macro by its
    // index, so every later macro of a repeated index is given an index of its own (the first keeps
    // it: a key bound to the index plays that one) in one write, and each is logged. False, and
    // logged, when the file holds a repeated index still (it could not be read or written).
    static bool giveRepeatedIndicesTheirOwn(const QByteArray& macroFile);

    // The macros of the file, ascending by index; empty when the file cannot be read.
    MacroList macros() const;
    QList<int> indices() const;

    Result add(QString* createdIndex = nullptr);
    Result remove(const QString& index);
    // The macro keeps its index and its stored name and holds no events; one store write.
    Result clear(const QString& index);
    // Asks for a file, checks it completely, then adds its last macro as "Macro<n>" with n one past
    // the highest index, in one store write.
    Result importMacro(QString* createdIndex = nullptr);
    // Asks for a folder and writes the macro into "<folder>/<cleaned name>.xml" under its index, in
    // one write: a failure leaves no file, or the file it was to replace as it was.
    Result exportMacro(const QString& index, const QString& name);

    MacroImportCheck::Verdict importVerdict() const { return m_importVerdict; }
    // Why the last export that failed to write could not.
    DExportFailure::Reason exportFailure() const { return m_exportFailure; }
    // The toast text of a result (empty for results that say nothing), translated in "QObject".
    QString noticeText(Result result) const;
    // The toast text of a macro-file write that just failed: why, when the file is full, else
    // failure.
    static QString failureText(const QString& failure);
    // The notices of a refused import and of a failed export, each with its reason.
    static QString importRefusedText(MacroImportCheck::Verdict verdict);
    static QString exportFailedText(DExportFailure::Reason reason);

    const QByteArray& macroFile() const { return m_macroFile; }

private:
    QByteArray m_macroFile;
    QString m_userConfigDir;
    QString m_desktopPath;
    DMacroDialogs* m_dialogs = nullptr;
    MacroImportCheck::Verdict m_importVerdict = MacroImportCheck::Verdict::Ok;
    DExportFailure::Reason m_exportFailure = DExportFailure::Reason::NotWritten;
};
