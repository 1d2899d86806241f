#include "DMacroFileCheck.h"

#include "DMacroOperations.h"
#include "dravik_sdk.h"

#include <QDebug>
#include <QFile>

QString DMacroFileCheck::asideName(const QString& path, const QDateTime& when) {
    return path + QStringLiteral(".bad-") + when.toString(QStringLiteral("yyyyMMdd-hhmmss"));
}

DMacroFileCheck::Result DMacroFileCheck::ensure(const QString& path, const QDateTime& now) {
    Result result;
    const QByteArray local = QFile::encodeName(path);
    const int state = CDravikXML_CheckStoreFile(local.constData());
    if (state == 0) {
        // The first read of the file this run: a file written elsewhere that holds one index twice
        // gets its indices made its own now, before any page reaches a macro by its index.
        DMacroOperations::giveRepeatedIndicesTheirOwn(local);
        result.outcome = Outcome::Valid;
        return result;
    }
    if (state != 1) {
        // Unparsable: keep it where the user can find it; a second one in the same second gets a suffix.
        QString aside = asideName(path, now);
        for (int n = 2; QFile::exists(aside); ++n) {
            aside = asideName(path, now) + QLatin1Char('-') + QString::number(n);
        }
        if (!QFile::rename(path, aside)) {
            qWarning().noquote() << "---------- *** [Macro file] unreadable and cannot be moved aside:"
                                 << path << "*** ----------";
            return result; // never overwritten
        }
        result.movedTo = aside;
    }
    CDravikXML_CreateXMLFile(local.constData());
    if (CDravikXML_CheckStoreFile(local.constData()) != 0) {
        qWarning().noquote() << "---------- *** [Macro file] cannot be created:" << path << "*** ----------";
        return result;
    }
    result.outcome = result.movedTo.isEmpty() ? Outcome::Created : Outcome::ReplacedUnparsable;
    return result;
}
