// Reading a macro import file completely before anything is created: the file must be a macro
// store of reasonable size whose last macro holds only playable, paired events within the editor's
// limit. What fails says why, and nothing is taken from a file that fails.
#pragma once

#include "MacroEvent.h"

#include <QList>
#include <QString>

#include <list>

class MacroImportCheck {
public:
    enum class Verdict {
        Ok,
        PathTooLong,   // DRAVIK_FILE_PATH_SIZE bytes or more as local 8-bit text
        TooLarge,      // larger than maxFileBytes
        NotAMacroFile, // missing, unreadable, not XML, or not one of our stores
        NoMacro,       // a store without any macro
        TooManyEvents, // more than maxEvents
        BadEvent,      // a field that is no number, type or direction, or a delay outside 0-65535
        UnknownCode,   // a key without a usage code, or a mouse message that is no button
        UnpairedEvent, // a press without its release, a release before its press, a mark used twice
    };

    struct Result {
        Verdict verdict = Verdict::NotAMacroFile;
        QList<MacroEvent> events; // the last macro's events, only when verdict is Ok
    };

    static constexpr int maxEvents = 40;
    static constexpr int maxDelay = 65535;
    // A whole macro file of a thousand full macros is a few megabytes.
    static constexpr qint64 maxFileBytes = 16 * 1024 * 1024;

    static Result readLastMacro(const QString& path);
    // The events of one macro as the store gives them.
    static Verdict checkEvents(const std::list<keyOrMouseEventInfo>& records);
};
