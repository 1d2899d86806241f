// The entry of a key combination, one key at a time: one or two modifiers (Left/Right Ctrl, Shift,
// Alt, Win, HID usage codes 224 to 231) and then a final key, which completes it. Also the stored
// value of a combination, "mask,key" in decimal (mask bit 0 Left Ctrl ... bit 7 Right Win), and the
// text a stored value shows as. Plain logic; the key-combination page wires it to its field, the
// virtual keyboard and the key's item.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class KeyCombinationEntry {
public:
    enum class Step {
        ClearSelection, // a final key with no modifier before it: nothing entered
        Refused,        // a third modifier: the virtual keyboard takes its highlight back
        Collecting,     // a modifier was entered
        Completed,      // a final key after a modifier: modifierMask() and finalKey() are to be stored
        Unnamed         // a final key without a label: the entry ends, nothing to store
    };

    // The mask bit value of a modifier key (1 for 224 ... 128 for 231); 0 for every other key.
    static int maskValue(int keyDec);
    // "L_CTRL" ... "R_WIN" for the modifier keys; empty for other keys.
    static QString modifierName(int keyDec);
    // The stored value of a combination.
    static QString valueText(int mask, int finalKey);
    // The text a stored value shows: the names of mask bits 0 to 7 in bit order and the final key's
    // label, joined with "+". Higher bits, a mask that is no number and a missing or unlabelled key
    // part are left out.
    static QString describe(const QString& value, const QMap<int, QString>& keyNames);

    // One key of the entry; keyNames gives the final key's label.
    Step take(int keyDec, const QMap<int, QString>& keyNames);
    // Forgets everything entered (a new key is being loaded).
    void reset();
    // After a store: the combination is spent.
    void clearCombination();

    bool isEntering() const { return m_entering; }
    int count() const { return m_names.size(); }
    int modifierMask() const { return m_mask; }
    int finalKey() const { return m_finalKey; }
    // What the field shows: the names entered so far, or the whole combination just completed.
    QString shownText() const { return m_shown; }

private:
    void appendName(const QString& name);

    bool m_entering = false;
    QStringList m_names;
    int m_mask = 0;
    int m_finalKey = 0;
    QString m_shown;
};
