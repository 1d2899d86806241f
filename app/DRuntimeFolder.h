#pragma once

#include <QString>

// The user's runtime folder, where the single-instance socket lies: whoever can write there can
// take the socket's name, or answer a later start in place of the program. Qt's runtime location
// is used only when it is an absolute path to a folder only this user can change; without one (no
// XDG_RUNTIME_DIR, and Qt's fallback folder a link or another user's) a folder of the program's
// own in the temporary folder is made and used instead. Empty when neither can be had.
class DRuntimeFolder {
public:
    static QString path();
    // The rule itself, applied to the folder Qt located: `located` when it is an absolute path to
    // a folder only this user can change, else the fallback folder (made as needed) when that one
    // is, else empty. Each refusal is logged with its reason.
    static QString choose(const QString& located);
    // The folder used when Qt's is refused, whether or not it exists.
    static QString fallbackPath();
};
