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

private:
    QPointer<QWidget> m_parent;
};
