#include "MacroEvent.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// Copies text into a record field: at most size - 1 bytes, never splitting a UTF-8 character.
template <std::size_t N> void copyField(char (&field)[N], const QByteArray& text) {
    int n = qMin(text.size(), int(N) - 1);
    if (n < text.size()) {
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), std::size_t(n));
}

template <std::size_t N> QByteArray fieldBytes(const char (&field)[N]) {
    return QByteArray(field, int(strnlen(field, N)));
}

const MacroMouseButton kButtons[] = {
    {513, 514, "Left Click"},
    {519, 520, "Center Click"},
    {516, 517, "Right Click"},
};

} // namespace

keyOrMouseEventInfo MacroEvent::toRecord() const {
    keyOrMouseEventInfo record;
    copyField(record.markNum, markNum.toLatin1());
    copyField(record.delay, QByteArray::number(delay));
    copyField(record.type, type.toLatin1());
    copyField(record.keyCode, QByteArray::number(keyCode));
    copyField(record.codeName, codeName.toUtf8());
    copyField(record.operateExplain, operateExplain.toLatin1());
    return record;
}

MacroEvent MacroEvent::fromRecord(const keyOrMouseEventInfo& record) {
    MacroEvent event;
    event.markNum = QString::fromLatin1(fieldBytes(record.markNum));
    event.delay = fieldBytes(record.delay).toInt();
    event.type = QString::fromLatin1(fieldBytes(record.type));
    bool ok = false;
    event.keyCode = fieldBytes(record.keyCode).toInt(&ok);
    if (!ok)
        event.keyCode = -1;
    event.codeName = QString::fromUtf8(fieldBytes(record.codeName));
    event.operateExplain = QString::fromLatin1(fieldBytes(record.operateExplain));
    return event;
}

std::list<keyOrMouseEventInfo> MacroEvent::toRecords(const QList<MacroEvent>& events) {
    std::list<keyOrMouseEventInfo> records;
    for (const MacroEvent& event : events)
        records.push_back(event.toRecord());
    return records;
}

QList<MacroEvent> MacroEvent::fromRecords(const std::list<keyOrMouseEventInfo>& records) {
    QList<MacroEvent> events;
    events.reserve(int(records.size()));
    for (const keyOrMouseEventInfo& record : records)
        events.append(fromRecord(record));
    return events;
}

const MacroMouseButton* MacroMouseButton::ofMessage(int message) {
    for (const MacroMouseButton& button : kButtons)
        if (button.downCode == message || button.upCode == message)
            return &button;
    return nullptr;
}

const MacroMouseButton& MacroMouseButton::left() {
    return kButtons[0];
}

const MacroMouseButton& MacroMouseButton::middle() {
    return kButtons[1];
}

const MacroMouseButton& MacroMouseButton::right() {
    return kButtons[2];
}

QString MacroEvent::delayText(int milliseconds) {
    return QString::number(milliseconds) + QLatin1Char(' ') + QCoreApplication::translate("DMacroPage", "MS");
}
