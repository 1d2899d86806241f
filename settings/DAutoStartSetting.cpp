#include "DAutoStartSetting.h"

#include "AutoStartEntry.h"

#include <QDebug>
#include <QSettings>

bool DAutoStartSetting::apply(QSettings& userSettings, bool on, const QString& programPath) {
    const bool wasSet = corvyn::AutoStartEntry::isSet();
    const QString wasProgram = corvyn::AutoStartEntry::programPath();
    const bool done = on ? corvyn::AutoStartEntry::set(programPath) : corvyn::AutoStartEntry::remove();
    if (!done) {
        qWarning().noquote() << "---------- *** [Auto start]"
                             << (on ? "entry not written" : "entry not removed")
                             << corvyn::AutoStartEntry::entryPath() << "*** ----------";
        return false;
    }
    userSettings.setValue(QStringLiteral("AutoStart/isAutoStart"), on);
    userSettings.sync();
    if (userSettings.status() == QSettings::NoError)
        return true;
    qWarning().noquote() << "---------- *** [Auto start] the setting could not be stored in"
                         << userSettings.fileName() << "*** ----------";
    if (wasSet && !wasProgram.isEmpty())
        corvyn::AutoStartEntry::set(wasProgram);
    else if (!wasSet)
        corvyn::AutoStartEntry::remove();
    return false;
}
