#include "DAutoStartSetting.h"

#include "AutoStartEntry.h"

#include <QDebug>
#include <QSettings>

bool DAutoStartSetting::apply(QSettings& userSettings, bool on, const QString& programPath) {
    userSettings.setValue(QStringLiteral("AutoStart/isAutoStart"), on);
    userSettings.sync();
    const bool done = on ? corvyn::AutoStartEntry::set(programPath) : corvyn::AutoStartEntry::remove();
    if (!done) {
        qWarning().noquote() << "---------- *** [Auto start]"
                             << (on ? "entry not written" : "entry not removed")
                             << corvyn::AutoStartEntry::entryPath() << "*** ----------";
    }
    return done;
}
