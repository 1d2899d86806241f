// The questions the profile operations put to the user. The page uses the Qt dialogs
// (DProfileQtDialogs); tests answer without showing anything.
#pragma once

#include <QString>

class DProfileDialogs {
public:
    virtual ~DProfileDialogs() = default;

    // The folder to export into; empty when the user cancelled.
    virtual QString exportDirectory(const QString& startDir) = 0;
    // The profile file to import; empty when the user cancelled.
    virtual QString importFile(const QString& startDir) = 0;
    // True only for an explicit "Yes": closing the question must not wipe a profile.
    virtual bool confirmReset() = 0;
    // True only when the user agrees to replace the existing export file.
    virtual bool confirmReplace(const QString& filePath) = 0;
};
