#include "DMacroOperations.h"

#include "DMacroDialogs.h"
#include "MacroExportTarget.h"
#include "SentenceText.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

QString fileFullText() {
    return text(QT_TRANSLATE_NOOP("QObject", "The macro file is full: delete macros you no longer need"));
}

// A failed write's result: the store says whether the file was full.
DMacroOperations::Result failedWrite(DMacroOperations::Result failure) {
    return CDravikXML_LastWriteTooLarge() == 1 ? DMacroOperations::Result::FileFull : failure;
}

QString verdictText(MacroImportCheck::Verdict verdict) {
    using V = MacroImportCheck::Verdict;
    switch (verdict) {
    case V::PathTooLong:
        return text(QT_TRANSLATE_NOOP("QObject", "The file path is too long"));
    case V::TooLarge:
        return text(QT_TRANSLATE_NOOP("QObject", "The file is too large"));
    case V::NotAMacroFile:
        return text(QT_TRANSLATE_NOOP("QObject", "The file is not a macro file"));
    case V::NoMacro:
        return text(QT_TRANSLATE_NOOP("QObject", "The file holds no macro"));
    case V::TooManyEvents:
        return text(QT_TRANSLATE_NOOP("QObject", "The macro holds more than 40 events"));
    case V::BadEvent:
        return text(QT_TRANSLATE_NOOP("QObject", "The macro holds a damaged event"));
    case V::UnknownCode:
        return text(QT_TRANSLATE_NOOP("QObject", "The macro holds a key or button the keyboard cannot play"));
    case V::UnpairedEvent:
        return text(QT_TRANSLATE_NOOP("QObject", "The macro holds a press without its release"));
    case V::Ok:
        break;
    }
    return QString();
}

} // namespace

DMacroOperations::DMacroOperations(QByteArray macroFile, QString userConfigDir)
    : m_macroFile(std::move(macroFile)), m_userConfigDir(std::move(userConfigDir)) {}

int DMacroOperations::firstFreeIndex(const QList<int>& ascending) {
    if (ascending.isEmpty() || ascending.first() != 1)
        return 1;
    for (int i = 1; i < ascending.size(); ++i)
        if (ascending[i] - ascending[i - 1] > 1)
            return ascending[i - 1] + 1;
    return ascending.last() + 1;
}

int DMacroOperations::indexAfterLast(const QList<int>& ascending) {
    return ascending.isEmpty() ? 1 : ascending.last() + 1;
}

QString DMacroOperations::cappedName(const QString& name) {
    QByteArray bytes = name.toUtf8();
    if (bytes.size() <= maxNameBytes)
        return name;
    int n = maxNameBytes;
    while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80)
        --n;
    return QString::fromUtf8(bytes.left(n));
}

bool DMacroOperations::giveRepeatedIndicesTheirOwn(const QByteArray& macroFile) {
    if (macroFile.isEmpty())
        return true;
    std::vector<macroIndexChange> changes;
    if (CDravikXML_GiveRepeatedMacroIndicesTheirOwn(macroFile.constData(), &changes) != 0) {
        qWarning().noquote()
            << "---------- *** [Macro file] macros that share an index could not be given their "
               "own, the file could not be read or written:"
            << QFile::decodeName(macroFile) << "*** ----------";
        return false;
    }
    for (const macroIndexChange& change : changes)
        qInfo().noquote() << QStringLiteral(
                                 "---------- *** [Macro file] \"%1\" shared index %2 with an earlier "
                                 "macro and now has index %3 *** ----------")
                                 .arg(QString::fromStdString(change.name),
                                      QString::fromStdString(change.oldIndex),
                                      QString::fromStdString(change.newIndex));
    return true;
}

MacroList DMacroOperations::macros() const {
    return MacroList::read(m_macroFile);
}

QList<int> DMacroOperations::indices() const {
    return macros().indices();
}

DMacroOperations::Result DMacroOperations::add(QString* createdIndex) {
    const int index = firstFreeIndex(indices());
    const QByteArray indexText = QByteArray::number(index);
    const QByteArray name = "Macro" + indexText;
    if (CDravikXML_CreateMacroXmlParentNode(m_macroFile.constData(), indexText.constData(),
                                            name.constData()) != 0)
        return failedWrite(Result::AddFailed);
    if (createdIndex)
        *createdIndex = QString::fromLatin1(indexText);
    return Result::Added;
}

DMacroOperations::Result DMacroOperations::remove(const QString& index) {
    if (CDravikXML_DeleteMacroNode(m_macroFile.constData(), index.toLatin1().constData()) == 0)
        return Result::Deleted;
    return CDravikXML_LastWriteTooLarge() == 1 ? Result::DeleteAtSizeLimit : Result::DeleteFailed;
}

DMacroOperations::Result DMacroOperations::clear(const QString& index) {
    // One write that keeps the name the store holds: a rename made since the macro was selected
    // must survive, and a failed write must leave the events where they were.
    return CDravikXML_ReplaceMacro(m_macroFile.constData(), index.toLatin1().constData(), nullptr, {}) == 0
               ? Result::Cleared
               : Result::ClearFailed;
}

