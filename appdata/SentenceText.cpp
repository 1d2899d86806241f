#include "SentenceText.h"

namespace {

constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kRightToLeftIsolate(0x2067);
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

// A user's name may carry isolate marks of its own. One it closes but never opened would close the
// isolate around it, and one it opens but never closes would take the close meant for it: either
// way the rest of the sentence would land in the name's direction.
QString balanced(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    int open = 0;
    for (const QChar c : text) {
        if (c == kLeftToRightIsolate || c == kRightToLeftIsolate || c == kFirstStrongIsolate) {
            ++open;
        } else if (c == kPopDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        out += c;
    }
    return out + QString(open, kPopDirectionalIsolate);
}

} // namespace

QString SentenceText::path(const QString& path) {
    return kLeftToRightIsolate + balanced(path) + kPopDirectionalIsolate;
}

QString SentenceText::name(const QString& name) {
    return kFirstStrongIsolate + balanced(name) + kPopDirectionalIsolate;
}

QString SentenceText::plain(const QString& sentence) {
    QString text = sentence;
    text.remove(kLeftToRightIsolate)
        .remove(kRightToLeftIsolate)
        .remove(kFirstStrongIsolate)
        .remove(kPopDirectionalIsolate);
    return text;
}
