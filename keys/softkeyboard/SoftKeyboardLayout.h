// The soft-keyboard layout file ("softKeyInfoNormalUS.config", UTF-8 JSON): the keys of rows 1 to 6
// with their places and labels, and the two key tables built from them that the rest of the
// program names keys and translates the computer's key events by: key code to label, and
// virtual-key code (or the program's own code) to key code. Plain data, no widgets, so the soft
// keyboard and the macro recording read the file the same way.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class DDataManager;

class SoftKeyboardLayout {
public:
    struct Key {
        int posX = 0;
        int posY = 0;
        int width = 0;
        int height = 0;
        int dec = 0;   // key code
        int qtDec = 0; // virtual-key code or own code
        QString label;
    };

    // ":/images/configDir/softKeyInfoNormalUS.config", the layout of every model.
    static QString shippedResource();
    // The name of a key whose name is a word of the language in use ("Chinese" for 145,
    // "Korean/English" for 144), translated now; empty for every other key.
    static QString languageKeyName(int keyDec);
    // A key table with those keys named in the language in use now. A published table keeps the
    // language it was built in, and a language may be chosen before any soft keyboard is built to
    // publish again, so whoever shows a name from a table reads it through this.
    static QMap<int, QString> namedNow(QMap<int, QString> keyNames);
    // The file of a layout number: "softKeyInfoNormalUS.config" (31 is every model's number) in the
    // layout folder.
    static QString layoutFile(int layoutNum);
    // The folder the layout files are read from, ":/images/configDir/" unless a test or someone
    // trying a layout points elsewhere (an empty folder puts the compiled-in one back).
    static void setLayoutFolder(const QString& folder);

    // Reads and parses a file (a resource path works too); false when it cannot be read or parsed.
    bool load(const QString& path);
    // false for text that is not a JSON object; nothing is kept then. Entries without their numbers
    // are skipped; a missing row is skipped.
    bool parse(const QByteArray& text);

    QList<Key> keys() const { return m_keys; }
    // Key code to label; always holds -10 "Fn" after a successful parse.
    QMap<int, QString> keyNameMap() const { return m_keyNameMap; }
    QMap<int, int> vkToHidMap() const { return m_vkToHidMap; }

    // Hands both tables to the data object, each replacing the whole table it holds.
    void publish(DDataManager* data) const;
    // Loads the shipped layout and publishes it; false (tables untouched) when it cannot be read.
    static bool publishShipped(DDataManager* data);

private:
    QList<Key> m_keys;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_vkToHidMap;
};
