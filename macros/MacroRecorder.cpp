#include "MacroRecorder.h"

#include <QElapsedTimer>

#include <climits>

namespace {

constexpr int kRawDown = 0;
constexpr int kRawExtended = 1;
constexpr int kRawUp = 128;

// Where the raw flags say plainly whether the key went down or up, they decide.
void downByFlags(int rawFlags, bool& down) {
    if (rawFlags == kRawDown)
        down = true;
    else if (rawFlags == kRawUp)
        down = false;
}

qint64 steadyMilliseconds() {
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

} // namespace

MacroRecorder::MacroRecorder(QMap<int, QString> keyNames, QMap<int, int> vkToHid)
    : m_keyNames(std::move(keyNames)), m_vkToHid(std::move(vkToHid)), m_clock(&steadyMilliseconds) {}

int MacroRecorder::substitute(int vkCode, int scanCode, int rawFlags, bool& down) {
    if (vkCode == 13) {
        // Main Enter and keypad Enter share a virtual key; only the extended flag tells them apart.
        switch (rawFlags) {
        case kRawDown:
            down = true;
            return 999;
        case kRawExtended:
            down = true;
            return 998;
        case kRawUp:
            down = false;
            return 999;
        case kRawUp | kRawExtended:
            down = false;
            return 998;
        default:
            return 13;
        }
    }
    int code = vkCode;
    if (vkCode == 255) {
        if (scanCode == 0x7D)
            code = 981;
        else if (scanCode == 0x79)
            code = 987;
        else if (scanCode == 0x70)
            code = 988;
        else
            return 255;
    } else if (vkCode == 0xC1) {
        code = 984;
    } else if (vkCode == 0xEB) {
        code = 986;
    } else {
        return vkCode;
    }
    downByFlags(rawFlags, down);
    return code;
}

void MacroRecorder::start(int firstMark, DelayMode mode, int fixedDelay) {
    m_recording = true;
    m_mode = mode;
    m_fixedDelay = qBound(0, fixedDelay, maxDelay);
    m_markNum = firstMark;
    m_lastTick = -1;
    m_open.clear();
    m_openOrder.clear();
    m_recorded.clear();
}

QList<MacroEvent> MacroRecorder::stop() {
    // Keys still held get their release now; the room for it was kept when the press came.
    for (int key : m_openOrder) {
        const Open open = m_open.value(key);
        const int code = open.type == QLatin1String("mouse") ? open.code + 1 : open.code;
        m_recorded.append(make(open.mark, 0, open.type, code, open.name, false));
        ++m_rows;
    }
    m_open.clear();
    m_openOrder.clear();
    m_recording = false;
    QList<MacroEvent> out;
    out.swap(m_recorded);
    return out;
}

MacroRecorder::Outcome MacroRecorder::onKey(int vkCode, int scanCode, int down, int rawFlags) {
    bool isDown = down != 0;
    const int code = substitute(vkCode, scanCode, rawFlags, isDown);
    if (isDown && m_downs > maxDowns)
        return Outcome::LimitReached;
    const auto found = m_vkToHid.constFind(code);
    if (found == m_vkToHid.constEnd())
        return Outcome::UnknownKey;
    const int hid = found.value();
    const QString name = m_keyNames.value(hid);
    if (!m_recording) {
        m_capturedName = name;
        m_capturedCode = hid;
        return Outcome::Captured;
    }
    if (!isDown)
        return m_open.contains(hid) ? release(QStringLiteral("key"), hid, hid, name) : Outcome::Ignored;
    if (m_open.contains(hid))
        return Outcome::Ignored;
    // A press needs room for itself and its release.
    if (m_rows + 2 > maxRows)
        return Outcome::LimitReached;
    ++m_downs;
    return press(QStringLiteral("key"), hid, name);
}

MacroRecorder::Outcome MacroRecorder::onMouse(int message) {
    if (!m_recording)
        return Outcome::Ignored;
    const MacroMouseButton* button = MacroMouseButton::ofMessage(message);
    if (button == nullptr)
        return Outcome::Ignored;
    const QString name = QString::fromLatin1(button->name);
    if (message == button->upCode)
        return m_open.contains(button->downCode)
                   ? release(QStringLiteral("mouse"), message, button->downCode, name)
                   : Outcome::Ignored;
    if (m_open.contains(button->downCode))
        return Outcome::Ignored;
    if (m_rows + 2 > maxRows)
        return Outcome::LimitReached;
    // Recorded clicks do not count toward the presses a macro may hold.
    return press(QStringLiteral("mouse"), button->downCode, name);
}

MacroRecorder::Outcome MacroRecorder::press(const QString& type, int code, const QString& name) {
    ++m_markNum;
    m_open.insert(code, Open{m_markNum, type, code, name});
    m_openOrder.append(code);
    m_event = make(m_markNum, delaySinceLast(), type, code, name, true);
    m_recorded.append(m_event);
    ++m_rows;
    return Outcome::Recorded;
}

MacroRecorder::Outcome MacroRecorder::release(const QString& type, int code, int openKey,
                                              const QString& name) {
    const Open open = m_open.take(openKey);
    m_openOrder.removeOne(openKey);
    m_event = make(open.mark, delaySinceLast(), type, code, name, false);
    m_recorded.append(m_event);
    ++m_rows;
    return Outcome::Recorded;
}

int MacroRecorder::delaySinceLast() {
    const qint64 now = m_clock();
    // The first event after the start waits for nothing.
    const qint64 measured = m_lastTick < 0 ? 0 : now - m_lastTick;
    m_lastTick = now;
    switch (m_mode) {
    case DelayMode::None:
        return 0;
    case DelayMode::Fixed:
        return m_fixedDelay;
    case DelayMode::Recorded:
        break;
    }
    return int(qBound<qint64>(0, measured, maxDelay));
}

MacroEvent MacroRecorder::make(int mark, int delay, const QString& type, int code, const QString& name,
                               bool down) const {
    return MacroEvent{
        QString::number(mark), delay, type, code, name, down ? QStringLiteral("down") : QStringLiteral("up")};
}