DMacroOperations::Result DMacroOperations::importMacro(QString* createdIndex) {
    const QString file = m_dialogs ? m_dialogs->importFile(m_desktopPath) : QString();
    if (file.isEmpty())
        return Result::ImportCancelled;
    const MacroImportCheck::Result read = MacroImportCheck::readLastMacro(file);
    m_importVerdict = read.verdict;
    if (read.verdict != MacroImportCheck::Verdict::Ok) {
        qDebug() << "---------- *** [Macro import] refused *** ----------" << file
                 << verdictText(read.verdict);
        return Result::ImportRefused;
    }
    const QByteArray indexText = QByteArray::number(indexAfterLast(indices()));
    const QByteArray name = "Macro" + indexText;
    if (CDravikXML_ReplaceMacro(m_macroFile.constData(), indexText.constData(), name.constData(),
                                MacroEvent::toRecords(read.events)) != 0)
        return failedWrite(Result::ImportFailed);
    if (createdIndex)
        *createdIndex = QString::fromLatin1(indexText);
    return Result::Imported;
}

DMacroOperations::Result DMacroOperations::exportMacro(const QString& index, const QString& name) {
    const QString folder = m_dialogs ? m_dialogs->exportDirectory(m_desktopPath) : QString();
    if (folder.isEmpty())
        return Result::ExportNoFolder;
    const QString target = MacroExportTarget::pathFor(folder, name);
    const MacroExportTarget::Verdict verdict =
        MacroExportTarget::check(target, m_userConfigDir, QString::fromLocal8Bit(m_macroFile));
    if (verdict != MacroExportTarget::Verdict::Ok) {
        qDebug() << "---------- *** [Macro export] target refused *** ----------" << target;
        m_exportFailure = verdict == MacroExportTarget::Verdict::PathTooLong
                              ? DExportFailure::Reason::PathTooLong
                              : DExportFailure::Reason::OwnStoreFile;
        return Result::ExportFailed;
    }
    if (QFileInfo::exists(target) && !(m_dialogs && m_dialogs->confirmReplace(target)))
        return Result::ExportCancelled;
    const QByteArray indexText = index.toLatin1();
    std::list<keyOrMouseEventInfo> records;
    if (!CDravikXML_SelectAllKeyOrMouseEvent(m_macroFile.constData(), indexText.constData(), &records)) {
        m_exportFailure = DExportFailure::Reason::NotWritten;
        return Result::ExportFailed;
    }
    const QByteArray local = target.toLocal8Bit();
    const QByteArray exportedName = "Macro" + indexText;
    // One write of the whole file: the chosen folder ends with the export or as it was.
    if (CDravikXML_CreateMacroFile(local.constData(), indexText.constData(), exportedName.constData(),
                                   records) != 0) {
        m_exportFailure = DExportFailure::fromError(CDravikXML_LastWriteError());
        return Result::ExportFailed;
    }
    return Result::Exported;
}

QString DMacroOperations::failureText(const QString& failure) {
    return CDravikXML_LastWriteTooLarge() == 1 ? fileFullText() : failure;
}

QString DMacroOperations::importRefusedText(MacroImportCheck::Verdict verdict) {
    return text(QT_TRANSLATE_NOOP("QObject", "Import macro failed: %1"))
        .arg(SentenceText::name(verdictText(verdict)));
}

QString DMacroOperations::exportFailedText(DExportFailure::Reason reason) {
    return text(QT_TRANSLATE_NOOP("QObject", "Export macro failed: %1"))
        .arg(SentenceText::name(DExportFailure::text(reason)));
}

QString DMacroOperations::noticeText(Result result) const {
    switch (result) {
    case Result::Added:
        return text(QT_TRANSLATE_NOOP("QObject", "Add macro successful"));
    case Result::AddFailed:
        return text(QT_TRANSLATE_NOOP("QObject", "Add macro failed"));
    case Result::Deleted:
        return text(QT_TRANSLATE_NOOP("QObject", "Delete macro successful"));
    case Result::DeleteFailed:
        return text(QT_TRANSLATE_NOOP("QObject", "Delete macro failed"));
    case Result::DeleteAtSizeLimit:
        return text(QT_TRANSLATE_NOOP("QObject", "Delete macro failed: the macro file is at its size limit"));
    case Result::Cleared:
        return text(QT_TRANSLATE_NOOP("QObject", "Clear record macro successful"));
    case Result::ClearFailed:
        return text(QT_TRANSLATE_NOOP("QObject", "Clear record macro failed"));
    case Result::Imported:
        return text(QT_TRANSLATE_NOOP("QObject", "Import macro successful"));
    case Result::ImportRefused:
        return importRefusedText(m_importVerdict);
    case Result::ImportFailed:
        return text(QT_TRANSLATE_NOOP("QObject", "Import macro failed"));
    case Result::Exported:
        return text(QT_TRANSLATE_NOOP("QObject", "Export macro successful"));
    case Result::ExportFailed:
        return exportFailedText(m_exportFailure);
    case Result::ExportNoFolder:
        return text(QT_TRANSLATE_NOOP("QObject", "Please select save directory first"));
    case Result::FileFull:
        return fileFullText();
    case Result::ImportCancelled:
    case Result::ExportCancelled:
        break;
    }
    return QString();
}
