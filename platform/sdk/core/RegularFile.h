// Reads a small file whole, refusing anything that is not a regular file or is larger than the
// caller's cap, and never blocking: a FIFO or a device put where a file belongs must not hang the
// caller or be read without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravik {

class RegularFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };

    // What identifies one version of a file: a change of any field means a changed file.
    struct Identity {
        std::uint64_t dev = 0, ino = 0, size = 0;
        std::int64_t mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Identity& o) const {
            return dev == o.dev && ino == o.ino && size == o.size && mtimeSec == o.mtimeSec &&
                   mtimeNsec == o.mtimeNsec;
        }
        bool operator!=(const Identity& o) const { return !(*this == o); }
    };

    // Reads the whole of path into out. identity, when given, is that of the file as it was
    // opened (also for TooLarge, so a caller can remember a refusal while the file is unchanged).
    static Status read(const std::string& path, std::size_t maxBytes, std::string& out,
                       Identity* identity = nullptr);

    // A few words for the log.
    static const char* describe(Status status);
};

} // namespace dravik
