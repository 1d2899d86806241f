#include "PrivateFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

PrivateFolder::Trust PrivateFolder::check(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return Trust::Missing;
        // A link or a file where the folder belongs.
        return errno == ENOTDIR || errno == ELOOP ? Trust::NotAFolder : Trust::Unreadable;
    }
    struct stat st {};
    const bool known = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (!known)
        return Trust::Unreadable;
    if (!S_ISDIR(st.st_mode))
        return Trust::NotAFolder;
    if (st.st_uid != getuid())
        return Trust::NotOurs;
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return Trust::OpenToOthers;
    return Trust::Ok;
}

PrivateFolder::Trust PrivateFolder::ensure(const std::string& dir) {
    if (check(dir) == Trust::Missing) {
        for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
            const std::string part = dir.substr(0, slash);
            if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
                break;
            if (slash == std::string::npos)
                break;
        }
    }
    return check(dir);
}

const char* PrivateFolder::describe(Trust trust) {
    switch (trust) {
    case Trust::Ok:
        return "usable";
    case Trust::Missing:
        return "missing";
    case Trust::NotAFolder:
        return "not a folder (or a link to one)";
    case Trust::NotOurs:
        return "belongs to another user";
    case Trust::OpenToOthers:
        return "others may write to it";
    case Trust::Unreadable:
        return "cannot be read";
    }
    return "unknown";
}

} // namespace dravik
