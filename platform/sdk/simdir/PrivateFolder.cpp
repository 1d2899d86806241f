#include "PrivateFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

PrivateFolder::Trust trustOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return PrivateFolder::Trust::Unreadable;
    if (!S_ISDIR(st.st_mode))
        return PrivateFolder::Trust::NotAFolder;
    if (st.st_uid != getuid())
        return PrivateFolder::Trust::NotOurs;
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        return PrivateFolder::Trust::OpenToOthers;
    return PrivateFolder::Trust::Ok;
}

int openChecked(int at, const char* path, PrivateFolder::Trust* trust) {
    const int fd = ::openat(at, path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            *trust = PrivateFolder::Trust::Missing;
        else // a link or a file where the folder belongs
            *trust = errno == ENOTDIR || errno == ELOOP ? PrivateFolder::Trust::NotAFolder
                                                        : PrivateFolder::Trust::Unreadable;
        return -1;
    }
    *trust = trustOf(fd);
    if (*trust == PrivateFolder::Trust::Ok)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

PrivateFolder::Trust PrivateFolder::check(const std::string& dir) {
    Trust trust = Trust::Unreadable;
    const int fd = open(dir, &trust);
    if (fd >= 0)
        ::close(fd);
    return trust;
}

int PrivateFolder::open(const std::string& dir, Trust* trust) {
    return openChecked(AT_FDCWD, dir.c_str(), trust);
}

int PrivateFolder::openBelow(int parent, const std::string& name, Trust* trust) {
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..") {
        *trust = Trust::NotAFolder;
        return -1;
    }
    return openChecked(parent, name.c_str(), trust);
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
