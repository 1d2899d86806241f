// A file name made of a name the user gave (a profile's, a macro's), for an export file: it must
// stay one file in the folder the user chose, not turn hidden, and be a name the file system takes,
// however long the name the user gave (a profile's may be 639 bytes, the file system takes 255).
// The name itself travels inside the file; the file name only has to be recognisable.
#pragma once

#include <QString>

class DExportFileName {
public:
    // The most bytes of one file name (NAME_MAX of Linux file systems), suffix included.
    static constexpr int maxBytes = 255;

    // Direction controls (the marks, embeddings, overrides and isolates that reorder the text shown
    // around them) are left out; then "/", "\", control characters and leading dots become "_", and
    // an empty name becomes "_". A name
    // that would not fit maxBytes with suffix, in the bytes the file system is given, is cut after
    // its last whole character that fits: a character with its combining marks, a surrogate pair,
    // a UTF-8 sequence are never split.
    static QString forName(const QString& name, const QString& suffix = QStringLiteral(".xml"));
    // folder + "/" + forName(name, suffix) + suffix.
    static QString pathFor(const QString& folder, const QString& name,
                           const QString& suffix = QStringLiteral(".xml"));
};
