#include "DBaseFolders.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDebug>
#include <QString>

#include <pwd.h>
#include <unistd.h>

namespace {

bool isAbsolute(const QByteArray& path) {
    return path.startsWith('/');
}

void logRefusal(const char* variable, const QByteArray& value, const char* outcome) {
    qWarning().noquote() << QStringLiteral(
                                "---------- *** [Base folders] %1=%2 refused: not an absolute path; %3 "
                                "*** ----------")
                                .arg(QLatin1String(variable), QString::fromLocal8Bit(value),
                                     QLatin1String(outcome));
}

} // namespace

void DBaseFolders::dropRelativeFolders() {
    // The XDG defaults lie in the home folder: a relative one is the account's own, as a login gives
    // it.
    const QByteArray home = qgetenv("HOME");
    if (!home.isEmpty() && !isAbsolute(home)) {
        const passwd* account = ::getpwuid(::getuid());
        const QByteArray own = account != nullptr ? QByteArray(account->pw_dir) : QByteArray();
        if (isAbsolute(own)) {
            logRefusal("HOME", home, "the account's home folder is used");
            qputenv("HOME", own);
        } else {
            logRefusal("HOME", home, "treated as unset");
            qunsetenv("HOME");
        }
    }
    // An empty value is the variable unset, to Qt as to the rest.
    for (const char* variable :
         {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty() || isAbsolute(value))
            continue;
        logRefusal(variable, value, "treated as unset");
        qunsetenv(variable);
    }
    // Lists are only read from, yet a relative entry would have the program read files that lie
    // wherever it was started.
    for (const char* variable : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        QByteArrayList kept;
        for (const QByteArray& entry : value.split(':')) {
            if (entry.isEmpty() || isAbsolute(entry))
                kept.append(entry);
            else
                logRefusal(variable, entry, "left out of the list");
        }
        const QByteArray joined = kept.join(':');
        if (joined == value)
            continue;
        if (joined.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, joined);
    }
}
