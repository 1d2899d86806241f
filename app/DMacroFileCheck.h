#pragma once

#include <QDateTime>
#include <QString>

// Makes sure the macro file exists and can be read before the program uses it. A file that
// exists but cannot be parsed is kept aside as "<name>.bad-<yyyyMMdd-hhmmss>" and a fresh one is
// created, so nothing the user recorded is silently lost; in a valid one every later macro of a
// repeated index is given an index of its own.
class DMacroFileCheck {
public:
    enum class Outcome { Valid, Created, ReplacedUnparsable, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString movedTo; // where an unparsable file was kept
    };

    static Result ensure(const QString& path, const QDateTime& now = QDateTime::currentDateTime());
    static QString asideName(const QString& path, const QDateTime& when);
};
