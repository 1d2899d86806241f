#include "SettingsLanguages.h"

namespace {

struct Entry {
    const char* utf8Text; // the item text as listed
    int storedIndex;
};

// In the list's order. The Arabic item carries a leading no-break space and a trailing comma
// sign; its name is the word between them.
const Entry kList[SettingsLanguages::count] = {
    {"简体中文", 1}, {"English", 3},   {"繁體中文", 2},          {"한국어", 5},   {"Русский", 6},
    {"日本語", 4},   {"Español", 8},   {"Português", 9},         {"Deutsch", 10}, {"Italiano", 11},
    {"Polski", 12},  {"Français", 13}, {"\u00a0عربي \u060c", 7}, {"Україна", 14}, {"Čeština", 15},
};

// The names the chosen text is tested against, by stored number 1-15.
const char* const kNames[SettingsLanguages::count] = {
    "简体中文",  "繁體中文", "English",  "日本語", "한국어",   "Русский", "عربي",    "Español",
    "Português", "Deutsch",  "Italiano", "Polski", "Français", "Україна", "Čeština",
};

} // namespace

QStringList SettingsLanguages::itemTexts() {
    QStringList texts;
    for (const Entry& e : kList)
        texts << QString::fromUtf8(e.utf8Text);
    return texts;
}

int SettingsLanguages::storedIndexAt(int position) {
    return position >= 0 && position < count ? kList[position].storedIndex : 1;
}

int SettingsLanguages::positionOf(int storedIndex) {
    for (int i = 0; i < count; ++i) {
        if (kList[i].storedIndex == storedIndex)
            return i;
    }
    return 0;
}

int SettingsLanguages::indexForItemText(const QString& text) {
    for (int index = 1; index <= count; ++index) {
        if (text.contains(QString::fromUtf8(kNames[index - 1])))
            return index;
    }
    return 1;
}

QString SettingsLanguages::nameOf(int storedIndex) {
    return storedIndex >= 1 && storedIndex <= count ? QString::fromUtf8(kNames[storedIndex - 1]) : QString();
}
