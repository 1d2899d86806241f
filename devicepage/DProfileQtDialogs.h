// The profile operations' questions as Qt dialogs over the device page.
#pragma once

#include "DProfileDialogs.h"

#include <QPointer>
#include <QWidget>

class DProfileQtDialogs : public DProfileDialogs {
public:
    explicit DProfileQtDialogs(QWidget* parent);

    QString exportDirectory(const QString& startDir) override;
    QString importFile(const QString& startDir) override;
    bool confirmReset() override;
    bool confirmReplace(const QString& filePath) override;
    // The question asked before an export replaces a file of the same name.
    static QString replaceQuestion(const QString& filePath);

private:
    QPointer<QWidget> m_parent;
};
