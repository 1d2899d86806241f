// A key's item in one profile of a layer file: read, stored (delete, then add) and removed,
// together with the profile's copy of a bound macro, which the onboard download sends.
#pragma once

#include <QByteArray>
#include <QString>

// The key a function page works on and where its item lives: a snapshot taken when the page
// loads, so a later save writes to the key, file and profile the user saw.
struct KeyItemTarget {
    QByteArray profilePath; // local 8-bit, as the store takes it
    int profileIndex = 1;
    int keyCode = -1; // -1: no key chosen
    QString keyName;

    // The current key, layer file and profile of the data object.
    static KeyItemTarget current();
    bool hasKey() const { return keyCode != -1; }
};

// One stored item, its fields as the store keeps them.
struct KeyItem {
    int keyCode = -1; // -1: the key has no item
    QString keyName;
    QString type;
    QString p1;
    QString p2;
    QString value;

    bool exists() const { return keyCode != -1; }
    // A field read as its leading decimal number; 0 when it has none ("12x" is 12, "x" is 0).
    static int number(const QString& text);
    // The type as a number; -1 without an item, and unknownType when the text holds no number.
    int typeNumber() const;
    static constexpr int unknownType = -1000;
};

class KeyItemStore {
public:
    enum class Result {
        Stored,
        NoKey,        // no key chosen
        NoProfile,    // no layer file, or the profile is not in it
        TooLong,      // a field is longer than the record can carry back
        MacroMissing, // the macro to bind is not in the macro file
        Failed        // the store refused the write
    };

    // The field sizes of the item record, less the closing NUL.
    static constexpr int maxNameBytes = 63;
    static constexpr int maxShortFieldBytes = 7;
    static constexpr int maxValueBytes = 5119;

    // One select, the key code preset to "-1": a key without an item (or a missing file or
    // profile) reads as an item that does not exist.
    static KeyItem read(const QByteArray& profilePath, int profileIndex, int keyCode);

    // Writes the target key's item: for a macro item (type 1) the profile first gets its copy of
    // the macro when no item of the profile plays it yet; then the key's old item is deleted and
    // the new one added. Nothing is written when a check fails.
    static Result store(const KeyItemTarget& target, int type, const QString& p1, const QString& p2,
                        const QString& value);

    // Removes the target key's item, and the profile's copy of its macro when the key was the
    // last one playing it. A key without an item is left as it is (Stored).
    static Result remove(const KeyItemTarget& target);

    // The name under which a profile keeps its copy of macro n.
    static QByteArray macroCopyName(int macroIndex);

private:
    static bool profileExists(const KeyItemTarget& target);
    static Result copyMacro(const KeyItemTarget& target, const QByteArray& macroIndex);
};
