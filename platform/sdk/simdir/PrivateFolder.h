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
    // The folder opened (O_DIRECTORY, no link at its last step) and checked on what was opened, so
    // nothing swapped in after the look is used: the descriptor, or -1 with *trust saying why.
    static int open(const std::string& dir, Trust* trust);
    // The same for the folder `name` right below an open folder.
    static int openBelow(int parent, const std::string& name, Trust* trust);
    // Creates the folder where missing, mode 0700 (its missing parents too), then checks it.
    static Trust ensure(const std::string& dir);
    static const char* describe(Trust trust);
};

} // namespace dravik
