#include "AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dravik {

namespace {

ssize_t realWrite(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

std::atomic<AtomicFile::WriteFn> writeStep{&realWrite};

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, const std::string& data) {
    AtomicFile::WriteFn step = writeStep.load();
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = step(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

void AtomicFile::setWriteHook(WriteFn fn) {
    writeStep.store(fn ? fn : &realWrite);
}

bool AtomicFile::write(const std::string& path, const std::string& data) {
    std::string folder = folderOf(path);
    const char suffix[] = ".tmp-XXXXXX";
    // The temporary name must itself be a valid file name: beside a target whose name is near the
    // 255-byte limit it gets a short one of its own.
    std::size_t nameLength = path.size() - (path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    std::string tmpBase = nameLength + sizeof suffix - 1 <= NAME_MAX ? path : folder + "/.store";
    std::vector<char> tmpl(tmpBase.begin(), tmpBase.end());
    tmpl.insert(tmpl.end(), suffix, suffix + sizeof suffix);
    int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) {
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

    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0)
        ok = false;
    if (ok && ::rename(tmpPath.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ok = false;
    }
    if (!ok) {
        std::fprintf(stderr, "store: writing %s failed: %s\n", path.c_str(), std::strerror(savedErrno));
        ::unlink(tmpPath.c_str());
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

} // namespace dravik
