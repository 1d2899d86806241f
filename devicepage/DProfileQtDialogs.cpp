#include "DProfileQtDialogs.h"

#include "DQuestionDialog.h"
#include "SentenceText.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// Texts reach this through QT_TRANSLATE_NOOP, so the catalogues list them under the page.
QString pageText(const char* text) {
    return QCoreApplication::translate("DDevicePage", text);
}

// A Yes/No question whose only "yes" is the Yes button: Escape and the window's close button
// answer No.
bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    DQuestionDialog box(title, text, pageText(QT_TRANSLATE_NOOP("DDevicePage", "Yes")),
                        pageText(QT_TRANSLATE_NOOP("DDevicePage", "No")), parent);
    box.setYesDefault(true);
    return box.ask();
}

} // namespace

DProfileQtDialogs::DProfileQtDialogs(QWidget* parent) : m_parent(parent) {}

QString DProfileQtDialogs::exportDirectory(const QString& startDir) {
    return QFileDialog::getExistingDirectory(
        m_parent, pageText(QT_TRANSLATE_NOOP("DDevicePage", "Save directory")), startDir,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DProfileQtDialogs::importFile(const QString& startDir) {
    return QFileDialog::getOpenFileName(
        m_parent, pageText(QT_TRANSLATE_NOOP("DDevicePage", "Open profile file")), startDir,
        pageText(QT_TRANSLATE_NOOP("DDevicePage", "Profile files(*.xml)")));
}

bool DProfileQtDialogs::confirmReset() {
    return askYesNo(m_parent, pageText(QT_TRANSLATE_NOOP("DDevicePage", "Tip")),
                    pageText(QT_TRANSLATE_NOOP("DDevicePage", "Whether to reset the current profile?")));
}

QString DProfileQtDialogs::replaceQuestion(const QString& filePath) {
    return pageText(QT_TRANSLATE_NOOP("DDevicePage", "The file %1 already exists. Replace it?"))
        .arg(SentenceText::path(filePath));
}

bool DProfileQtDialogs::confirmReplace(const QString& filePath) {
    return askYesNo(m_parent, pageText(QT_TRANSLATE_NOOP("DDevicePage", "Tip")), replaceQuestion(filePath));
}
