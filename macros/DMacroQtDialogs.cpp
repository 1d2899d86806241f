#include "DMacroQtDialogs.h"

#include "DQuestionDialog.h"
#include "SentenceText.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QString text(const char* source) {
    return QCoreApplication::translate("QObject", source);
}

} // namespace

DMacroQtDialogs::DMacroQtDialogs(QWidget* parent) : m_parent(parent) {}

QString DMacroQtDialogs::exportDirectory(const QString& startDir) {
    return QFileDialog::getExistingDirectory(m_parent, text(QT_TRANSLATE_NOOP("QObject", "Save directory")),
                                             startDir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DMacroQtDialogs::importFile(const QString& startDir) {
    return QFileDialog::getOpenFileName(m_parent, text(QT_TRANSLATE_NOOP("QObject", "Open macro file")),
                                        startDir, text(QT_TRANSLATE_NOOP("QObject", "Macro files(*.xml)")));
}

QString DMacroQtDialogs::replaceQuestion(const QString& filePath) {
    return text(QT_TRANSLATE_NOOP("QObject", "The file %1 already exists. Replace it?"))
        .arg(SentenceText::path(filePath));
}

bool DMacroQtDialogs::confirmReplace(const QString& filePath) {
    return ask(replaceQuestion(filePath), text(QT_TRANSLATE_NOOP("QObject", "Yes")),
               text(QT_TRANSLATE_NOOP("QObject", "No")));
}

bool DMacroQtDialogs::confirmLoss(const QString& question, const QString& action) {
    return ask(question, action, text(QT_TRANSLATE_NOOP("QObject", "Cancel")));
}

bool DMacroQtDialogs::ask(const QString& question, const QString& yesText, const QString& noText) {
    DQuestionDialog box(text(QT_TRANSLATE_NOOP("QObject", "Tip")), question, yesText, noText, m_parent);
    return box.ask();
}
