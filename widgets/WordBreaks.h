#pragma once
#include <QString>

// Where a wrapped label may break a text of Chinese, Japanese or Korean. Qt breaks such text
// between any two of its letters, so a narrow label splits a word ("スリー|プ", "休|眠"). The text
// given back carries word joiners (U+2060) that keep each run of those letters together, with a
// break left after a run of Japanese kana that ends a phrase ("キーボードの|スリープ："); breaks at
// blanks stay, and text of other scripts is given back as it is.
class WordBreaks {
public:
    static QString keepWordsWhole(const QString& text);
    // The text without the joiners keepWordsWhole put in.
    static QString plain(const QString& text);
};
