#include "AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace dravik {

namespace {

// A test's step in place of the real write, or null.
std::atomic<AtomicFile::WriteFn> writeHook{nullptr};

thread_local int lastWriteError = 0;

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

ssize_t writeStep(int fd, const iovec* vec, int count) {
    AtomicFile::WriteFn hook = writeHook.load();
    if (!hook)
        return ::writev(fd, vec, count);
    // A test's step sees one piece at a time: to the loop below, a short write like any other.
    return hook(fd, vec[0].iov_base, vec[0].iov_len);
}

// The pieces in as few system calls as the kernel takes them (a file of a hundred macros is a
// hundred pieces), resuming after a short write.
bool writeAll(int fd, const std::vector<std::string_view>& pieces) {
    std::vector<iovec> vec;
    vec.reserve(pieces.size());
    for (std::string_view piece : pieces)
        if (!piece.empty())
            vec.push_back(iovec{const_cast<char*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < vec.size()) {
        const int count = int(std::min<std::size_t>(vec.size() - first, IOV_MAX));
        ssize_t n = writeStep(fd, vec.data() + first, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        auto done = static_cast<std::size_t>(n);
        while (first < vec.size() && done >= vec[first].iov_len)
            done -= vec[first++].iov_len;
        if (done > 0) {
            vec[first].iov_base = static_cast<char*>(vec[first].iov_base) + done;
            vec[first].iov_len -= done;
        }
    }
    return true;
}

constexpr char kTempSuffix[] = ".tmp-";
constexpr std::size_t kTempRandomLength = 6; // the XXXXXX that mkostemp fills
constexpr char kShortTempBase[] = ".store";

std::string nameOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<base>.tmp-" followed by six characters of mkostemp's alphabet.
bool isTempOf(const std::string& entry, const std::string& base) {
    const std::size_t prefix = base.size() + sizeof kTempSuffix - 1;
    if (entry.size() != prefix + kTempRandomLength || entry.compare(0, base.size(), base) != 0 ||
        entry.compare(base.size(), sizeof kTempSuffix - 1, kTempSuffix) != 0)
        return false;
    for (std::size_t i = prefix; i < entry.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!std::isalnum(c))
            return false;
    }
    return true;
}

// A running write holds an exclusive lock on its temporary file from creation to rename; a file
// we can lock is one whose writer is gone. It is removed only while we hold the lock and only if
// the name still points at the file we locked.
bool removeIfUnheld(const std::string& tempPath) {
    int fd = ::open(tempPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {
    }, named{};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(tempPath.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        removed = ::unlink(tempPath.c_str()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

int AtomicFile::removeStale(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string base = nameOf(path);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (isTempOf(name, base) || isTempOf(name, kShortTempBase))
            stale.push_back(folder + "/" + name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& tempPath : stale)
        if (removeIfUnheld(tempPath))
            ++removed;
    if (removed > 0)
        std::fprintf(stderr, "store: removed %d temporary file(s) left by an interrupted write beside %s\n",
                     removed, path.c_str());
    return removed;
}

void AtomicFile::setWriteHook(WriteFn fn) {
    writeHook.store(fn);
}

bool AtomicFile::write(const std::string& path, const std::string& data) {
    return write(path, std::vector<std::string_view>{data});
}

bool AtomicFile::write(const std::string& path, const std::vector<std::string_view>& pieces) {
    std::string folder = folderOf(path);
    const char suffix[] = ".tmp-XXXXXX"; // kTempSuffix and kTempRandomLength
    // The temporary name must itself be a valid file name and path: beside a target whose name is
    // near the 255-byte limit, or whose path is near the system's limit, it gets a short one of its
    // own.
    std::size_t nameLength = path.size() - (path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    const bool beside = nameLength + sizeof suffix - 1 <= NAME_MAX && path.size() + sizeof suffix <= PATH_MAX;
    std::string tmpBase = beside ? path : folder + "/" + kShortTempBase;
    std::vector<char> tmpl;
    int fd = -1;
    // The lock tells a clean-up that this file is in use. A clean-up that locked the fresh file
    // first removes it before we get the lock; then the name is gone and we start again.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        tmpl.assign(tmpBase.begin(), tmpBase.end());
        tmpl.insert(tmpl.end(), suffix, suffix + sizeof suffix);
        fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
        if (fd < 0)
            break;
        struct stat st {};
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
            ::close(fd);
            fd = -1;
            errno = EAGAIN;
        }
    }
    if (fd < 0) {
        lastWriteError = errno;
        std::fprintf(stderr, "store: cannot create a temporary file beside %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::string tmpPath(tmpl.data());

    // Keep the permissions of the file we replace; a new file gets the usual 0666 minus umask.
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    bool ok = false;
    try {
        ok = ::fchmod(fd, mode) == 0 && writeAll(fd, pieces) && ::fsync(fd) == 0;
    } catch (...) {
        // Whoever catches this above gets a failed write; the half-written file must not stay.
        ::unlink(tmpPath.c_str());
        ::close(fd);
        throw;
    }
    int savedErrno = errno;
    // The lock stays until the rename is done (or the file removed), so no clean-up takes a file
    // that is about to become the store. Once fsync has succeeded, close has nothing left to report.
    if (ok && ::rename(tmpPath.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok)
        ::unlink(tmpPath.c_str());
    ::close(fd);
    if (!ok) {
        lastWriteError = savedErrno;
        std::fprintf(stderr, "store: writing %s failed: %s\n", path.c_str(), std::strerror(savedErrno));
        return false;
    }
    // The rename is durable only once the folder entry is on disk.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

int AtomicFile::lastError() {
    return lastWriteError;
}

void AtomicFile::noteError(int error) {
    lastWriteError = error;
}

void AtomicFile::forgetError() {
    lastWriteError = 0;
}

} // namespace dravik
