#pragma once
#include <QString>

// A path, a file name or a name placed inside a translated sentence. In a right-to-left sentence a
// left-to-right path would otherwise mix with the words around it: its leading "/" and the
// punctuation beside it take the sentence's direction and are drawn at the far end. Each piece is
// held in a direction isolate, so it reads as it does on its own whatever the sentence's language.
class SentenceText {
public:
    // A path or a file name: always read left to right, whatever its folders are called.
    static QString path(const QString& path);
    // A name a user or a keyboard gave, or a phrase of the sentence's own language (a reason):
    // it takes the direction of its own first letter.
    static QString name(const QString& name);
    // The sentence without the isolates' marks (for tips, logs and tests).
    static QString plain(const QString& sentence);
};
