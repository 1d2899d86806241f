// A folder only this user can change: a real folder (a link in its place does not count) of the
// user's own that neither the group nor others may write to. Whatever the program trusts because
// of where it lies (software keyboards, the single-instance socket) lies in such a folder.
#pragma once

#include <string>

namespace dravik {

class PrivateFolder {
public:
    enum class Trust { Ok, Missing, NotAFolder, NotOurs, OpenToOthers, Unreadable };

    // Whether the folder may be used; never follows a link at its last step.
    static Trust check(const std::string& dir);
    // Creates the folder where missing, mode 0700 (its missing parents too), then checks it.
    static Trust ensure(const std::string& dir);
    static const char* describe(Trust trust);
};

} // namespace dravik
