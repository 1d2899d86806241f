// The C calls of the SDK promise their failure value, never an exception: a C++ exception
// crossing into a caller that cannot catch it ends the program (an out-of-memory while writing a
// damaged file would otherwise abort it at every start).
#pragma once

#include <cstdio>
#include <exception>

namespace dravik {

template <typename Result, typename Fn> Result noThrow(const char* call, Result failure, Fn&& fn) noexcept {
    try {
        return fn();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sdk: %s failed: %s\n", call, e.what());
    } catch (...) {
        std::fprintf(stderr, "sdk: %s failed\n", call);
    }
    return failure;
}

// For a call that returns nothing: a failure is only logged.
template <typename Fn> void noThrow(const char* call, Fn&& fn) noexcept {
    noThrow(call, 0, [&] {
        fn();
        return 0;
    });
}

} // namespace dravik
