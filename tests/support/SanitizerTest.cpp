// Whether the test was built with a sanitizer decides whether the memory bounds run at all: an
// answer that differs from the flags the build compiled with, or from the runtime the program
// carries, drops those bounds in a plain build without a word, or holds a sanitized one to them.
#include "Sanitizer.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The entry of a sanitizer runtime that keeps memory of its own, where this process carries one.
const char* memorySanitizerRuntime() {
    for (const char* entry : {"__asan_init", "__hwasan_init", "__tsan_init", "__msan_init"})
        if (::dlsym(RTLD_DEFAULT, entry) != nullptr)
            return entry;
    return nullptr;
}

TEST(Sanitizer, TheAnswerIsTheBuildsFlagsAndTheRuntimeTheProgramCarries) {
    EXPECT_EQ(underSanitizer(), CORVYN_BUILD_SANITIZES_MEMORY != 0)
        << "the build compiles with \"" << CORVYN_BUILD_CXX_FLAGS << "\"";
    const char* runtime = memorySanitizerRuntime();
    EXPECT_EQ(underSanitizer(), runtime != nullptr)
        << (runtime != nullptr ? runtime : "no sanitizer runtime") << " in the process";
}

} // namespace
