// One macro event as the editor handles it: the six texts of the store's event record, with the
// numbers as numbers. A press is a "down" and an "up" that share a mark.
#pragma once

#include "dravik_sdk.h"

#include <QList>
#include <QString>

#include <list>

struct MacroEvent {
    QString markNum;
    int delay = 0;
    QString type;           // "key" or "mouse"
    int keyCode = -1;       // usage code of a key, or the mouse message
    QString codeName;       // key label or "Left Click", "Center Click", "Right Click"
    QString operateExplain; // "down" or "up"

    bool isDown() const { return operateExplain == QLatin1String("down"); }
    bool isMouse() const { return type == QLatin1String("mouse"); }
    // 0 for a down, 1 for an up: how the store names the event of a mark.
    int upFlag() const { return isDown() ? 0 : 1; }

    // The store's record: numbers and words as Latin-1, the name as UTF-8, each cut to its field at
    // a character boundary and NUL-terminated.
    keyOrMouseEventInfo toRecord() const;
    static MacroEvent fromRecord(const keyOrMouseEventInfo& record);

    static std::list<keyOrMouseEventInfo> toRecords(const QList<MacroEvent>& events);
    static QList<MacroEvent> fromRecords(const std::list<keyOrMouseEventInfo>& records);

    // A delay as the editor shows it, in the unit its delay fields name: the event rows, the total
    // and the fields say milliseconds the same way in every language.
    static QString delayText(int milliseconds);

    bool operator==(const MacroEvent& o) const {
        return markNum == o.markNum && delay == o.delay && type == o.type && keyCode == o.keyCode &&
               codeName == o.codeName && operateExplain == o.operateExplain;
    }
};

// The mouse buttons a macro can hold: their down and up messages and their names.
struct MacroMouseButton {
    int downCode;
    int upCode;
    const char* name;

    // The button of a down or up message; null for any other message.
    static const MacroMouseButton* ofMessage(int message);
    static const MacroMouseButton& left();
    static const MacroMouseButton& middle();
    static const MacroMouseButton& right();
};
