// Replaces a file's content so that a crash or a full disk never leaves it half written.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace dravik {

class AtomicFile {
public:
    // The step that writes bytes to the temporary file; tests swap it to simulate a full disk.
    // It is handed one piece (or what is left of one) at a time.
    using WriteFn = ssize_t (*)(int fd, const void* data, size_t size);

    // Writes data to a temporary file in the target's folder, flushes it to disk, renames it over
    // the target and flushes the folder. On any failure the target is left as it was.
    static bool write(const std::string& path, const std::string& data);
    // The same with the content given as pieces written one after another.
    static bool write(const std::string& path, const std::vector<std::string_view>& pieces);

    // Removes the temporary files a killed write left beside path (its own "<name>.tmp-XXXXXX",
    // and the short ".store.tmp-XXXXXX" of long names). A file that a write of this or another
    // process still holds is left alone. Returns how many were removed.
    static int removeStale(const std::string& path);

    // nullptr restores the real write.
    static void setWriteHook(WriteFn fn);

    // The system error (errno) that made the last failed write of this thread fail, 0 when there
    // was none since forgetError(). A caller that refuses a path before writing records its own.
    static int lastError();
    static void noteError(int error);
    static void forgetError();
};

} // namespace dravik
