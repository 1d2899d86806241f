#pragma once

#include <cstddef>
#include <ctime>

// Calendar arithmetic usable inside a signal handler: localtime_r may take locks and read
// files, so the local offset is measured once when the handler is installed and applied here.
class CrashClock {
public:
    // Seconds east of UTC for "now", measured with the normal library (not signal safe).
    static long currentUtcOffset();

    // Writes "yyyy_MM_dd_hh_mm_ss.dmp" for the given UTC time shifted by offsetSeconds into out
    // (NUL-terminated). Returns false when out is shorter than fileNameSize.
    static bool formatDumpFileName(std::time_t utc, long offsetSeconds, char* out, std::size_t outSize);

    static constexpr std::size_t fileNameSize = sizeof("yyyy_MM_dd_hh_mm_ss.dmp");
};
