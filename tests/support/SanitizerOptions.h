#pragma once
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

// The sanitizer settings of the test's own run, for a program it starts with an environment of its
// own. Without them a sanitized build's program runs on the defaults (a leak check at its exit that
// turns a clean end into exit code 1, reports only on its own output), apart from what the run asked.
inline std::vector<std::pair<std::string, std::string>> sanitizerOptions() {
    std::vector<std::pair<std::string, std::string>> options;
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"})
        if (const char* value = std::getenv(name))
            options.emplace_back(name, value);
    return options;
}
