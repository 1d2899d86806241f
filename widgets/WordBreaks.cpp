#include "WordBreaks.h"

namespace {

constexpr QChar kWordJoiner(0x2060);

bool isHiragana(QChar c) {
    return c.unicode() >= 0x3040 && c.unicode() <= 0x309F;
}

// Letters Qt would break between anywhere: Han, kana, Hangul, and the punctuation and full-width
// forms written with them (a "：" stays with its word).
bool breaksAnywhere(QChar c) {
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
        return true;
    default:
        break;
    }
    const ushort u = c.unicode();
    return (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF) || u == 0x30FC;
}

} // namespace

QString WordBreaks::keepWordsWhole(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (i > 0) {
            const QChar before = text.at(i - 1);
            const bool joined = !before.isSpace() && !c.isSpace() && (breaksAnywhere(before) || breaksAnywhere(c));
            // A kana particle ends a phrase: the line may break after it.
            const bool phraseEnd = isHiragana(before) && !isHiragana(c) && breaksAnywhere(c);
            if (joined && !phraseEnd)
                out.append(kWordJoiner);
        }
        out.append(c);
    }
    return out;
}

QString WordBreaks::plain(const QString& text) {
    QString out = text;
    return out.remove(kWordJoiner);
}
