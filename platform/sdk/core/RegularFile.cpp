#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravik {

namespace {

RegularFile::Identity identityOf(const struct stat& st) {
    RegularFile::Identity id;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.mtimeSec = st.st_mtim.tv_sec;
    id.mtimeNsec = st.st_mtim.tv_nsec;
    return id;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

RegularFile::Status RegularFile::read(const std::string& path, std::size_t maxBytes, std::string& out,
                                      Identity* identity) {
    out.clear();
    // Opening a FIFO for reading waits for a writer unless O_NONBLOCK is given; for a regular file
    // the flag changes nothing.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return Status::Unreadable;
    if (identity)
        *identity = identityOf(st);
    if (!S_ISREG(st.st_mode))
        return Status::NotRegular;
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        return Status::TooLarge;

    // The size may change while we read: read to the end, but never past the cap.
    out.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (got > maxBytes) {
                out.clear();
                return Status::TooLarge;
            }
            out.resize(std::min(maxBytes + 1, out.size() * 2 + 4096));
        }
        ssize_t n = ::read(fd.get(), &out[got], out.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.clear();
            return Status::Unreadable;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        out.clear();
        return Status::TooLarge;
    }
    out.resize(got);
    return Status::Ok;
}

const char* RegularFile::describe(Status status) {
    switch (status) {
    case Status::Ok:
        return "read";
    case Status::Missing:
        return "missing";
    case Status::NotRegular:
        return "not a regular file";
    case Status::TooLarge:
        return "too large";
    case Status::Unreadable:
        break;
    }
    return "unreadable";
}

} // namespace dravik
