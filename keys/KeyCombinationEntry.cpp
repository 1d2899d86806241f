#include "KeyCombinationEntry.h"

namespace {

constexpr int kFirstModifier = 224;
constexpr int kLastModifier = 231;
constexpr int kMaxModifiers = 2;

const char* const kModifierNames[] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                      "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};

} // namespace

int KeyCombinationEntry::maskValue(int keyDec) {
    if (keyDec < kFirstModifier || keyDec > kLastModifier)
        return 0;
    return 1 << (keyDec - kFirstModifier);
}

QString KeyCombinationEntry::modifierName(int keyDec) {
    if (keyDec < kFirstModifier || keyDec > kLastModifier)
        return QString();
    return QString::fromLatin1(kModifierNames[keyDec - kFirstModifier]);
}

QString KeyCombinationEntry::valueText(int mask, int finalKey) {
    return QString::number(mask) + QLatin1Char(',') + QString::number(finalKey);
}

QString KeyCombinationEntry::describe(const QString& value, const QMap<int, QString>& keyNames) {
    const int comma = value.indexOf(QLatin1Char(','));
    bool maskRead = false;
    const int mask = (comma < 0 ? value : value.left(comma)).trimmed().toInt(&maskRead);
    QStringList parts;
    // A negative mask is no set of modifiers at all, not every one of them.
    for (int bit = 0; maskRead && mask > 0 && bit <= kLastModifier - kFirstModifier; ++bit)
        if (mask & (1 << bit))
            parts.append(QString::fromLatin1(kModifierNames[bit]));
    bool keyRead = false;
    const int key = comma < 0 ? 0 : value.mid(comma + 1).trimmed().toInt(&keyRead);
    if (keyRead && keyNames.contains(key))
        parts.append(keyNames.value(key));
    return parts.join(QLatin1Char('+'));
}

KeyCombinationEntry::Step KeyCombinationEntry::take(int keyDec, const QMap<int, QString>& keyNames) {
    if (!m_entering) {
        m_names.clear();
        m_mask = 0;
        m_finalKey = 0;
        m_entering = true;
    }
    const int value = maskValue(keyDec);
    if (value == 0) {
        // A combination never begins with its final key.
        if (m_names.isEmpty())
            return Step::ClearSelection;
        m_entering = false;
        if (!keyNames.contains(keyDec))
            return Step::Unnamed;
        m_finalKey = keyDec;
        appendName(keyNames.value(keyDec));
        m_names.clear();
        return Step::Completed;
    }
    if (m_names.size() >= kMaxModifiers)
        return Step::Refused;
    // A modifier entered twice keeps its one bit and its one name.
    m_mask |= value;
    appendName(modifierName(keyDec));
    return Step::Collecting;
}

void KeyCombinationEntry::appendName(const QString& name) {
    if (m_names.contains(name))
        return;
    m_names.append(name);
    m_shown = m_names.join(QLatin1Char('+'));
}

void KeyCombinationEntry::reset() {
    m_names.clear();
    m_mask = 0;
    m_finalKey = 0;
    m_shown.clear();
}

void KeyCombinationEntry::clearCombination() {
    m_mask = 0;
    m_finalKey = 0;
}
