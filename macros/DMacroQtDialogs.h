// The macro list operations' questions as Qt dialogs over the macro editor.
#pragma once

#include "DMacroDialogs.h"

#include <QPointer>
#include <QWidget>

class DMacroQtDialogs : public DMacroDialogs {
public:
    explicit DMacroQtDialogs(QWidget* parent);

    QString exportDirectory(const QString& startDir) override;
    QString importFile(const QString& startDir) override;
    bool confirmReplace(const QString& filePath) override;
    // The question asked before an export replaces a file of the same name.
    static QString replaceQuestion(const QString& filePath);
    bool confirmLoss(const QString& question, const QString& action) override;

private:
    // Only the agreeing button says yes: Escape and the window's close button keep everything.
    bool ask(const QString& question, const QString& yesText, const QString& noText);

    QPointer<QWidget> m_parent;
};
