#include "TraceLog.h"

#include <cerrno>
#include <cstring>

namespace simkbd {

TraceLog::~TraceLog() {
    if (file_)
        std::fclose(file_);
}

bool TraceLog::open(const std::string& path, std::string* error) {
    if (file_)
        std::fclose(file_);
    file_ = std::fopen(path.c_str(), "we");
    if (!file_) {
        if (error)
            *error = "cannot write trace " + path + ": " + std::strerror(errno);
        return false;
    }
    start_ = std::chrono::steady_clock::now();
    return true;
}

void TraceLog::write(bool incoming, const Report& report, size_t length) {
    if (!file_)
        return;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(file_, "{\"t\": %.3f, \"dir\": \"%s\", \"hex\": \"%s\"", ms, incoming ? "in" : "out",
                 toHex(report).c_str());
    if (length < report.size())
        std::fprintf(file_, ", \"len\": %zu", length);
    std::fprintf(file_, "}\n");
    std::fflush(file_);
}

} // namespace simkbd
