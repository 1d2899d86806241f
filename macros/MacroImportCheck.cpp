#include "MacroImportCheck.h"

#include "dravik_sdk.h"

#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <vector>

namespace {

// The text of a field that may lack its terminator.
template <std::size_t N> QByteArray fieldBytes(const char (&field)[N]) {
    return QByteArray(field, int(strnlen(field, N)));
}

// Digits only, as the editor writes numbers; no sign, no blanks, at most nine digits.
bool parseNumber(const QByteArray& text, int& out) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    out = text.toInt();
    return true;
}

// A key the keyboard can play is a usage code of one byte (0 is "no key").
bool isPlayableKey(int code) {
    return code >= 1 && code <= 255;
}

struct Press {
    QByteArray type;
    int downCode = -1;
    bool down = false;
    bool up = false;
};

} // namespace

MacroImportCheck::Verdict MacroImportCheck::checkEvents(const std::list<keyOrMouseEventInfo>& records) {
    if (records.size() > std::size_t(maxEvents))
        return Verdict::TooManyEvents;
    QHash<int, Press> presses;
    Verdict unpaired = Verdict::Ok;
    for (const keyOrMouseEventInfo& record : records) {
        int mark = 0, delay = 0, code = 0;
        const QByteArray type = fieldBytes(record.type);
        const QByteArray explain = fieldBytes(record.operateExplain);
        const bool isKey = type == "key";
        const bool isDown = explain == "down";
        if (!parseNumber(fieldBytes(record.markNum), mark) || !parseNumber(fieldBytes(record.delay), delay) ||
            delay > maxDelay || !(isKey || type == "mouse") || !(isDown || explain == "up"))
            return Verdict::BadEvent;
        const QByteArray codeText = fieldBytes(record.keyCode);
        if (!parseNumber(codeText, code)) {
            // "-1" is how a key the recorder could not name was stored.
            if (codeText.startsWith('-') && codeText.size() > 1 && codeText.mid(1).toInt() >= 0)
                return Verdict::UnknownCode;
            return Verdict::BadEvent;
        }
        if (isKey && !isPlayableKey(code))
            return Verdict::UnknownCode;
        if (!isKey) {
            const MacroMouseButton* button = MacroMouseButton::ofMessage(code);
            if (button == nullptr)
                return Verdict::UnknownCode;
            if (code != (isDown ? button->downCode : button->upCode))
                return Verdict::BadEvent;
        }
        // Pairing faults are reported only once every event has shown itself playable.
        if (unpaired != Verdict::Ok)
            continue;
        Press& press = presses[mark];
        if (isDown) {
            if (press.down || press.up) {
                unpaired = Verdict::UnpairedEvent;
                continue;
            }
            press.down = true;
            press.type = type;
            press.downCode = code;
        } else {
            const int expectedCode = isKey ? press.downCode : press.downCode + 1;
            if (!press.down || press.up || press.type != type || code != expectedCode) {
                unpaired = Verdict::UnpairedEvent;
                continue;
            }
            press.up = true;
        }
    }
    if (unpaired != Verdict::Ok)
        return unpaired;
    for (const Press& press : presses)
        if (!press.up)
            return Verdict::UnpairedEvent;
    return Verdict::Ok;
}

MacroImportCheck::Result MacroImportCheck::readLastMacro(const QString& path) {
    Result result;
    const QByteArray local = path.toLocal8Bit();
    if (local.size() >= DRAVIK_FILE_PATH_SIZE) {
        result.verdict = Verdict::PathTooLong;
        return result;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.verdict = Verdict::NotAMacroFile;
        return result;
    }
    if (info.size() > maxFileBytes) {
        result.verdict = Verdict::TooLarge;
        return result;
    }
    std::vector<macroNodeInfo> nodes;
    if (CDravikXML_SelectMacroAllNodes(local.constData(), &nodes) != 0) {
        result.verdict = Verdict::NotAMacroFile;
        return result;
    }
    if (nodes.empty()) {
        result.verdict = Verdict::NoMacro;
        return result;
    }
    // The last macro by the list's order: where two macros share the last index, the call by
    // index would give the first of them.
    std::list<keyOrMouseEventInfo> records;
    std::string index;
    if (CDravikXML_SelectLastMacro(local.constData(), &index, &records) != 0) {
        result.verdict = Verdict::NotAMacroFile;
        return result;
    }
    result.verdict = checkEvents(records);
    if (result.verdict == Verdict::Ok)
        result.events = MacroEvent::fromRecords(records);
    return result;
}
