// The questions the macro list operations put to the user. The editor uses Qt dialogs
// (DMacroQtDialogs); tests answer without showing anything.
#pragma once

#include <QString>

class DMacroDialogs {
public:
    virtual ~DMacroDialogs() = default;

    // The folder to export into; empty when the user cancelled.
    virtual QString exportDirectory(const QString& startDir) = 0;
    // The macro file to import; empty when the user cancelled.
    virtual QString importFile(const QString& startDir) = 0;
    // True only when the user agrees to replace the existing export file.
    virtual bool confirmReplace(const QString& filePath) = 0;
    // True only when the user agrees to the loss the question names; action is the text of the
    // agreeing button.
    virtual bool confirmLoss(const QString& question, const QString& action) = 0;
};
