#include "DMacroQtDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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

bool DMacroQtDialogs::confirmReplace(const QString& filePath) {
    // Only the Yes button replaces: Escape and the window's close button keep the file.
    QMessageBox box(
        QMessageBox::Question, text(QT_TRANSLATE_NOOP("QObject", "Tip")),
        text(QT_TRANSLATE_NOOP("QObject", "The file %1 already exists. Replace it?")).arg(filePath),
        QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton(text(QT_TRANSLATE_NOOP("QObject", "Yes")), QMessageBox::YesRole);
    QPushButton* no = box.addButton(text(QT_TRANSLATE_NOOP("QObject", "No")), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}
