// The report trace: one JSON object a line, {"t": ms, "dir": "in"|"out", "hex": "<128 hex>"}.
#pragma once

#include "HexText.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace simkbd {

class TraceLog {
public:
    TraceLog() = default;
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    // Truncates the file. The time origin is the moment of opening.
    bool open(const std::string& path, std::string* error = nullptr);
    bool isOpen() const { return file_ != nullptr; }
    // Each line is flushed at once: a test may read the file while the keyboard runs. A report
    // that left cut short (length < 64) carries "len" as well.
    void write(bool incoming, const Report& report, size_t length = 64);

private:
    std::FILE* file_ = nullptr;
    std::chrono::steady_clock::time_point start_;
};

} // namespace simkbd
